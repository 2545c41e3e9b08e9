// Chip and ticket arithmetic that stops at the type's limits instead of wrapping.
#pragma once

#include <limits>

template <typename T> T saturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// For amounts of 0 or more times a factor of 0 or more.
template <typename T> T saturatingMultiply(T a, T b) {
    T product{};
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<T>::max() : product;
}
