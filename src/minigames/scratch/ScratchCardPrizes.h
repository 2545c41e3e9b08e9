// The scratch card's amounts and how a card is dealt: five different amounts, the last of them
// twice, shuffled over the six fields with the C library's 48-bit generator. Nothing here draws,
// credits or saves.
#pragma once

#include <cstdint>
#include <string>

constexpr int NUMBER_OF_SCRATCH_PRIZES = 16;
constexpr int NUMBER_OF_SCRATCH_FIELDS = 6;
constexpr int SCRATCH_SHUFFLE_SWAPS = 100;

extern const int scratchPrizeData[NUMBER_OF_SCRATCH_PRIZES];

struct ScratchCardDeal {
    std::int64_t values[NUMBER_OF_SCRATCH_FIELDS] = {};
    // The amount that occurs twice.
    std::int64_t prize = 0;
};

// One card from lrand48().
ScratchCardDeal dealScratchCard();

// The prize raised by 10 % for a clean scratch, computed through float32 and cut to an integer
// (exactly 10 % more for every amount of the table).
std::int64_t withCleanScratchBonus(std::int64_t prize);

// The amount as the card shows it: digits up to 9,999, abbreviated (10K, 25K) above.
std::string formatScratchAmount(std::int64_t value);
