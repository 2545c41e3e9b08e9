/*
 * Draws five different table entries, copies the fifth into the last field and shuffles, so a card
 * holds exactly one pair. The other functions are independent of the deal: they raise a prize and
 * turn an amount into text.
 */
#include "minigames/scratch/ScratchCardPrizes.h"

#include "platform/GWNumberFormat.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

const int scratchPrizeData[NUMBER_OF_SCRATCH_PRIZES] = {1000, 1500, 2000, 2500, 3000, 3500, 4000,  4500,
                                                        5000, 5500, 6000, 6500, 7000, 7500, 10000, 25000};

ScratchCardDeal dealScratchCard() {
    constexpr int DISTINCT = NUMBER_OF_SCRATCH_FIELDS - 1;
    ScratchCardDeal deal;
    bool chosen[NUMBER_OF_SCRATCH_PRIZES] = {};
    // field advances only when an unused index turns up; a repeat is drawn again. This ends
    // because the table has 16 entries and five are needed.
    for (int field = 0; field < DISTINCT;) {
        const int index = static_cast<int>(lrand48() % NUMBER_OF_SCRATCH_PRIZES);
        if (chosen[index]) continue;
        chosen[index] = true;
        deal.values[field++] = scratchPrizeData[index];
    }
    deal.values[DISTINCT] = deal.values[DISTINCT - 1];
    // Read before the shuffle, after which the pair may lie anywhere.
    deal.prize = deal.values[DISTINCT];
    for (int swap = 0; swap < SCRATCH_SHUFFLE_SWAPS; ++swap) {
        const int a = static_cast<int>(lrand48() % NUMBER_OF_SCRATCH_FIELDS);
        int b = a;
        // Redrawn until it differs from a, so a swap exchanges two separate fields.
        while (b == a)
            b = static_cast<int>(lrand48() % NUMBER_OF_SCRATCH_FIELDS);
        std::swap(deal.values[a], deal.values[b]);
    }
    return deal;
}

std::int64_t withCleanScratchBonus(std::int64_t prize) {
    return static_cast<std::int64_t>(static_cast<float>(prize) * 1.1f);
}

std::string formatScratchAmount(std::int64_t value) {
    char buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    if (value > 9999)
        GWHelperFunctions::makeNumberStringAbbr(value, buffer);
    else
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}
