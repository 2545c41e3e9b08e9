/*
 * Joins the address from its parts in one go and measures the finished text, so the growth caused
 * by percent-encoding counts toward the limit. The base and endpoint go in exactly as given; only
 * the bundle id and the code are encoded.
 */
#include "deals/DealsAddress.h"

#include "platform/WebAddress.h"

namespace DealsAddress {

namespace {
constexpr const char* INTERFACE_VERSION = "1";
}  // namespace

const char* platformString(OVDealsPlatform platform) {
    switch (platform) {
        case DEALS_PLATFORM_IOS:
            return "ios";
        case DEALS_PLATFORM_ANDROID:
            return "android";
        default:
            return "";
    }
}

std::optional<std::string> build(const std::string& base, const char* endpoint, OVDealsPlatform platform,
                                 const std::string& bundleId, const std::string* code) {
    std::string address = base + "/" + INTERFACE_VERSION + "/" + endpoint + "?p=" + platformString(platform) +
                          "&b=" + WebAddress::percentEncode(bundleId);
    // The pointer tells "no code" from "empty code": an empty string still adds "&c=".
    if (code != nullptr) {
        address += "&c=" + WebAddress::percentEncode(*code);
    }
    if (address.size() > MAX_LENGTH) {
        return std::nullopt;
    }
    return address;
}

}  // namespace DealsAddress
