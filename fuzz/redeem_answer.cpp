// The redeem cache as the client reads it back: a grant is always a finite amount of at least 1.
#include "FuzzScratchFile.h"
#include "deals/DealsAnswer.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JsonTree answer;
    loadJSONFromFile(writeFuzzFile("deals_redeem_cache.json", data, size), answer);
    const RedeemGrant grant = readRedeemAnswer(answer.get());
    if (grant.success && (!std::isfinite(grant.value) || grant.value < 1)) {
        std::abort();
    }
    if (!grant.success && (grant.value != 0 || grant.currency != 0)) {
        std::abort();
    }
    return 0;
}
