// An owning list of named items (animations, sprite sheets) with the look-ups
// their collections share: by index, by identity-free equality and by name
// ignoring case. Copies are deep. Items need getName() and operator==.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/OVUtilities.h"
#include "toolkit/TextArg.h"

template <class T> class OwnedNamedList {
public:
    OwnedNamedList() = default;
    OwnedNamedList(const OwnedNamedList& other) { *this = other; }
    OwnedNamedList& operator=(const OwnedNamedList& other) {
        if (this == &other) return *this;
        items.clear();
        for (const auto& item : other.items)
            items.push_back(std::make_unique<T>(*item));
        return *this;
    }

    int size() const { return static_cast<int>(items.size()); }
    T* get(int index) const { return index < 0 || index >= size() ? nullptr : items[static_cast<size_t>(index)].get(); }
    T* get(TextArg name) const { return get(indexOf(name)); }

    int indexOf(const T* item) const {
        if (item == nullptr) return -1;
        for (int i = 0; i < size(); ++i)
            if (*items[static_cast<size_t>(i)] == *item) return i;
        return -1;
    }
    int indexOf(TextArg name) const {
        if (name.isNull() || *name.get() == '\0') return -1;
        for (int i = 0; i < size(); ++i)
            if (OVUtilities::compareStringsIgnoreCase(items[static_cast<size_t>(i)]->getName(), name.get()) == 0)
                return i;
        return -1;
    }

    void add(std::unique_ptr<T> item) { items.push_back(std::move(item)); }
    bool remove(int index) {
        if (index < 0 || index >= size()) return false;
        items.erase(items.begin() + index);
        return true;
    }
    void clear() { items.clear(); }

    // Same count, and every item of the other has an equal one here.
    bool matches(const OwnedNamedList& other) const {
        if (size() != other.size()) return false;
        for (const auto& item : other.items)
            if (indexOf(item.get()) < 0) return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<T>> items;
};
