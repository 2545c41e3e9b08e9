/*
 * Checks whole rounds: shuffling, dealing, taking the stake, paying the credit and telling the
 * chips listeners. Fixed shoes pin down single rounds, and seeded shuffles drive the statistical
 * and bookkeeping tests. Every test that draws random numbers seeds the shared lrand48 generator
 * first, so its run can be repeated.
 */
#include "CardCodes.h"
#include "baccarat/BaccaratOdds.h"
#include "baccarat/BaccaratRound.h"
#include "shell/GWUserData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

using namespace Baccarat;
using namespace cards;

namespace {

// Keeps each old and new balance in call order, so one comparison covers the number, order and
// amounts of the notifications.
struct ChipsLog final : GWUserDataChipsListener {
    std::vector<std::pair<long long, long long>> calls;
    void onUserDataChipsUpdated(long long oldChips, long long newChips) override {
        calls.emplace_back(oldChips, newChips);
    }
};

// Cards go to player, banker, player, banker: the player holds 7 + 0 and the banker 6 + 0, and
// both stand.
const std::vector<int> PLAYER_WINS = {SEVEN, SIX, TEN, TEN};
// The player's 0 + 5 meets the banker's 9 + 9 = 18, which counts as 8 and ends the round after
// four cards.
const std::vector<int> BANKER_WINS = {KING, NINE, FIVE, NINE};
const std::vector<int> TIE = {SEVEN, SEVEN, TEN, TEN};

}  // namespace

TEST(BaccaratRound, ShuffledDeckHoldsOneFullDeckAndFollowsTheSeed) {
    srand48(7);
    std::vector<int> first = shuffledDeck();
    srand48(7);
    EXPECT_EQ(shuffledDeck(), first);
    // Without a new seed the generator has moved on, so the next deck differs.
    EXPECT_NE(shuffledDeck(), first);

    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> full;
    // The codes TWO to ACE run from 0 to 12 without a hole; JOKER is 13 and stays out of the deck.
    for (int value = TWO; value <= ACE; ++value)
        full.insert(full.end(), 4, value);
    EXPECT_EQ(sorted, full);
}

struct PlayCase {
    const char* name;
    eBetZone zone;
    const std::vector<int>* shoe;
    // Must not be empty, because the last pair also supplies the expected final balance.
    std::vector<std::pair<long long, long long>> notifications;
    long long tableChips;
};

TEST(BaccaratRound, StakeIsTakenThenTheCreditPaidAndWinningsRecorded) {
    // For the banker win, 100 drops to 90, then a credit of 19 makes it 109, of which 9 are
    // winnings. A push pays the stake back without winnings, and a loss sends no second
    // notification.
    const PlayCase cases[] = {
        {"player win", BET_ZONE_PLAYER, &PLAYER_WINS, {{100, 90}, {90, 110}}, 10},
        {"banker win", BET_ZONE_BANKER, &BANKER_WINS, {{100, 90}, {90, 109}}, 9},
        {"tie win", BET_ZONE_TIE, &TIE, {{100, 90}, {90, 180}}, 80},
        {"push", BET_ZONE_BANKER, &TIE, {{100, 90}, {90, 100}}, 0},
        {"loss", BET_ZONE_TIE, &BANKER_WINS, {{100, 90}}, 0},
    };
    for (const PlayCase& c : cases) {
        SCOPED_TRACE(c.name);
        GWUserData record;
        record.chips = 100;
        ChipsLog log;
        record.chipsListeners.push_back(&log);
        ASSERT_TRUE(playRound(record, c.zone, 10, *c.shoe).has_value());
        EXPECT_EQ(log.calls, c.notifications);
        EXPECT_EQ(record.chips, c.notifications.back().second);
        EXPECT_EQ(record.tableChips, c.tableChips);
    }
}

