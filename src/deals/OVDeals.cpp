/*
 * Keeps the game's deals up to date and answers queries about them. config() must run first, as it
 * sets the paths and the service address and loads the stored deals. From then on tick() starts a
 * detached worker at intervals; the worker replaces the cache file and reports through atomics,
 * after which tick() tells the listeners and the next query reloads the file. The parsed tree is
 * not handed to a worker. Redeeming a code runs beside this, with a result object the caller
 * polls.
 */
#include "deals/OVDeals.h"

#include "engine/platform/Log.h"
#include "platform/TellListeners.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#ifndef DEALS_BASE_URL
#define DEALS_BASE_URL ""
#endif

namespace {

constexpr const char* DEALS_CACHE_FILE = "deals_cache.json";

std::string environmentOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : fallback;
}

}  // namespace

OVDeals* OVDeals::m_Instance = nullptr;

OVDeals* OVDeals::sharedDeals() {
    if (m_Instance == nullptr) {
        m_Instance = new OVDeals();
    }
    return m_Instance;
}

void OVDeals::config(const std::string& path, OVDealsPlatform newPlatform, const std::string& bundle) {
    HttpTransfer::initializeOnce();
    writablePath = path;
    platform = newPlatform;
    bundleId = bundle;
    newDealsAvailable.store(false, std::memory_order_release);
    checkingForDeals.store(false, std::memory_order_release);
    baseAddress = environmentOr("DEALS_BASE_URL", DEALS_BASE_URL);
    transfer = HttpTransfer::Settings{};
    transfer.caFile = environmentOr("DEALS_CA_FILE", "");
    // Text that does not start with a number gives 0 and leaves the default limits. A positive
    // total can lower the connect limit but never raise it.
    const long timeout = std::atol(environmentOr("DEALS_TIMEOUT_MS", "0").c_str());
    if (timeout > 0) {
        transfer.totalTimeoutMs = timeout;
        transfer.connectTimeoutMs = std::min(transfer.connectTimeoutMs, timeout);
    }
    dealsData.reset();
    loadJSONData();
}

void OVDeals::tick(float seconds) {
    checkTimer += seconds;
    // Listeners are told before a check can start, because checkForNewDeals() clears this flag and
    // would drop news not yet delivered.
    if (newDealsAvailable.load(std::memory_order_acquire)) {
        tellListeners(listeners, [](OVDealsDealsListener* listener) { listener->onDealsDataUpdated(); });
        newDealsAvailable.store(false, std::memory_order_release);
    }
    if (checkTimer >= CHECK_INTERVAL) {
        checkTimer = 0;
        checkForNewDeals();
    }
}

void OVDeals::checkForNewDeals() {
    if (bundleId.empty() || baseAddress.empty() || checkingForDeals.load(std::memory_order_acquire)) {
        return;
    }
    DealsRequest request = makeRequest("deals", nullptr, DEALS_CACHE_FILE, "deals_tmp_cache.json");
    if (request.address.empty()) {
        return;
    }
    // Both flags are written before the thread starts: a quick worker could otherwise finish
    // first, and checkingForDeals would then stay true and block later checks.
    checkingForDeals.store(true, std::memory_order_release);
    newDealsAvailable.store(false, std::memory_order_release);
    std::thread(doCheckForNewDeals, std::move(request), DealsFlags{newDealsAvailable, checkingForDeals, cacheVersion})
        .detach();
}

void OVDeals::forceCheckForNewDeals() { tick(2 * CHECK_INTERVAL); }

bool OVDeals::isCheckingForDeals() const { return checkingForDeals.load(std::memory_order_acquire); }

bool OVDeals::loadJSONData() {
    // The version is read before the file. If a worker replaces the cache in between, the numbers
    // differ and the next query reads the file again; in the other order old deals could pass for
    // the new version.
    loadedVersion = cacheVersion.load(std::memory_order_acquire);
    return loadJSONFromFile(writablePath + DEALS_CACHE_FILE, dealsData);
}

void OVDeals::reloadChangedDeals() {
    if (cacheVersion.load(std::memory_order_acquire) != loadedVersion) {
        loadJSONData();
    }
}

double OVDeals::currencyMultiplierForCurrency(int currency) {
    reloadChangedDeals();
    return multiplierForCurrency(dealsData.get(), currency, std::time(nullptr));
}

double OVDeals::currencyMultiplierForCurrency1() { return currencyMultiplierForCurrency(1); }

double OVDeals::currencyMultiplierForCurrency2() { return currencyMultiplierForCurrency(2); }

double OVDeals::currencyBonusForCurrency(int currency, int& bonusCurrencyOut) {
    bonusCurrencyOut = 0;
    reloadChangedDeals();
    return bonusForCurrency(dealsData.get(), currency, bonusCurrencyOut, std::time(nullptr));
}

double OVDeals::currencyBonusForCurrency1(int& bonusCurrencyOut) {
    return currencyBonusForCurrency(1, bonusCurrencyOut);
}

double OVDeals::currencyBonusForCurrency2(int& bonusCurrencyOut) {
    return currencyBonusForCurrency(2, bonusCurrencyOut);
}

std::shared_ptr<const OVRedeemResult> OVDeals::redeemCode(const std::string& code) {
    if (bundleId.empty() || baseAddress.empty() || redeeming.load(std::memory_order_acquire)) {
        return nullptr;
    }
    auto result = std::make_shared<OVRedeemResult>();
    result->code = code;
    DealsRequest request = makeRequest("redeem", &code, "deals_redeem_cache.json", "deals_redeem_tmp_cache.json");
    // An address that is too long still yields a result, ready at once and unsuccessful; null
    // means that the setup is incomplete or another redeem is running.
    if (request.address.empty()) {
        result->ready.store(true, std::memory_order_release);
        return result;
    }
    redeeming.store(true, std::memory_order_release);
    // The thread holds its own share of the result, which therefore stays alive even if the caller
    // lets go of it.
    std::thread(doCheckRedeemCode, std::move(request), result, std::ref(redeeming)).detach();
    return result;
}

bool OVDeals::isRedeeming() const { return redeeming.load(std::memory_order_acquire); }

void OVDeals::addDealsListener(OVDealsDealsListener* listener) { listeners.push_back(listener); }

void OVDeals::removeDealsListener(OVDealsDealsListener* listener) {
    // Adding a listener twice stores it twice; this drops all its entries.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

DealsRequest OVDeals::makeRequest(const char* endpoint, const std::string* code, const char* cacheName,
                                  const char* tempName) const {
    DealsRequest request;
    const auto address = DealsAddress::build(baseAddress, endpoint, platform, bundleId, code);
    if (address) {
        request.address = *address;
    } else {
        engine::logWarning("DEALS", "request address too long, not sent");
    }
    // The names are appended as they stand, so writablePath must end with a separator.
    request.cachePath = writablePath + cacheName;
    request.tempPath = writablePath + tempName;
    request.transfer = transfer;
    return request;
}
