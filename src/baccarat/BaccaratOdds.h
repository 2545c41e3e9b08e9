// Exact outcome counts of the next hand dealt from a shoe, full or partly dealt: every
// ordered sequence of the six cards a hand can use is counted, by point value with
// multiplicities, and each hand is completed by the game's own drawing rules. No cards,
// screens or threads; the caller decides when to count.
#pragma once

#include "baccarat/BaccaratRules.h"

#include <array>
#include <string>

namespace Baccarat {

__extension__ typedef unsigned __int128 OddsCount;

struct OutcomeCounts {
    // Ordered sequences of six cards off the shoe that end in each outcome.
    OddsCount player = 0;
    OddsCount banker = 0;
    OddsCount tie = 0;

    OddsCount total() const { return player + banker + tie; }
    OddsCount of(eBetZone outcome) const;
};

// How many cards of each point value 0 to 9 a shoe holds.
using PointCounts = std::array<int, 10>;

// The point counts of `decks` full decks (sixteen ten-valued cards and four of every other
// point per deck); all zero when decks < 1.
PointCounts fullDeckPoints(int decks);

// Counts for the cards left in a shoe. All zero when it holds fewer than six cards or a
// negative count.
OutcomeCounts countOutcomes(const PointCounts& shoe);

// Counts for a shoe of `decks` full decks; all zero when decks < 1.
OutcomeCounts countOutcomes(int decks);

// Number of ordered six-card sequences from n cards: n (n-1) ... (n-5).
OddsCount sixCardSequences(OddsCount cards);

// Decimal digits of a count.
std::string toDecimalString(OddsCount count);

// Probability of `outcome`, 0 when nothing was counted.
long double probability(const OutcomeCounts& counts, eBetZone outcome);

// Expected return per chip staked on `zone` at `stake` chips (the Banker's cut
// toward zero depends on the stake), from exact counts.
long double expectedReturn(const OutcomeCounts& counts, eBetZone zone, long long stake);

}  // namespace Baccarat
