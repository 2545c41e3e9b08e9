/*
 * Checks the exact outcome counts, the returns computed from them and the printing of wide
 * integers. Counts are compared with the number of ordered six-card sequences, then divided by
 * their total to give probabilities.
 */
#include "baccarat/BaccaratOdds.h"

#include <gtest/gtest.h>

using namespace Baccarat;

TEST(BaccaratOdds, CountsCoverEveryOrderedSixCardSequence) {
    OutcomeCounts one = countOutcomes(1);
    EXPECT_EQ(toDecimalString(one.total()), toDecimalString(OddsCount{52} * 51 * 50 * 49 * 48 * 47));
    for (int decks : {2, 8}) {
        EXPECT_EQ(toDecimalString(countOutcomes(decks).total()),
                  toDecimalString(sixCardSequences(static_cast<OddsCount>(52 * decks))));
    }
    EXPECT_EQ(countOutcomes(0).total(), OddsCount{0});
}

TEST(BaccaratOdds, EightDeckShoeGivesTheWellKnownOddsAndEdges) {
    OutcomeCounts counts = countOutcomes(8);
    auto probability = [&](OddsCount n) { return static_cast<double>(n) / static_cast<double>(counts.total()); };
    EXPECT_NEAR(probability(counts.banker), 0.458597, 1e-6);
    EXPECT_NEAR(probability(counts.player), 0.446247, 1e-6);
    EXPECT_NEAR(probability(counts.tie), 0.095156, 1e-6);
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_PLAYER, 10)), -0.012351, 1e-6);
    // A stake of 20 wins a whole 19, so rounding does not distort the edge: 0.95 * 0.458597 -
    // 0.446247 is about -0.01058.
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_BANKER, 20)), -0.010579, 1e-6);
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_TIE, 10)), -0.143596, 1e-6);
    // A stake of 10 wins 9, not 9.5: the cut costs the player 2.5 % more.
    long double cutCost = expectedReturn(counts, BET_ZONE_BANKER, 20) - expectedReturn(counts, BET_ZONE_BANKER, 10);
    // The win per unit staked falls from 19/20 to 9/10, a loss of 0.05 whenever the banker wins.
    EXPECT_NEAR(static_cast<double>(cutCost), 0.05 * probability(counts.banker), 1e-12);
}

TEST(BaccaratOdds, DecimalStringsPassSixtyFourBits) {
    // One more than the largest unsigned 64-bit value.
    OddsCount big = OddsCount{1} << 64;
    EXPECT_EQ(toDecimalString(big), "18446744073709551616");
    EXPECT_EQ(toDecimalString(0), "0");
}
