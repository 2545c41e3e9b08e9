// The wheel's prize tables (one record per segment, clockwise from the pointer at rest on segment
// 0's start) and what a record pays with the current multiplier. Pure data and arithmetic: nothing
// here credits, saves or shows anything.
#pragma once

#include <cstdint>

struct SpinTheWheelPrize {
    // A chip amount when positive; PRIZE_TICKETS or PRIZE_MULTIPLIER otherwise.
    int value;
    // A localisation key or dollar text (prizeData), a picture name (altPrizeData).
    const char* text;
};

constexpr int NUMBER_OF_WHEEL_SEGMENTS = 32;
constexpr int PRIZE_TICKETS = -3;
constexpr int PRIZE_MULTIPLIER = -2;
// The multiplier stops doubling here, so a long run of doublings can neither overflow the
// multiplier nor the prizes it multiplies.
constexpr std::int64_t MULTIPLIER_CAP = std::int64_t{1} << 30;

extern const SpinTheWheelPrize prizeData[NUMBER_OF_WHEEL_SEGMENTS];
extern const SpinTheWheelPrize altPrizeData[NUMBER_OF_WHEEL_SEGMENTS];

struct SpinTheWheelAward {
    std::int64_t chips = 0;
    int tickets = 0;
    // The multiplier for the next spin.
    std::int64_t multiplier = 1;
    // The award is a chips or tickets prize (the multiplier label blinks and resets).
    bool resetsMultiplier = false;
};

// Chips: value × multiplier; tickets: 3 × multiplier; a multiplier segment refunds the ticket and
// doubles the multiplier. Every product saturates (tickets at the largest int). Unknown values pay
// nothing and keep the multiplier.
SpinTheWheelAward awardFor(int value, std::int64_t multiplier);
