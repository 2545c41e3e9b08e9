/*
 * Rounds lengths to multiples of 12.
 */
#include "core/Picture.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// 18 becomes 1.5, then 2, then 24; 0 becomes 12.
int snap(double masterPoints) {
    return std::max(12, static_cast<int>(std::lround(masterPoints / 12.0)) * 12);
}

}  // namespace artgen
