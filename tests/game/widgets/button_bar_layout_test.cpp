/*
 * Tests the arithmetic behind the button bar without a stage. Plain widths and optional flags go
 * in, and the positions to show come out, after optional elements have been dropped from a bar
 * that is too narrow. The spacing is 20 throughout, and most rows use elements 200 wide so the
 * expected centres can be worked out by hand. The last test covers the names and the valid range
 * of the alignments that select the layout.
 */
#include "widgets/OVButtonBarAlignments.h"
#include "widgets/OVButtonBarLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace OVButtonBarAlignments;
using OVButtonBarLayout::Item;

struct LayoutCase {
    const char* name;
    OVButtonBarAlignment alignment;
    float barWidth;
    std::vector<Item> items;
    // (index, centre x) in the order the bar adds the elements back.
    std::vector<std::pair<int, float>> expected;
};

constexpr Item kPlain{200, false};
constexpr Item kOptional{200, true};

std::vector<std::pair<int, float>> placed(const LayoutCase& c) {
    std::vector<std::pair<int, float>> result;
    // Index and centre are copied into pairs because std::pair already has the comparison that
    // EXPECT_EQ needs.
    for (const auto& p : OVButtonBarLayout::place(c.alignment, c.barWidth, 20, c.items))
        result.emplace_back(p.index, p.x);
    return result;
}

TEST(ButtonBarLayout, PlacesAndDropsAsTheAlignmentSays) {
    // LEFT starts at 20 + 100 = 120 and steps by 220; RIGHT mirrors this from 880. CENTER keeps a
    // margin of 20 at both ends and shares out the rest: 1000 - 40 - 600 = 360 makes two gaps of
    // 180, so the centres are 120, 500 and 880. In a bar of 500, three plain elements leave -140,
    // so the gaps are -70 and the elements overlap at 120, 250 and 380. A single CENTER element
    // sits at half the bar's width instead.
    const std::vector<LayoutCase> cases = {
        {"center spreads", CENTER, 1000, {kPlain, kPlain, kPlain}, {{0, 120}, {1, 500}, {2, 880}}},
        {"left packs", LEFT, 1000, {kPlain, kPlain, kPlain}, {{0, 120}, {1, 340}, {2, 560}}},
        {"right packs backwards", RIGHT, 1000, {kPlain, kPlain, kPlain}, {{2, 880}, {1, 660}, {0, 440}}},
        {"narrow center drops the first optional", CENTER, 500, {kOptional, kPlain, kPlain}, {{1, 120}, {2, 380}}},
        {"narrow left drops the first optional", LEFT, 500, {kPlain, kOptional, kOptional}, {{0, 120}, {2, 340}}},
        {"narrow right drops the last optional", RIGHT, 500, {kOptional, kOptional, kPlain}, {{2, 380}, {0, 160}}},
        {"too few optional: nothing dropped, row overflows",
         CENTER,
         500,
         {kPlain, kPlain, kPlain},
         {{0, 120}, {1, 250}, {2, 380}}},
        {"wide bar keeps optional ones", CENTER, 1000, {kOptional, kPlain, kOptional}, {{0, 120}, {1, 500}, {2, 880}}},
        {"one element centred", CENTER, 1000, {kPlain}, {{0, 500}}},
        {"one element left at the margin", LEFT, 1000, {kPlain}, {{0, 120}}},
        {"one element right at the margin", RIGHT, 1000, {kPlain}, {{0, 880}}},
        {"one optional too wide still shows centred", CENTER, 100, {kOptional}, {{0, 50}}},
        {"one survivor after drops is centred", CENTER, 300, {kOptional, kPlain}, {{1, 150}}},
        // Nothing has a width to gain from dropping; the negative spare width becomes the gap.
        {"zero widths never divide by zero", CENTER, 10, {{0, true}, {0, true}}, {{0, 20}, {1, -10}}},
        {"invalid alignment places nothing", INVALID, 1000, {kPlain, kPlain}, {}},
        {"no elements", CENTER, 1000, {}, {}},
    };
    // The order of the pairs is compared too, so RIGHT has to list its elements from the right
    // edge inwards.
    for (const LayoutCase& c : cases)
        EXPECT_EQ(placed(c), c.expected) << c.name;
}

TEST(ButtonBarLayout, DropCountCoversTheShortfallWithTheFirstWidth) {
    // Shortfall 140 over a first width of 200 needs one drop; 340 needs two.
    EXPECT_EQ(OVButtonBarLayout::dropCount(500, 20, {kOptional, kOptional, kPlain}), 1);
    // The need is the sum of the widths plus the two end margins: 600 + 40 - 300 = 340, and 340
    // over 200 rounds up to 2. Gaps between elements are not counted.
    EXPECT_EQ(OVButtonBarLayout::dropCount(300, 20, {kOptional, kOptional, kPlain}), 2);
    // The first width above zero is the measure, even when an empty element comes first.
    EXPECT_EQ(OVButtonBarLayout::dropCount(300, 20, {{0, false}, {100, true}, {100, true}, {100, true}}), 1);
    EXPECT_EQ(OVButtonBarLayout::dropCount(1000, 20, {kOptional}), 0);
}

TEST(ButtonBarAlignments, NamesParseAndValidity) {
    // Parsing trims and ignores case. Null, blank and unknown names all end as INVALID instead of
    // the default alignment.
    EXPECT_EQ(parseFrom("  left \n"), LEFT);
    EXPECT_EQ(parseFrom(std::string("RIGHT")), RIGHT);
    EXPECT_EQ(parseFrom("center"), CENTER);
    EXPECT_EQ(parseFrom("Middle"), INVALID);
    EXPECT_EQ(parseFrom(static_cast<const char*>(nullptr)), INVALID);
    EXPECT_EQ(parseFrom(" \t"), INVALID);
    EXPECT_STREQ(toString(RIGHT), "Right");
    EXPECT_STREQ(toString(static_cast<OVButtonBarAlignment>(7)), "Invalid");
    // The highest valid number is 2; one above it and one below zero are refused.
    EXPECT_TRUE(isValid(2));
    EXPECT_FALSE(isValid(3));
    EXPECT_FALSE(isValid(-1));
    EXPECT_EQ(defaultAlignment, CENTER);
}

}  // namespace
