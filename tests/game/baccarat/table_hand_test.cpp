/*
 * Tests the hand's logic without a scene. TableHand::deal checks the bet, takes the stake from the
 * record, plays out the whole round and notes the payment as owed. dealTimeline turns that round
 * into timed steps for display. settle then moves the owed chips to the balance once, and
 * startNewHand leads back to betting, which it refuses during a deal.
 */
#include "CardCodes.h"
#include "baccarat/TableHand.h"
#include "shell/GWUserData.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Baccarat;
using namespace cards;

namespace {

// Seconds per pause at normal speed. The expected times are kept in pauses and multiplied by this,
// so pause 6 means 2.85 seconds.
constexpr float NORMAL = 0.475f;
using S = eDealStep;

struct TimelineCase {
    const char* name;
    std::vector<int> shoe;  // top first: player, banker, player, banker, then third cards
    int playerCards, bankerCards;
    eBetZone outcome;
    std::vector<TimedDealStep> steps;  // in pauses
};

}  // namespace

TEST(TableHand, TimelineDealsFourCardsThenTheThirdCardsByTheRulesThenTheResult) {
    // The start shared by all cases. Nothing happens at pause 4, so the last of the four cards
    // lies for two pauses before the totals appear.
    const std::vector<TimedDealStep> four = {
        {0, S::DEAL_PLAYER}, {1, S::DEAL_BANKER}, {2, S::DEAL_PLAYER}, {3, S::DEAL_BANKER}, {5, S::SHOW_TOTALS}};
    // Works on a copy of the shared steps, so one case's tail doesn't end up in the next.
    auto with = [&](std::vector<TimedDealStep> tail) {
        std::vector<TimedDealStep> all = four;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const TimelineCase cases[] = {
        {"natural, nobody draws", {KING, NINE, FIVE, NINE}, 2, 2, BET_ZONE_BANKER, with({{6, S::SHOW_RESULTS}})},
        {"player only: banker 3 stands on an 8",
         {ACE, THREE, TWO, TEN, EIGHT},
         3,
         2,
         BET_ZONE_BANKER,
         with({{6, S::DEAL_PLAYER}, {7, S::SHOW_RESULTS}})},
        {"player and banker: banker 5 answers a 4",
         {TWO, FIVE, THREE, TEN, FOUR, TWO},
         3,
         3,
         BET_ZONE_PLAYER,
         with({{6, S::DEAL_PLAYER}, {7, S::DEAL_BANKER}, {8, S::SHOW_RESULTS}})},
        {"banker only: the player stands on 6",
         {FOUR, THREE, TWO, TWO, TEN},
         2,
         3,
         BET_ZONE_PLAYER,
         with({{6, S::DEAL_BANKER}, {7, S::SHOW_RESULTS}})},
    };
    for (const TimelineCase& c : cases) {
        SCOPED_TRACE(c.name);
        GWUserData record;
        TableHand hand;
        // The record is left at its default values, so this relies on a new record holding at
        // least 10 chips.
        ASSERT_TRUE(hand.deal(record, BET_ZONE_PLAYER, 10, c.shoe));
        EXPECT_EQ(hand.round().player.count, c.playerCards);
        EXPECT_EQ(hand.round().banker.count, c.bankerCards);
        EXPECT_EQ(hand.round().outcome, c.outcome);
        // The shoes hold exactly the cards their hands need, so a draw too many or too few shows
        // up here.
        EXPECT_EQ(hand.round().cardsUsed, static_cast<int>(c.shoe.size()));

        std::vector<TimedDealStep> steps = dealTimeline(hand.round(), NORMAL);
        // Stops the test on a wrong length, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(steps.size(), c.steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(steps[i].step, c.steps[i].step) << "step " << i;
            EXPECT_FLOAT_EQ(steps[i].time, c.steps[i].time * NORMAL) << "step " << i;
        }
    }
}

TEST(TableHand, FasterSpeedShowsTheFirstTotalsAfterFivePauses) {
    std::vector<int> shoe = {KING, NINE, FIVE, NINE};
    std::optional<DealtRound> round = dealRound(shoe);
    ASSERT_TRUE(round);
    std::vector<TimedDealStep> steps = dealTimeline(*round, 0.175f);
    // The fifth step, after the four cards. This hand is a natural 8 for the banker, so the result
    // follows as the last step at 6 × 0.175 = 1.05 seconds.
    ASSERT_EQ(steps[4].step, S::SHOW_TOTALS);
    EXPECT_FLOAT_EQ(steps[4].time, 0.875f);
    EXPECT_FLOAT_EQ(steps.back().time, 6 * 0.175f);
}

