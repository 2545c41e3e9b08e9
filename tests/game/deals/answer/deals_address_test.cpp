/*
 * Checks the request address built for the deals service: the fixed path, the platform name, the
 * bundle id and an optional code. The second test walks the length limit from both sides.
 */
#include "deals/DealsAddress.h"

#include <gtest/gtest.h>

#include <string>

TEST(DealsRequestAddress, PatternAndPlatformStrings) {
    const std::string code = "A B&C";
    const struct {
        OVDealsPlatform platform;
        const char* endpoint;
        // Null leaves the "c" parameter out altogether; a code is percent-encoded, so "A B&C"
        // becomes "A%20B%26C".
        const std::string* code;
        const char* expected;
    } cases[] = {
        {DEALS_PLATFORM_ANDROID, "deals", nullptr, "https://s.example/api/1/deals?p=android&b=com.dunmoor.baccarat"},
        {DEALS_PLATFORM_IOS, "deals", nullptr, "https://s.example/api/1/deals?p=ios&b=com.dunmoor.baccarat"},
        {static_cast<OVDealsPlatform>(7), "deals", nullptr, "https://s.example/api/1/deals?p=&b=com.dunmoor.baccarat"},
        {DEALS_PLATFORM_ANDROID, "redeem", &code,
         "https://s.example/api/1/redeem?p=android&b=com.dunmoor.baccarat&c=A%20B%26C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DealsAddress::build("https://s.example/api", c.endpoint, c.platform, "com.dunmoor.baccarat", c.code),
                  std::optional<std::string>(c.expected))
            << c.expected;
    }
}

TEST(DealsRequestAddress, LongerThanTheLimitIsRefusedNotCut) {
    const std::string suffix = "/1/deals?p=android&b=x";
    // The base is padded so that base plus suffix is exactly MAX_LENGTH long, the longest address
    // accepted; one more character gives no address at all.
    const std::string base(DealsAddress::MAX_LENGTH - suffix.size(), 'h');
    EXPECT_EQ(DealsAddress::build(base, "deals", DEALS_PLATFORM_ANDROID, "x", nullptr), base + suffix);
    EXPECT_EQ(DealsAddress::build(base + "h", "deals", DEALS_PLATFORM_ANDROID, "x", nullptr), std::nullopt);
}
