// The four screen size classes and their design resolutions (landscape). Pictures are drawn
// for a 768-point-high master and scaled by design height / 768; nothing here draws.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace artgen {

struct SizeClass {
    std::string_view folder;  // "Small", "Medium", "Large", "XLarge"
    int designWidth;
    int designHeight;
    double scale() const { return designHeight / 768.0; }
};

inline constexpr std::array<SizeClass, 4> kSizeClasses{{
    {"Small", 480, 320},
    {"Medium", 960, 640},
    {"Large", 1024, 768},
    {"XLarge", 2048, 1536},
}};

// The class with that folder name (exact match), or nothing.
std::optional<SizeClass> findSizeClass(std::string_view folder);

}  // namespace artgen
