// A doubly linked list whose links live in its elements, for the few places that must add and
// remove in constant time without allocating: a LinkedChain is its two ends and its length, and
// ListLinks names the element's two link members. Does not own anything.
#pragma once

#include <cstdint>

namespace engine {

template <class T> struct LinkedChain {
    T* first = nullptr;
    T* last = nullptr;
    std::uint32_t count = 0;
};

template <class T> struct ListLinks {
    T* T::*previous;
    T* T::*next;

    void append(LinkedChain<T>& chain, T& element) const {
        element.*previous = chain.last;
        element.*next = nullptr;
        (chain.last ? chain.last->*next : chain.first) = &element;
        chain.last = &element;
        ++chain.count;
    }

    void remove(LinkedChain<T>& chain, T& element) const {
        (element.*previous ? element.*previous->*next : chain.first) = element.*next;
        (element.*next ? element.*next->*previous : chain.last) = element.*previous;
        element.*previous = element.*next = nullptr;
        --chain.count;
    }
};

}  // namespace engine
