// The redeem-code queue and used-codes files: every code taken off the queue is one bounded word of the
// input, and the queue empties in at most as many checks as it has words.
#include "FuzzScratchFile.h"
#include "shell/RedeemCodes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = fuzzScratchDirectory();
    writeFuzzFile("queuecodes.dat", data, size);
    writeFuzzFile("redeemcodes.dat", data, size);
    const std::string input(reinterpret_cast<const char*>(data), size);
    for (std::size_t checks = 0;; ++checks) {
        const std::string code = RedeemCodes::takeNextQueuedCode(dir);
        if (code.empty()) {
            break;
        }
        if (checks > size || code.size() > RedeemCodes::MAX_CODE_LENGTH ||
            code.find_first_of(" \t\n\v\f\r") != std::string::npos || input.find(code) == std::string::npos) {
            std::abort();
        }
        RedeemCodes::redeemCodeValidToUse(dir, code);
    }
    return 0;
}
