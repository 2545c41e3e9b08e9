/*
 * Checks the rules one layer at a time: card points, the third-card draws, a complete deal from a
 * fixed shoe and the settlement of a bet. Most tests walk a table of cases, with a trace or
 * message naming the failing row. No random numbers are used, so each expected value can be worked
 * out by hand.
 */
#include "CardCodes.h"
#include "baccarat/BaccaratRound.h"
#include "baccarat/BaccaratRules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace Baccarat;
using namespace cards;

TEST(BaccaratRules, PointValuesOfEveryCardCode) {
    // Indexed by card code: tens and court cards count 0, the ace at index 12 counts 1 and the
    // joker at 13 counts 0.
    const int expected[] = {2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 1, 0};
    for (int code = TWO; code <= JOKER; ++code)
        EXPECT_EQ(cardPointValue(code), expected[code]) << "code " << code;
    EXPECT_EQ(handValue(std::vector<int>{}), 0);
    // 27 keeps only its last digit.
    EXPECT_EQ(handValue(std::vector<int>{NINE, NINE, NINE}), 7);
}

struct HandCase {
    const char* name;
    std::vector<int> shoe;  // dealt player, banker, player, banker, then third cards
    int playerCards, bankerCards, playerTotal, bankerTotal;
    eBetZone outcome;
};

TEST(BaccaratRules, HandsCompleteByTheThirdCardRules) {
    // In the "A,2 draws an 8" row the player's 3 becomes 11, counted as 1, and the banker's 3
    // stands against an 8. In the tie row both sides start at 0 and each draws an ace.
    const HandCase cases[] = {
        {"banker natural stops the player's draw", {KING, NINE, FIVE, NINE, ACE, ACE}, 2, 2, 5, 8, BET_ZONE_BANKER},
        {"player natural stops the banker's draw", {FOUR, TEN, FIVE, TWO, ACE, ACE}, 2, 2, 9, 2, BET_ZONE_PLAYER},
        {"player stands on 6, banker draws on 5", {FOUR, THREE, TWO, TWO, TEN, ACE}, 2, 3, 6, 5, BET_ZONE_PLAYER},
        {"player A,2 draws an 8, banker 3 stands", {ACE, TEN, TWO, THREE, EIGHT, FIVE}, 3, 2, 1, 3, BET_ZONE_BANKER},
        {"banker 2 draws on the player's 8", {ACE, TEN, TWO, TWO, EIGHT, FIVE}, 3, 3, 1, 7, BET_ZONE_BANKER},
        {"player 5 draws a 4, banker 5 draws", {TWO, TEN, THREE, FIVE, FOUR, NINE}, 3, 3, 9, 4, BET_ZONE_PLAYER},
        {"player 5 draws a 3, banker 5 stands", {TWO, TEN, THREE, FIVE, THREE, NINE}, 3, 2, 8, 5, BET_ZONE_PLAYER},
        {"player 7 and banker 6 both stand", {SEVEN, SIX, TEN, TEN, ACE, ACE}, 2, 2, 7, 6, BET_ZONE_PLAYER},
        {"banker never draws on 7", {ACE, SEVEN, TWO, KING, SIX, ACE}, 3, 2, 9, 7, BET_ZONE_PLAYER},
        {"equal totals tie", {TEN, JACK, QUEEN, KING, ACE, ACE}, 3, 3, 1, 1, BET_ZONE_TIE},
    };
    for (const HandCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<DealtRound> round = dealRound(c.shoe);
        ASSERT_TRUE(round.has_value());
        EXPECT_EQ(round->player.count, c.playerCards);
        EXPECT_EQ(round->banker.count, c.bankerCards);
        EXPECT_EQ(round->player.total(), c.playerTotal);
        EXPECT_EQ(round->banker.total(), c.bankerTotal);
        EXPECT_EQ(round->outcome, c.outcome);
        // Several shoes hold more cards than the hand needs, so this shows that the spare ones are
        // not counted: a natural uses 4 of 6.
        EXPECT_EQ(round->cardsUsed, c.playerCards + c.bankerCards);
    }
}

TEST(BaccaratRules, ShortShoeDealsNothing) {
    const std::vector<int> shoes[] = {
        {KING, NINE, FIVE},           // not even the first four
        {ACE, TEN, TWO, THREE},       // the player must draw
        {ACE, TEN, TWO, TWO, EIGHT},  // the banker must draw
    };
    for (const std::vector<int>& shoe : shoes)
        EXPECT_FALSE(dealRound(shoe).has_value()) << shoe.size() << " cards";
}

// The banker's drawing chart shown in the rules: one row per banker score 7 down to
// 0, one column per player's third card 0 to 9.
constexpr const char* CHART = "SSSSSSSSSS"
                              "SSSSSSHHSS"
                              "SSSSHHHHSS"
                              "SSHHHHHHSS"
                              "HHHHHHHHSH"
                              "HHHHHHHHHH"
                              "HHHHHHHHHH"
                              "HHHHHHHHHH";

