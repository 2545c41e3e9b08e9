// The button bar's placement rule as plain arithmetic: which elements stay
// when the strip is too narrow (optional ones, first come first dropped) and
// where each shown element's centre goes. No nodes; OVButtonBar applies it.
#pragma once

#include "widgets/OVButtonBarAlignments.h"

#include <vector>

namespace OVButtonBarLayout {

struct Item {
    float width;
    bool optional;
};

struct Placement {
    int index;  // into the items
    float x;    // centre
};

// How many optional items to leave out so the row fits barWidth: enough of the
// first shown width to cover the shortfall, or 0 when there are too few
// optional items (the row then overflows) or nothing has a width to gain.
int dropCount(float barWidth, float spacing, const std::vector<Item>& items);

// The shown items in the order they are walked (right to left for RIGHT),
// with their centres. An invalid alignment places nothing.
std::vector<Placement> place(OVButtonBarAlignment alignment, float barWidth, float spacing,
                             const std::vector<Item>& items);

}  // namespace OVButtonBarLayout
