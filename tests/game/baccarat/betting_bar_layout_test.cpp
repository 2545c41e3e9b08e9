/*
 * Checks the pure arithmetic of the betting bar: chip amounts derived from a table minimum, and
 * button positions derived from widths. The layout test turns the returned centres into left and
 * right edges, then compares neighbouring edges, so it needs no stage or widgets.
 */
#include "baccarat/BettingBarLayout.h"

#include <gtest/gtest.h>

using namespace Baccarat;

TEST(BettingBarLayout, ChipsAreOneFiveTwentyAndAHundredMinimums) {
    using Amounts = std::array<long long, BETTING_BAR_CHIPS>;
    EXPECT_EQ(bettingBarChipAmounts(100), (Amounts{100, 500, 2000, 10000}));
    EXPECT_EQ(bettingBarChipAmounts(1), (Amounts{1, 5, 20, 100}));
    // The largest chip here is 10,000,000,000, which does not fit in 32 bits.
    EXPECT_EQ(bettingBarChipAmounts(100000000), (Amounts{100000000, 500000000, 2000000000, 10000000000}));
}

namespace {

// Left and right edges of every button in the order they stand on the bar.
std::vector<std::pair<float, float>> edges(const BettingBarPlaces& places, float backWidth, float playWidth,
                                           float chipWidth) {
    std::vector<std::pair<float, float>> all;
    if (places.showBackButton) all.emplace_back(places.backX - backWidth / 2, places.backX + backWidth / 2);
    for (float x : places.chipX)
        all.emplace_back(x - chipWidth / 2, x + chipWidth / 2);
    all.emplace_back(places.playX - playWidth / 2, places.playX + playWidth / 2);
    return all;
}

}  // namespace

TEST(BettingBarLayout, ChipsSpreadEvenlyBetweenBackAndDealWhenBackFits) {
    const float margin = 768 * 0.02625f;
    const float back = 150, play = 150, chip = 140;
    struct Case {
        const char* name;
        float width;
        bool showBack;
    };
    // The six buttons take 860 and the two margins 40.32. At 1024 this leaves 123.68, or about
    // 24.7 for each of five gaps; at 900 it is 0.32 short, so Back is dropped.
    const Case cases[] = {{"4:3", 1024, true}, {"16:9", 1365, true}, {"narrow", 900, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BettingBarPlaces places = layoutBettingBar(c.width, 76.8f, margin, back, play, {chip, chip, chip, chip});
        EXPECT_EQ(places.showBackButton, c.showBack);
        EXPECT_FLOAT_EQ(places.y, 38.4f);
        EXPECT_FLOAT_EQ(places.playX, c.width - margin - play / 2);

        auto all = edges(places, back, play, chip);
        // Without Back the first chip keeps one margin from the bar's left end.
        EXPECT_FLOAT_EQ(all.front().first, margin);
        // The first gap is the reference for the others.
        const float gap = all[1].first - all[0].second;
        EXPECT_GT(gap, 0);
        for (std::size_t i = 1; i < all.size(); ++i)
            EXPECT_NEAR(all[i].first - all[i - 1].second, gap, 1e-3) << "gap " << i;
    }
}