TEST(BaccaratRules, BankerDrawsExactlyAsTheChartShows) {
    for (int row = 0; row < 8; ++row) {
        int banker = 7 - row;
        for (int card = 0; card <= 9; ++card) {
            // The row strings join into one of 80 characters. Banker 3 is row 4, so a third card
            // of 8 reads index 48, the single S in that row.
            bool hits = CHART[row * 10 + card] == 'H';
            EXPECT_EQ(bankerDraws(banker, card), hits) << "banker " << banker << ", card " << card;
        }
    }
    // With no third card from the player, the banker follows the same limit as the player and
    // draws up to 5.
    for (int banker = 0; banker <= 7; ++banker)
        EXPECT_EQ(bankerDraws(banker, PLAYER_STOOD), banker <= 5) << "player stood, banker " << banker;
    for (int player = 0; player <= 7; ++player)
        EXPECT_EQ(playerDraws(player), player <= 5) << "player " << player;
}

struct SettleCase {
    eBetZone zone;
    long long stake;
    eBetZone outcome;
    // The credit includes the returned stake, while winnings are the profit alone.
    long long credit, winnings;
};

TEST(BaccaratRules, SettlementPaysTheTableOdds) {
    // The banker's win is rounded down, so a stake of 1 wins 0 and just comes back. A tie pays 8
    // to 1: 5 wins 40 and credits 45. Results too large for a long long stop at LLONG_MAX instead
    // of wrapping. In the last row the cut itself is rounded up, hence the extra 1 taken off.
    const SettleCase cases[] = {
        {BET_ZONE_BANKER, 1, BET_ZONE_BANKER, 1, 0},
        {BET_ZONE_BANKER, 10, BET_ZONE_BANKER, 19, 9},
        {BET_ZONE_BANKER, 100, BET_ZONE_BANKER, 195, 95},
        {BET_ZONE_TIE, 5, BET_ZONE_TIE, 45, 40},
        {BET_ZONE_PLAYER, 10, BET_ZONE_PLAYER, 20, 10},
        {BET_ZONE_PLAYER, 10, BET_ZONE_TIE, 10, 0},
        {BET_ZONE_BANKER, 10, BET_ZONE_TIE, 10, 0},
        {BET_ZONE_TIE, 10, BET_ZONE_BANKER, 0, 0},
        {BET_ZONE_PLAYER, 10, BET_ZONE_BANKER, 0, 0},
        {BET_ZONE_BANKER, 10, BET_ZONE_PLAYER, 0, 0},
        {BET_ZONE_PLAYER, 0, BET_ZONE_PLAYER, 0, 0},
        {BET_ZONE_TIE, -5, BET_ZONE_TIE, 0, 0},
        {BET_ZONE_NONE, 10, BET_ZONE_TIE, 0, 0},
        {BET_ZONE_TIE, LLONG_MAX / 4, BET_ZONE_TIE, LLONG_MAX, LLONG_MAX},
        {BET_ZONE_PLAYER, LLONG_MAX, BET_ZONE_PLAYER, LLONG_MAX, LLONG_MAX},
        {BET_ZONE_BANKER, LLONG_MAX, BET_ZONE_BANKER, LLONG_MAX, LLONG_MAX - LLONG_MAX / 20 - 1},
    };
    for (const SettleCase& c : cases) {
        Settlement s = settleBet(c.zone, c.stake, c.outcome);
        EXPECT_EQ(s.credit, c.credit) << c.zone << " " << c.stake << " " << c.outcome;
        EXPECT_EQ(s.winnings, c.winnings) << c.zone << " " << c.stake << " " << c.outcome;
    }
}

TEST(BaccaratRules, BankerCutAgreesWithTheDoubleFormulaOnEveryTableStake) {
    std::vector<long long> stakes;
    for (long long s = 1; s <= 100000; ++s)
        stakes.push_back(s);
    // Adds the four chip amounts for minimums from 10 to 100,000,000, so the largest stake is
    // 10,000,000,000, which a double still holds exactly.
    for (long long minimum = 10; minimum <= 100000000; minimum *= 10) {
        for (long long multiple : {1, 5, 20, 100})
            stakes.push_back(minimum * multiple);
    }
    for (long long s : stakes) {
        // The cast drops the fraction: 10 * 0.95 = 9.5 becomes 9.
        auto doubleCut = static_cast<long long>(static_cast<double>(s) * 0.95);
        // ASSERT stops at the first mismatch, which avoids a failure for each of the 100,000 or so
        // stakes.
        ASSERT_EQ(settleBet(BET_ZONE_BANKER, s, BET_ZONE_BANKER).winnings, doubleCut) << "stake " << s;
    }
}
