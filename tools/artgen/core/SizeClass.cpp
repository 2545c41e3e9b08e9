/*
 * Finds a size class by comparing folder names in table order.
 */
#include "core/SizeClass.h"

namespace artgen {

std::optional<SizeClass> findSizeClass(std::string_view folder) {
    for (const SizeClass& size : kSizeClasses)
        if (size.folder == folder) return size;
    return std::nullopt;
}

}  // namespace artgen
