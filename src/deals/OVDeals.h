// The client of the studio's deals service: fetches the timed deals into a cache file on a worker
// thread, tells deals listeners on the main thread, answers the deal queries from the cache, and starts
// redeem requests whose results are polled. It shows nothing and never touches the player data.
#pragma once

#include "deals/DealsAddress.h"
#include "deals/DealsAnswer.h"
#include "deals/DealsWorkers.h"
#include "platform/HttpTransfer.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class OVDealsDealsListener {
public:
    virtual void onDealsDataUpdated() = 0;

protected:
    ~OVDealsDealsListener() = default;
};

// Everything below runs on the main thread.
class OVDeals {
public:
    static constexpr float CHECK_INTERVAL = 59.0f;

    // The one instance, made on first use and never destroyed.
    static OVDeals* sharedDeals();
    static OVDeals* m_Instance;

    // Copies the settings, clears both flags, forgets the deals and reloads the cache. Also reads the
    // service's base address (build setting DEALS_BASE_URL, overridden by the environment variable of the
    // same name; empty = no requests), DEALS_CA_FILE (an extra trusted certificate) and DEALS_TIMEOUT_MS
    // (the total transfer time-out).
    void config(const std::string& writablePath, OVDealsPlatform platform, const std::string& bundleId);
    // The package id config was given; empty until then.
    const std::string& getBundleId() const { return bundleId; }

    // Advances the request timer, tells the listeners about a changed cache, starts a request every 59 s.
    void tick(float seconds);
    // Starts a deals request unless one is running, the bundle id is empty or there is no base address.
    void checkForNewDeals();
    // tick(118): delivers a pending notification and starts a request at once.
    void forceCheckForNewDeals();
    bool isCheckingForDeals() const;

    // Parses the cache file again now.
    bool loadJSONData();
    // The queries below answer from the deals as last parsed; the cache is parsed again only after a
    // deals worker has replaced it.
    double currencyMultiplierForCurrency(int currency);
    double currencyMultiplierForCurrency1();
    double currencyMultiplierForCurrency2();
    double currencyBonusForCurrency(int currency, int& bonusCurrencyOut);
    double currencyBonusForCurrency1(int& bonusCurrencyOut);
    double currencyBonusForCurrency2(int& bonusCurrencyOut);

    // Starts a redeem request for a copy of `code`; the caller polls the result's ready flag and drops
    // its reference when it loses interest. Null, and no request, while the bundle id or the base
    // address is empty or another redeem request is running. An address too long to send fails at once.
    std::shared_ptr<const OVRedeemResult> redeemCode(const std::string& code);
    // True from a redeem request's start until its worker has stored the result.
    bool isRedeeming() const;

    // Pushed to the back; removing drops every entry equal to the listener.
    void addDealsListener(OVDealsDealsListener* listener);
    void removeDealsListener(OVDealsDealsListener* listener);

private:
    OVDeals() = default;
    DealsRequest makeRequest(const char* endpoint, const std::string* code, const char* cacheName,
                             const char* tempName) const;
    void reloadChangedDeals();

    std::string writablePath;
    OVDealsPlatform platform = DEALS_PLATFORM_ANDROID;
    std::string bundleId;
    JsonTree dealsData;
    std::atomic<bool> newDealsAvailable{false};
    std::atomic<bool> checkingForDeals{false};
    std::atomic<bool> redeeming{false};
    std::atomic<unsigned> cacheVersion{0};  // counted up by the deals worker per replaced cache
    unsigned loadedVersion = 0;
    std::vector<OVDealsDealsListener*> listeners;
    float checkTimer = CHECK_INTERVAL;
    std::string baseAddress;
    HttpTransfer::Settings transfer;
};