TEST(BaccaratRound, RefusedRoundsLeaveTheRecordAlone) {
    // The player's A,2 makes 3 and must draw, but there is no fifth card. The refusal has to come
    // before the stake is taken, so no listener may hear of it.
    const std::vector<int> shortShoe = {ACE, TEN, TWO, THREE};
    struct Refusal {
        eBetZone zone;
        long long stake;
        const std::vector<int>* shoe;
    } refusals[] = {
        {BET_ZONE_NONE, 10, &PLAYER_WINS},    {static_cast<eBetZone>(3), 10, &PLAYER_WINS},
        {BET_ZONE_PLAYER, 0, &PLAYER_WINS},   {BET_ZONE_PLAYER, -10, &PLAYER_WINS},
        {BET_ZONE_BANKER, 101, &PLAYER_WINS}, {BET_ZONE_TIE, 10, &shortShoe},
    };
    for (const Refusal& r : refusals) {
        GWUserData record;
        record.chips = 100;
        ChipsLog log;
        record.chipsListeners.push_back(&log);
        EXPECT_FALSE(playRound(record, r.zone, r.stake, *r.shoe).has_value()) << r.zone << " " << r.stake;
        EXPECT_EQ(record.chips, 100);
        EXPECT_TRUE(log.calls.empty());
    }
    // A stake equal to the whole balance is allowed, while 101 of 100 is refused above: 100 goes
    // to 0, then to 200.
    GWUserData allIn;
    allIn.chips = 100;
    EXPECT_TRUE(playRound(allIn, BET_ZONE_PLAYER, 100, PLAYER_WINS).has_value());
    EXPECT_EQ(allIn.chips, 200);
}

TEST(BaccaratRound, SimulatedOutcomesMatchTheExactOdds) {
    constexpr int ROUNDS = 200000;
    // For a tie, p is near 0.095 and the standard error near 0.00066, so the share may be off by
    // about 0.0033.
    constexpr double TOLERANCE_IN_STANDARD_ERRORS = 5.0;
    srand48(20261222);
    int seen[3] = {};
    for (int i = 0; i < ROUNDS; ++i) {
        std::vector<int> deck = shuffledDeck();
        std::optional<DealtRound> round = dealRound(deck);
        ASSERT_TRUE(round.has_value());
        ++seen[round->outcome];
    }
    OutcomeCounts exact = countOutcomes(1);
    for (eBetZone outcome : {BET_ZONE_PLAYER, BET_ZONE_TIE, BET_ZONE_BANKER}) {
        double p = static_cast<double>(exact.of(outcome)) / static_cast<double>(exact.total());
        double standardError = std::sqrt(p * (1 - p) / ROUNDS);
        double observed = static_cast<double>(seen[outcome]) / ROUNDS;
        EXPECT_NEAR(observed, p, TOLERANCE_IN_STANDARD_ERRORS * standardError) << "outcome " << outcome;
    }
}

TEST(BaccaratRound, ChipsAreConservedOverManyRandomRounds) {
    srand48(99);
    constexpr long long START = 1000000000;
    GWUserData record;
    record.chips = START;
    // Each notification must start from the balance the last one ended with, so a change that went
    // unannounced shows up as a break in the chain.
    struct ChainCheck final : GWUserDataChipsListener {
        long long last = START;
        bool broken = false;
        void onUserDataChipsUpdated(long long oldChips, long long newChips) override {
            broken = broken || oldChips != last;
            last = newChips;
        }
    } chain;
    record.chipsListeners.push_back(&chain);

    long long staked = 0, credited = 0, won = 0;
    for (int i = 0; i < 20000; ++i) {
        auto zone = static_cast<eBetZone>(lrand48() % 3);
        // Stakes run from 1 to 5000, so 20000 rounds stake at most 100,000,000, a tenth of START,
        // and no round can be refused for lack of chips.
        long long stake = 1 + lrand48() % 5000;
        std::optional<PlayedRound> round = playShuffledRound(record, zone, stake);
        ASSERT_TRUE(round.has_value());
        ASSERT_EQ(round->settlement.credit, settleBet(zone, stake, round->deal.outcome).credit);
        staked += stake;
        credited += round->settlement.credit;
        won += round->settlement.winnings;
    }
    EXPECT_EQ(record.chips, START - staked + credited);
    // Only winnings count here; returned stakes are in the credit but not in tableChips.
    EXPECT_EQ(record.tableChips, won);
    EXPECT_EQ(chain.last, record.chips);
    EXPECT_FALSE(chain.broken);
    EXPECT_GT(won, 0);
}
