#include "deals/DealsWorkers.h"

#include "engine/files/FileUtils.h"

#include "deals/DealsAnswer.h"

#include <cstdio>
#include <string>

namespace {

long fileSize(std::FILE* file) { return std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1; }

// Sizes first; the bytes only when the sizes agree. A missing file matches nothing.
bool sameContents(const std::string& a, const std::string& b) {
    std::FILE* fa = std::fopen(a.c_str(), "rb");
    std::FILE* fb = std::fopen(b.c_str(), "rb");
    bool same = fa != nullptr && fb != nullptr && fileSize(fa) == fileSize(fb);
    if (same) {
        std::rewind(fa);
        std::rewind(fb);
        char bufferA[4096];
        char bufferB[4096];
        size_t count = 0;
        while (same && (count = std::fread(bufferA, 1, sizeof bufferA, fa)) > 0) {
            same = std::fread(bufferB, 1, count, fb) == count &&
                   std::char_traits<char>::compare(bufferA, bufferB, count) == 0;
        }
    }
    if (fa != nullptr) {
        std::fclose(fa);
    }
    if (fb != nullptr) {
        std::fclose(fb);
    }
    return same;
}

// Downloads into the temporary file and parses it. The tree is null (and the temporary file gone) when
// the transfer, the file or the parse failed.
JsonTree downloadAnswer(const DealsRequest& request) {
    JsonTree tree;
    std::FILE* file = std::fopen(request.tempPath.c_str(), "wb");
    if (file == nullptr) {
        std::printf("DEALS: cannot create %s\n", request.tempPath.c_str());
        return tree;
    }
    const bool transferred = HttpTransfer::download(request.address, file, request.transfer);
    if (std::fclose(file) == 0 && transferred) {
        loadJSONFromFile(request.tempPath, tree);
    } else {
        std::printf("DEALS: request failed: %s\n", request.address.c_str());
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

void doCheckForNewDeals(DealsRequest request, std::atomic<bool>& newDealsAvailable,
                        std::atomic<bool>& checkingForDeals) {
    const JsonTree answer = downloadAnswer(request);
    if (answer && !cJSON_IsArray(answer.get())) {
        std::remove(request.tempPath.c_str());
    } else if (answer) {
        if (sameContents(request.tempPath, request.cachePath)) {
            std::remove(request.tempPath.c_str());
        } else if (replaceCache(request)) {
            newDealsAvailable.store(true, std::memory_order_release);
        }
    }
    checkingForDeals.store(false, std::memory_order_release);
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
