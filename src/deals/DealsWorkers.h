// The bodies of the deals client's detached worker threads. Each gets its own copy of everything it needs
// and shares with the main thread only the atomics it is handed; nothing else of the game is touched.
#pragma once

#include "platform/HttpTransfer.h"

#include <atomic>
#include <memory>
#include <string>

// One redeem request's result, shared (reference counted) by its worker and whoever polls it. The worker
// writes the fields and then sets `ready` (release); read them only after seeing `ready` (acquire).
struct OVRedeemResult {
    std::atomic<bool> ready{false};
    std::string code;  // the code the result belongs to, set before the worker starts
    bool success = false;
    double value = 0;
    int currency = 0;
};

struct DealsRequest {
    std::string address;
    std::string cachePath;
    std::string tempPath;
    HttpTransfer::Settings transfer;
};

// The client's state a deals worker reports to.
struct DealsFlags {
    std::atomic<bool>& newDealsAvailable;
    std::atomic<bool>& checkingForDeals;
    std::atomic<unsigned>& cacheVersion;
};

// Downloads the deals; replaces the cache only when the answer came with HTTP 200, is a JSON array and
// differs from the cache, then counts up `cacheVersion` and sets `newDealsAvailable`. Always clears
// `checkingForDeals` last.
void doCheckForNewDeals(DealsRequest request, DealsFlags flags);

// Downloads the redeem answer; the cache is replaced only by a transfer that succeeded with a parsed
// body. Fills `result`, clears `redeeming`, then sets the result's ready flag. Any failure is a refusal.
void doCheckRedeemCode(DealsRequest request, const std::shared_ptr<OVRedeemResult>& result,
                       std::atomic<bool>& redeeming);
