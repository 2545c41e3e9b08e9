// Parsing of booleans and numbers from trimmed text.
#include "platform/OVUtilities.h"

#include <cstdlib>
#include <cstring>

namespace {

// Whether text is non-empty and made only of characters from allowed.
bool onlyOf(const std::string& text, const char* allowed) {
    return !text.empty() && text.find_first_not_of(allowed) == std::string::npos;
}

template <class T> T report(bool* success, bool ok, T value) {
    if (success != nullptr) *success = ok;
    return ok ? value : T();
}

}  // namespace

bool OVUtilities::parseBoolean(const char* text, bool* success) {
    if (text == nullptr) return report(success, false, false);
    const std::string word = trimString(text);
    if (word.size() == 1) {
        const char c = word[0];
        if (c == 't' || c == '1' || c == 'y') return report(success, true, true);
        if (c == 'f' || c == '0' || c == 'n') return report(success, true, false);
        return report(success, false, false);
    }
    for (const char* yes : {"true", "on", "yes"})
        if (compareStringsIgnoreCase(word, yes) == 0) return report(success, true, true);
    for (const char* no : {"false", "off", "no"})
        if (compareStringsIgnoreCase(word, no) == 0) return report(success, true, false);
    return report(success, false, false);
}

int OVUtilities::parseInteger(const char* text, bool* success) {
    if (text == nullptr) return report(success, false, 0);
    const std::string digits = trimString(text);
    if (!onlyOf(digits, "0123456789-")) return report(success, false, 0);
    // The value goes through a float, as it always has: large magnitudes come
    // back as the nearest float. Out-of-range text saturates instead of
    // overflowing, and the float is clamped into int before converting.
    const long long wide = std::strtoll(digits.c_str(), nullptr, 10);
    const float rounded = static_cast<float>(wide);
    if (rounded >= 2147483648.0f) return report(success, true, 2147483647);
    if (rounded < -2147483648.0f) return report(success, true, static_cast<int>(-2147483647 - 1));
    return report(success, true, static_cast<int>(rounded));
}

double OVUtilities::parseDouble(const char* text, bool* success) {
    if (text == nullptr) return report(success, false, 0.0);
    const std::string number = trimString(text);
    if (!onlyOf(number, "0123456789-.")) return report(success, false, 0.0);
    return report(success, true, std::strtod(number.c_str(), nullptr));
}

float OVUtilities::parseFloat(const char* text, bool* success) {
    return static_cast<float>(parseDouble(text, success));
}
