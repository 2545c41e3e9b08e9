// The deals cache as the client reads it back: load, then both deal queries for both currencies.
#include "FuzzScratchFile.h"
#include "deals/DealsAnswer.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonTree deals;
    loadJSONFromFile(writeFuzzFile("deals_cache.json", data, size), deals);
    const std::time_t now = 1750000000;
    for (int currency = 1; currency <= 2; ++currency) {
        const double multiplier = multiplierForCurrency(deals.get(), currency, now);
        if (!(multiplier >= 1.0) || !std::isfinite(multiplier)) {
            std::abort();
        }
        int bonusCurrency = -1;
        const double bonus = bonusForCurrency(deals.get(), currency, bonusCurrency, now);
        if (!std::isfinite(bonus) || (!deals && (multiplier != 1.0 || bonus != 0 || bonusCurrency != 0))) {
            std::abort();
        }
    }
    return 0;
}
