/*
 * Connects each test to the one shared deals client through environment settings, config() and a
 * registered listener, and undoes this afterwards. The client outlives the fixture, so whatever a
 * test leaves registered would reach the next one.
 */
#include "DealsClientFixture.h"

#include "support/ReadFile.h"
#include "support/StepUntil.h"

#include <cstdio>
#include <cstdlib>

void DealsClientFixture::SetUp() {
    ASSERT_FALSE(folder.path().empty());
    // Short transfers, so the answer that never ends fails quickly; loopback never goes through a proxy.
    ::setenv("DEALS_TIMEOUT_MS", "1500", 1);
    ::setenv("no_proxy", "127.0.0.1", 1);
    deals->addDealsListener(&listener);
}

void DealsClientFixture::TearDown() {
    // Wait first, so that no deals worker is still running when the listener and settings go away.
    waitForDealsWorker();
    deals->removeDealsListener(&listener);
    ::unsetenv("DEALS_BASE_URL");
    ::unsetenv("DEALS_CA_FILE");
}

void DealsClientFixture::configure(const std::string& baseAddress, const std::string& bundleId) {
    ::setenv("DEALS_BASE_URL", baseAddress.c_str(), 1);
    deals->config(dir, DEALS_PLATFORM_ANDROID, bundleId);
}

void DealsClientFixture::fetchDeals() {
    deals->forceCheckForNewDeals();
    waitForDealsWorker();
}

void DealsClientFixture::waitForDealsWorker() {
    ASSERT_TRUE(stepUntil([this]() { return !deals->isCheckingForDeals(); })) << "deals worker hangs";
}

void DealsClientFixture::waitForResult(const OVRedeemResult& result) {
    // The acquire load orders the caller's later reads of the result's other fields after the
    // ready flag.
    ASSERT_TRUE(stepUntil([&result]() { return result.ready.load(std::memory_order_acquire); }))
        << "redeem worker hangs";
}

// Without the leading :: the call would find this one-argument member instead.
std::string DealsClientFixture::readFile(const std::string& path) { return ::readFile(path, "<missing>"); }
