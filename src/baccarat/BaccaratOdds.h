// Exact outcome counts of a hand dealt from a full shoe of D decks, found by
// enumerating the six cards a hand can use by point value with multiplicities and
// completing each hand with the game's own dealing code.
#pragma once

#include "baccarat/BaccaratRules.h"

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

// Counts for a shoe of `decks` full decks; all zero when decks < 1.
OutcomeCounts countOutcomes(int decks);

// Number of ordered six-card sequences from n cards: n (n-1) ... (n-5).
OddsCount sixCardSequences(OddsCount cards);

// Decimal digits of a count.
std::string toDecimalString(OddsCount count);

// Expected return per chip staked on `zone` at `stake` chips (the Banker's cut
// toward zero depends on the stake), from exact counts.
long double expectedReturn(const OutcomeCounts& counts, eBetZone zone, long long stake);

}  // namespace Baccarat
