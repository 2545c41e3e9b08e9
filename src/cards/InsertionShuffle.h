// The shuffle the game uses everywhere: items are taken in order and each is
// inserted at lrand48() mod (size so far + 1), computed unsigned. A fixed
// srand48 seed therefore gives a fixed order.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

template <class T> std::vector<T> insertionShuffled(const std::vector<T>& items) {
    std::vector<T> shuffled;
    shuffled.reserve(items.size());
    for (const T& item : items) {
        const std::size_t k = static_cast<unsigned long>(lrand48()) % (shuffled.size() + 1);
        shuffled.insert(shuffled.begin() + static_cast<std::ptrdiff_t>(k), item);
    }
    return shuffled;
}
