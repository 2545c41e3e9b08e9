#include "widgets/OVButtonBarLayout.h"

#include <cmath>

namespace OVButtonBarLayout {

namespace {

// Marks the first `count` optional items in list order.
std::vector<bool> firstOptionalOnes(const std::vector<Item>& items, int count) {
    std::vector<bool> dropped(items.size(), false);
    for (std::size_t i = 0; i < items.size() && count > 0; ++i) {
        if (items[i].optional) {
            dropped[i] = true;
            --count;
        }
    }
    return dropped;
}

// Both margins plus the widths of the items kept.
float totalWidth(float spacing, const std::vector<Item>& items, const std::vector<bool>& dropped) {
    float total = 2 * spacing;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!dropped[i]) total += items[i].width;
    return total;
}

}  // namespace

int dropCount(float barWidth, float spacing, const std::vector<Item>& items) {
    const float spare = barWidth - totalWidth(spacing, items, std::vector<bool>(items.size(), false));
    if (spare >= 0) return 0;
    float firstWidth = 0;
    int optionalCount = 0;
    for (const Item& item : items) {
        if (firstWidth <= 0 && item.width > 0) firstWidth = item.width;
        if (item.optional) ++optionalCount;
    }
    // Only zero-width items: dropping gains nothing.
    if (firstWidth <= 0) return 0;
    const double needed = std::ceil(-double(spare) / firstWidth);
    return needed > optionalCount ? 0 : static_cast<int>(needed);
}

std::vector<Placement> place(OVButtonBarAlignment alignment, float barWidth, float spacing,
                             const std::vector<Item>& items) {
    std::vector<Placement> placements;
    if (!OVButtonBarAlignments::isValid(alignment) || items.empty()) return placements;
    const int count = static_cast<int>(items.size());
    if (alignment == OVButtonBarAlignments::CENTER && count == 1) return {{0, barWidth / 2}};

    const int drops = dropCount(barWidth, spacing, items);
    const int shown = count - drops;
    // A lone survivor of the drops has no gaps to spread over; it sits in the middle too.
    if (alignment == OVButtonBarAlignments::CENTER && shown == 1) {
        const std::vector<bool> dropped = firstOptionalOnes(items, drops);
        for (int i = 0; i < count; ++i)
            if (!dropped[i]) placements.push_back({i, barWidth / 2});
        return placements;
    }

    // RIGHT walks backwards from the right margin, so it leaves out the last optional items.
    const bool backwards = alignment == OVButtonBarAlignments::RIGHT;
    float gap = spacing;
    if (alignment == OVButtonBarAlignments::CENTER && shown > 1)
        gap = (barWidth - totalWidth(spacing, items, firstOptionalOnes(items, drops))) / float(shown - 1);
    const float direction = backwards ? -1.f : 1.f;
    float x = backwards ? barWidth - spacing : spacing;
    int toDrop = drops;
    for (int step = 0; step < count; ++step) {
        const int i = backwards ? count - 1 - step : step;
        if (items[i].optional && toDrop > 0) {
            --toDrop;
            continue;
        }
        x += direction * items[i].width / 2;
        placements.push_back({i, x});
        x += direction * (items[i].width / 2 + gap);
    }
    return placements;
}

}  // namespace OVButtonBarLayout
