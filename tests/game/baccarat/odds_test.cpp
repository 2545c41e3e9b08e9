/*
 * Checks the baccarat outcome counts against an exhaustive deal, fixed figures and closed
 * formulas. Card codes are reduced to counts per point value, countOutcomes turns those into
 * player, banker and tie counts, and the small shoes are also dealt in every order through
 * dealRound for comparison. All counts are in ordered six-card sequences, so a shoe of n cards
 * totals n(n-1)(n-2)(n-3)(n-4)(n-5). The odds and expected returns are derived from the same
 * counts.
 */
#include "baccarat/BaccaratOdds.h"
#include "baccarat/BaccaratRound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Baccarat;

namespace {

// Deals every order of the cards with the table's own dealing code. Each order of n cards
// starts with one six-card sequence, shared by (n - 6)! orders.
// The cards are told apart by position, as the shoe's cards are.
OutcomeCounts bruteForce(const std::vector<int>& cards) {
    // Permutes positions, not card values: next_permutation skips repeats of equal elements, so
    // six aces would give one order instead of 720. It also has to start from ascending order, or
    // the loop would end before covering all orders.
    std::vector<std::size_t> order(cards.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<int> dealt(cards.size());
    OutcomeCounts counts;
    do {
        for (std::size_t i = 0; i < order.size(); ++i)
            dealt[i] = cards[order[i]];
        std::optional<DealtRound> round = dealRound(dealt);
        // An order without a round adds to none of the counts, which would then fall short of the
        // exact ones.
        if (!round) continue;
        (round->outcome == BET_ZONE_TIE ? counts.tie : round->outcome == BET_ZONE_BANKER ? counts.banker : counts.player) += 1;
    } while (std::next_permutation(order.begin(), order.end()));
    // Computes (n - 6)!, the number of orders sharing their first six cards. With 8 cards it is 2,
    // and 40320 / 2 = 20160 = 8*7*6*5*4*3. With 6 or 7 cards the loop doesn't run and the divisor
    // stays 1. Writing k + 6 on the left avoids an unsigned subtraction that would wrap for fewer
    // than six cards.
    OddsCount orders = 1;
    for (std::size_t k = 2; k + 6 <= cards.size(); ++k)
        orders *= k;
    // The division leaves no remainder, since a round uses at most six cards and all orders with
    // the same first six end alike.
    counts.player /= orders;
    counts.banker /= orders;
    counts.tie /= orders;
    return counts;
}

// Indexed by point value, so tens and faces share index 0 and six aces give points[1] = 6.
PointCounts pointsOf(const std::vector<int>& cards) {
    PointCounts points{};
    for (int card : cards)
        ++points[static_cast<std::size_t>(cardPointValue(card))];
    return points;
}

}  // namespace

// The shoes stay at eight cards or fewer because the brute force grows as n!, already 40320 deals
// for eight.
TEST(BaccaratOdds, SmallShoesMatchEveryOrderDealtOut) {
    // Card value codes: 0 two ... 7 nine, 8 ten, 9-11 faces, 12 ace.
    const std::vector<std::vector<int>> shoes = {
        {12, 12, 12, 12, 12, 12},            // six aces: 2-2, player draws to 3, banker 2 draws to 3: tie
        {8, 9, 10, 11, 0, 1, 2},             // tens and small cards
        {7, 6, 7, 6, 8, 8, 3, 12},           // naturals and ties mixed
        {0, 1, 2, 3, 4, 5, 6, 7},            // one of each pip two to nine
        {8, 8, 8, 8, 12, 4, 5, 6},           // many zeros: draws on both sides
    };
    for (const std::vector<int>& shoe : shoes) {
        OutcomeCounts exact = countOutcomes(pointsOf(shoe));
        OutcomeCounts dealt = bruteForce(shoe);
        EXPECT_EQ(toDecimalString(exact.player), toDecimalString(dealt.player)) << shoe.size() << " cards";
        EXPECT_EQ(toDecimalString(exact.banker), toDecimalString(dealt.banker)) << shoe.size() << " cards";
        EXPECT_EQ(toDecimalString(exact.tie), toDecimalString(dealt.tie)) << shoe.size() << " cards";
        // Compares with the formula as well, which would expose a sequence that both counting
        // methods left out.
        EXPECT_EQ(toDecimalString(exact.total()), toDecimalString(sixCardSequences(shoe.size())));
    }
}

// Each row adds up to all sequences of its shoe; for one deck the three figures sum to 14658134400
// = 52*51*50*49*48*47.
TEST(BaccaratOdds, FullShoesGiveTheCountsTheOddsToolPrints) {
    struct Row {
        int decks;
        const char* player;
        const char* banker;
        const char* tie;
    };
    for (const Row& row : {Row{1, "6548674432", "6737232640", "1372227328"},
                           Row{2, "487816735232", "501543728128", "103154274240"},
                           Row{8, "2230518282592256", "2292252566437888", "475627426473216"}}) {
        OutcomeCounts counts = countOutcomes(fullDeckPoints(row.decks));
        EXPECT_EQ(toDecimalString(counts.player), row.player) << row.decks;
        EXPECT_EQ(toDecimalString(counts.banker), row.banker) << row.decks;
        EXPECT_EQ(toDecimalString(counts.tie), row.tie) << row.decks;
    }
}

TEST(BaccaratOdds, ShortOrBrokenShoesCountNothing) {
    PointCounts five{};
    five[0] = 5;
    EXPECT_EQ(countOutcomes(five).total(), OddsCount{0});
    PointCounts negative = fullDeckPoints(1);
    // The other point values still hold 48 cards, so a zero total here comes from the negative
    // entry and not from a short shoe.
    negative[3] = -1;
    EXPECT_EQ(countOutcomes(negative).total(), OddsCount{0});
    // With a total of zero the probability must be 0, not the result of a division by zero.
    EXPECT_EQ(probability(countOutcomes(five), BET_ZONE_TIE), 0);
}

TEST(BaccaratOdds, HugeShoesCountPastSixtyFourBits) {
    // 1,000 decks: 52,000^6 sequences do not fit in 64 bits.
    EXPECT_EQ(toDecimalString(countOutcomes(1000).total()), toDecimalString(sixCardSequences(52000)));
}

TEST(BaccaratOdds, CountsCoverEveryOrderedSixCardSequence) {
    OutcomeCounts one = countOutcomes(1);
    // Starting with OddsCount{52} makes the whole product run in the wide type; as plain int it
    // would overflow 32 bits.
    EXPECT_EQ(toDecimalString(one.total()), toDecimalString(OddsCount{52} * 51 * 50 * 49 * 48 * 47));
    for (int decks : {2, 8}) {
        EXPECT_EQ(toDecimalString(countOutcomes(decks).total()),
                  toDecimalString(sixCardSequences(static_cast<OddsCount>(52 * decks))));
    }
    EXPECT_EQ(countOutcomes(0).total(), OddsCount{0});
}

TEST(BaccaratOdds, EightDeckShoeGivesTheWellKnownOddsAndEdges) {
    OutcomeCounts counts = countOutcomes(8);
    // Hides the library's probability function within this test and takes a bare count instead of
    // an outcome.
    auto probability = [&](OddsCount n) { return static_cast<double>(n) / static_cast<double>(counts.total()); };
    EXPECT_NEAR(probability(counts.banker), 0.458597, 1e-6);
    EXPECT_NEAR(probability(counts.player), 0.446247, 1e-6);
    EXPECT_NEAR(probability(counts.tie), 0.095156, 1e-6);
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_PLAYER, 10)), -0.012351, 1e-6);
    // A stake of 20 wins 19, so the five percent cut is a whole unit and rounding doesn't affect
    // the edge.
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_BANKER, 20)), -0.010579, 1e-6);
    EXPECT_NEAR(static_cast<double>(expectedReturn(counts, BET_ZONE_TIE, 10)), -0.143596, 1e-6);
    // A stake of 10 wins 9, not 9.5: the cut costs the player 2.5 % more.
    long double cutCost = expectedReturn(counts, BET_ZONE_BANKER, 20) - expectedReturn(counts, BET_ZONE_BANKER, 10);
    // A banker win returns 19/20 of the stake at 20 but 9/10 at 10, a gap of 0.05 that applies
    // only when the banker wins.
    EXPECT_NEAR(static_cast<double>(cutCost), 0.05 * probability(counts.banker), 1e-12);
}

TEST(BaccaratOdds, DecimalStringsPassSixtyFourBits) {
    // One above the largest 64-bit value. The shift is done on an OddsCount, as shifting a 64-bit
    // operand by 64 is undefined.
    OddsCount big = OddsCount{1} << 64;
    EXPECT_EQ(toDecimalString(big), "18446744073709551616");
    EXPECT_EQ(toDecimalString(0), "0");
}
