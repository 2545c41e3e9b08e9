/*
 * Works on single bytes with explicit ASCII ranges, so the locale has no influence and a
 * multi-byte character is encoded as several %XX groups.
 */
#include "platform/WebAddress.h"

namespace WebAddress {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

bool startsWithIgnoringCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i] != '\0'; ++i) {
        // Setting bit 0x20 turns 'H' (0x48) into 'h' (0x68) and leaves ':' and '/' as they are;
        // prefix must therefore be lower case.
        if (i >= text.size() || (text[i] | 0x20) != prefix[i]) {
            return false;
        }
    }
    return text.size() > i;
}

}  // namespace

std::string percentEncode(const std::string& value) {
    static const char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    for (const char ch : value) {
        // Unsigned, so the shift below stays within HEX: 0xE9 gives 14 and 9, hence "%E9".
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

bool isWebAddress(const std::string& address) {
    for (const char ch : address) {
        const auto c = static_cast<unsigned char>(ch);
        if (c <= ' ' || c == 127) {
            return false;
        }
    }
    return startsWithIgnoringCase(address, "http://") || startsWithIgnoringCase(address, "https://");
}

}  // namespace WebAddress
