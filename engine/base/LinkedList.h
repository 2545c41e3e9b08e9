// A doubly linked list whose links live in its elements (the list itself is its two ends), for the
// few places that must add and remove in constant time without allocating. Does not own anything.
#pragma once

namespace engine {

template <class T> struct ListLinks {
    T* T::*previous;
    T* T::*next;

    void append(T*& first, T*& last, T& element) const {
        element.*previous = last;
        element.*next = nullptr;
        (last ? last->*next : first) = &element;
        last = &element;
    }

    void remove(T*& first, T*& last, T& element) const {
        (element.*previous ? element.*previous->*next : first) = element.*next;
        (element.*next ? element.*next->*previous : last) = element.*previous;
        element.*previous = element.*next = nullptr;
    }
};

}  // namespace engine
