/*
 * Deals cards from fixed srand48 seeds and checks what a payout rests on: one amount appears twice
 * and is the prize, while the bonus and the displayed text follow from the amount alone. Seeding
 * right before a deal makes that card repeatable.
 */
#include "minigames/scratch/ScratchCardPrizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

TEST(ScratchDeal, EverySeededCardHoldsExactlyOnePairAndFourOtherDifferentAmounts) {
    const std::set<std::int64_t> table(std::begin(scratchPrizeData), std::end(scratchPrizeData));
    std::map<std::int64_t, int> prizes;
    std::set<int> pairPositions;
    for (long seed = 1; seed <= 400; ++seed) {
        srand48(seed);
        const ScratchCardDeal deal = dealScratchCard();
        std::map<std::int64_t, int> counts;
        for (std::int64_t value : deal.values) {
            EXPECT_TRUE(table.count(value)) << value;
            ++counts[value];
        }
        // Six fields with five different amounts leave room for exactly one pair. The next check
        // ties that pair to the prize, since a prize missing from the card would count 0.
        ASSERT_EQ(counts.size(), 5u) << "seed " << seed;
        EXPECT_EQ(counts[deal.prize], 2) << "seed " << seed;
        ++prizes[deal.prize];
        for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
            if (deal.values[field] == deal.prize) pairPositions.insert(field);
    }
    // The pair can be any amount and sit anywhere.
    EXPECT_GT(prizes.size(), 12u);
    // Across the seeds, each of the six positions has held one half of a pair.
    EXPECT_EQ(pairPositions.size(), 6u);
}

TEST(ScratchDeal, TheSameSeedDealsTheSameCard) {
    srand48(99);
    const ScratchCardDeal first = dealScratchCard();
    srand48(99);
    const ScratchCardDeal second = dealScratchCard();
    EXPECT_TRUE(std::equal(std::begin(first.values), std::end(first.values), std::begin(second.values)));
}

TEST(ScratchDeal, TheCleanScratchBonusIsExactlyTenPercentForEveryAmount) {
    // An amount of 7500, for example, has to become 8250.
    for (int amount : scratchPrizeData)
        EXPECT_EQ(withCleanScratchBonus(amount), amount + amount / 10) << amount;
}

TEST(ScratchDeal, AmountsShowAsDigitsUpToNineThousandAndAbbreviatedAbove) {
    // The switch lies between 9999, still written out, and 10000, which becomes 10K.
    const struct {
        std::int64_t value;
        const char* text;
    } cases[] = {{1000, "1000"}, {7500, "7500"}, {9999, "9999"}, {10000, "10K"}, {25000, "25K"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatScratchAmount(c.value), c.text);
}

}  // namespace
