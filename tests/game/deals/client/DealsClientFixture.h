// Shared set-up of the deals client's network suites: a fresh writable directory, the client configured
// against a given base address, waits for its workers, and a listener that counts notifications.
#pragma once

#include "deals/OVDeals.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

struct CountingListener final : OVDealsDealsListener {
    int notified = 0;
    void onDealsDataUpdated() override { ++notified; }
};

class DealsClientFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Configures the shared client for `baseAddress` (empty: no base address) with the game's bundle id.
    void configure(const std::string& baseAddress, const std::string& bundleId = "com.dunmoor.baccarat");
    // Forces a deals request and waits for its worker to end.
    void fetchDeals();
    void waitForDealsWorker();
    // Waits until the result is ready (fails the test after ten seconds).
    static void waitForResult(const OVRedeemResult& result);

    std::string path(const char* name) const { return dir + name; }
    static std::string readFile(const std::string& path);  // "<missing>" when absent

    OVDeals* deals = OVDeals::sharedDeals();
    TempDir folder;
    std::string dir = folder.path();
    CountingListener listener;
};
