#include "deals/DealsWorkers.h"

#include "engine/files/FileUtils.h"

#include "deals/DealsAnswer.h"
#include "engine/platform/Log.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A missing or unreadable file matches nothing.
bool sameContents(const std::string& a, const std::string& b) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::uint8_t> bytesA;
    std::vector<std::uint8_t> bytesB;
    return files.readFile(a, bytesA) && files.readFile(b, bytesB) && bytesA == bytesB;
}

// Downloads into the temporary file and parses it. The tree is null (and the temporary file gone) when
// the transfer, the file or the parse failed.
JsonTree downloadAnswer(const DealsRequest& request) {
    JsonTree tree;
    std::FILE* file = std::fopen(request.tempPath.c_str(), "wb");
    if (file == nullptr) {
        engine::logWarning("DEALS", "cannot create " + request.tempPath);
        return tree;
    }
    const bool transferred = HttpTransfer::download(request.address, file, request.transfer);
    if (std::fclose(file) == 0 && transferred) {
        loadJSONFromFile(request.tempPath, tree);
    } else {
        // Offline is an ordinary state for the game: only a verbose run says so.
        engine::logLine("DEALS", "request failed: " + request.address);
    }
    if (!tree) {
        std::remove(request.tempPath.c_str());
    }
    return tree;
}

// Syncs the answer and moves it over the cache; on failure the cache stays and the temporary file goes.
bool replaceCache(const DealsRequest& request) {
    if (engine::FileUtils::getInstance().replaceFileWith(request.tempPath, request.cachePath)) {
        return true;
    }
    std::remove(request.tempPath.c_str());
    return false;
}

}  // namespace

void doCheckForNewDeals(DealsRequest request, DealsFlags flags) {
    const JsonTree answer = downloadAnswer(request);
    if (answer && !cJSON_IsArray(answer.get())) {
        std::remove(request.tempPath.c_str());
    } else if (answer) {
        if (sameContents(request.tempPath, request.cachePath)) {
            std::remove(request.tempPath.c_str());
        } else if (replaceCache(request)) {
            flags.cacheVersion.fetch_add(1, std::memory_order_acq_rel);
            flags.newDealsAvailable.store(true, std::memory_order_release);
        }
    }
    flags.checkingForDeals.store(false, std::memory_order_release);
}

void doCheckRedeemCode(DealsRequest request, const std::shared_ptr<OVRedeemResult>& result,
                       std::atomic<bool>& redeeming) {
    const JsonTree answer = downloadAnswer(request);
    if (answer && replaceCache(request)) {
        const RedeemGrant grant = readRedeemAnswer(answer.get());
        result->success = grant.success;
        result->value = grant.value;
        result->currency = grant.currency;
    }
    redeeming.store(false, std::memory_order_release);
    result->ready.store(true, std::memory_order_release);
}
