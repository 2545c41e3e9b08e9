/*
 * Checks the two prize tables of the wheel and the function that turns a landed prize and the
 * current multiplier into an award. The tables are compared segment by segment, since the scene
 * uses a segment's index for both its label and its prize. The award cases cover chips, tickets
 * and the multiplier prize, then the largest values, where results have to stop at a limit instead
 * of overflowing.
 */
#include "minigames/wheel/SpinTheWheelPrizes.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <string>

namespace {

TEST(WheelPrizes, EachHalfOfTheWheelHoldsTheSamePrizesAndTheAlternativeTableMirrorsIt) {
    std::map<int, int> half;
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(prizeData[i].value, prizeData[i + 16].value) << i;
        EXPECT_STREQ(prizeData[i].text, prizeData[i + 16].text) << i;
        ++half[prizeData[i].value];
    }
    const std::map<int, int> expected{
        {PRIZE_TICKETS, 1}, {PRIZE_MULTIPLIER, 1}, {25000, 1}, {10000, 1}, {7500, 2}, {5000, 3}, {2500, 3}, {1000, 4}};
    // The expected counts add up to 16, so a prize missing from the half or an extra one fails
    // here.
    EXPECT_EQ(half, expected);
    // The smaller amounts are listed and not calculated because they follow no single ratio: 10000
    // becomes 1000, but 2500 becomes 200 and 7500 becomes 700.
    const std::map<int, std::pair<int, std::string>> alternative{{2500, {200, "200.png"}},
                                                                 {1000, {100, "100.png"}},
                                                                 {7500, {700, "700.png"}},
                                                                 {5000, {500, "500.png"}},
                                                                 {10000, {1000, "1000.png"}},
                                                                 {25000, {2500, "2500.png"}},
                                                                 {PRIZE_TICKETS, {PRIZE_TICKETS, "x3spintoken.png"}},
                                                                 {PRIZE_MULTIPLIER, {PRIZE_MULTIPLIER, "x2Multi.png"}}};
    for (int i = 0; i < NUMBER_OF_WHEEL_SEGMENTS; ++i) {
        // A value without a partner in the list makes at() throw, which fails the test.
        const auto& [value, text] = alternative.at(prizeData[i].value);
        EXPECT_EQ(altPrizeData[i].value, value) << i;
        EXPECT_EQ(altPrizeData[i].text, text) << i;
    }
    EXPECT_STREQ(prizeData[0].text, ".3TICKETS");
    EXPECT_STREQ(prizeData[8].text, ".X2MULTI");
    EXPECT_STREQ(prizeData[13].text, "$25K");
    EXPECT_STREQ(prizeData[5].text, "$10K");
}

TEST(WheelPrizes, WhatEachKindPaysWithTheMultiplier) {
    // Chips and tickets are multiplied and use the multiplier up: 25000 at 4 pays 100000, and
    // three tickets at 2 pay 6. The multiplier prize pays one ticket whatever the multiplier is
    // and doubles it for the next spin. A value of 0 pays nothing and keeps the multiplier.
    // Tickets stop at INT_MAX and chips at INT64_MAX.
    const struct {
        int value;
        std::int64_t multiplier;
        std::int64_t chips;
        int tickets;
        std::int64_t next;
        bool resets;
    } cases[] = {
        {2500, 1, 2500, 0, 1, true},
        {25000, 4, 100000, 0, 1, true},
        {PRIZE_TICKETS, 1, 0, 3, 1, true},
        {PRIZE_TICKETS, 2, 0, 6, 1, true},
        {PRIZE_MULTIPLIER, 1, 0, 1, 2, false},
        {PRIZE_MULTIPLIER, 2, 0, 1, 4, false},
        // The cap: doubling stops, and products stay in range.
        {PRIZE_MULTIPLIER, MULTIPLIER_CAP, 0, 1, MULTIPLIER_CAP, false},
        {PRIZE_MULTIPLIER, MULTIPLIER_CAP - 1, 0, 1, MULTIPLIER_CAP, false},
        {25000, MULTIPLIER_CAP, 25000 * MULTIPLIER_CAP, 0, 1, true},
        {PRIZE_TICKETS, MULTIPLIER_CAP, 0, INT_MAX, 1, true},
        {25000, INT64_MAX, INT64_MAX, 0, 1, true},
        {0, 8, 0, 0, 8, false},
    };
    for (const auto& c : cases) {
        const SpinTheWheelAward award = awardFor(c.value, c.multiplier);
        SCOPED_TRACE(testing::Message() << "value " << c.value << " multiplier " << c.multiplier);
        EXPECT_EQ(award.chips, c.chips);
        EXPECT_EQ(award.tickets, c.tickets);
        EXPECT_EQ(award.multiplier, c.next);
        EXPECT_EQ(award.resetsMultiplier, c.resets);
    }
}

}  // namespace
