#include "deals/DealsAddress.h"

namespace DealsAddress {

namespace {
constexpr const char* INTERFACE_VERSION = "1";

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(const std::string& value) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            encoded += ch;
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0x0F];
        }
    }
    return encoded;
}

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
    std::string address = base + "/" + INTERFACE_VERSION + "/" + endpoint + "?p=" +
                          platformString(platform) + "&b=" + percentEncode(bundleId);
    if (code != nullptr) {
        address += "&c=" + percentEncode(*code);
    }
    if (address.size() > MAX_LENGTH) {
        return std::nullopt;
    }
    return address;
}

}  // namespace DealsAddress