TEST(TableHand, ASecondDealWhileDealingIsRefusedAndTakesNoSecondStake) {
    GWUserData record;
    record.chips = 100;
    TableHand hand;
    std::vector<int> shoe = {SEVEN, SIX, TEN, TEN};
    ASSERT_TRUE(hand.deal(record, BET_ZONE_PLAYER, 30, shoe));
    EXPECT_FALSE(hand.deal(record, BET_ZONE_PLAYER, 30, shoe));
    // One stake of 30 has been taken from 100. A second would have left 40.
    EXPECT_EQ(record.chips, 70);
    EXPECT_EQ(hand.state(), eTableState::DEALING);
    // A hand being dealt can't be dropped for a new one, as its stake is taken and its payment
    // still owed.
    EXPECT_FALSE(hand.startNewHand());
}

TEST(TableHand, DealRefusesWhatCannotBeBetAndChangesNothing) {
    struct Case {
        const char* name;
        eBetZone zone;
        long long stake;
        std::vector<int> shoe;
    };
    // Each case breaks one condition, just past the limit where there is one: 101 chips against a
    // balance of 100, and three cards where a hand needs at least four.
    const Case cases[] = {
        {"no zone", BET_ZONE_NONE, 10, {SEVEN, SIX, TEN, TEN}},
        {"no stake", BET_ZONE_TIE, 0, {SEVEN, SIX, TEN, TEN}},
        {"stake above the balance", BET_ZONE_TIE, 101, {SEVEN, SIX, TEN, TEN}},
        {"shoe too short", BET_ZONE_TIE, 10, {SEVEN, SIX, TEN}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GWUserData record;
        record.chips = 100;
        TableHand hand;
        EXPECT_FALSE(hand.deal(record, c.zone, c.stake, c.shoe));
        // The refusal has to come before the stake is taken, also for the short shoe, or the chips
        // would be lost without a hand.
        EXPECT_EQ(record.chips, 100);
        EXPECT_EQ(hand.state(), eTableState::BETTING);
    }
}

TEST(TableHand, SettlesOnceWithTheStakeCapturedAtDeal) {
    struct Case {
        const char* name;
        eBetZone zone;
        long long stake;
        std::vector<int> shoe;
        long long chipsAfter, tableChips;
    };
    // A credit includes the stake. For the tie bet of 5, 100 falls to 95 and 45 comes back, giving
    // 140 chips and 40 winnings. A banker win on 1 chip returns the stake and adds nothing.
    const Case cases[] = {
        {"player win", BET_ZONE_PLAYER, 10, {SEVEN, SIX, TEN, TEN}, 110, 10},
        {"banker win on a stake of 1", BET_ZONE_BANKER, 1, {KING, NINE, FIVE, NINE}, 100, 0},
        {"tie bet wins 8 to 1", BET_ZONE_TIE, 5, {SEVEN, SEVEN, TEN, TEN}, 140, 40},
        {"player bet on a tie pushes", BET_ZONE_PLAYER, 10, {SEVEN, SEVEN, TEN, TEN}, 100, 0},
        {"tie bet on a banker win loses", BET_ZONE_TIE, 10, {KING, NINE, FIVE, NINE}, 90, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GWUserData record;
        record.chips = 100;
        TableHand hand;
        ASSERT_TRUE(hand.deal(record, c.zone, c.stake, c.shoe));
        EXPECT_EQ(record.chips, 100 - c.stake);
        // From Deal on the settlement is owed, so a save holds the hand paid.
        EXPECT_EQ(record.chips + record.owedChips, c.chipsAfter);
        EXPECT_EQ(record.owedTableChips, c.tableChips);
        std::optional<Settlement> paid = hand.settle(record);
        ASSERT_TRUE(paid);
        // A second call finds nothing to settle and returns an empty value, so the hand isn't paid
        // twice.
        EXPECT_FALSE(hand.settle(record));
        EXPECT_EQ(record.chips, c.chipsAfter);
        EXPECT_EQ(record.tableChips, c.tableChips);
        // The owed amounts are cleared once paid. Otherwise a save, which adds them to the
        // balance, would count the payment again.
        EXPECT_EQ(record.owedChips, 0);
        EXPECT_EQ(record.owedTableChips, 0);
        EXPECT_EQ(hand.state(), eTableState::RESULT);
        EXPECT_TRUE(hand.startNewHand());
        // Zone and stake survive startNewHand, so the same bet can be dealt again without choosing
        // it anew.
        EXPECT_EQ(hand.zone(), c.zone);
        EXPECT_EQ(hand.stake(), c.stake);
    }
}
