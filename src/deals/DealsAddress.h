// Request addresses of the deals service: "<base>/1/<endpoint>?p=<platform>&b=<bundle>[&c=<code>]", with
// the query values percent-encoded. It makes no request.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

// Which platform the requests name.
// A fixed underlying type: values other than the two are valid and name no platform.
enum OVDealsPlatform : int { DEALS_PLATFORM_IOS = 0, DEALS_PLATFORM_ANDROID = 1 };

namespace DealsAddress {

// The service's request buffer held 512 bytes; a longer address is refused rather than cut.
constexpr std::size_t MAX_LENGTH = 511;

// The platform string of a request: "ios", "android", or "" for any other value.
const char* platformString(OVDealsPlatform platform);

// The address, or nothing when it would be longer than MAX_LENGTH. A code, when given, adds "&c=".
std::optional<std::string> build(const std::string& base, const char* endpoint, OVDealsPlatform platform,
                                 const std::string& bundleId, const std::string* code);

}  // namespace DealsAddress
