// Comma grouping and unit abbreviations for chip and money amounts.
#include "platform/GWNumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace GWHelperFunctions {
namespace {

struct Unit {
    long long threshold;
    char letter;
    int cut;  // characters of ",ddd" groups dropped from the grouped text
};

constexpr Unit UNITS[] = {
    {1000000000000000LL, 'Q', 20}, {1000000000000LL, 'T', 16}, {1000000000LL, 'B', 12},
    {1000000LL, 'M', 8},           {1000LL, 'K', 4},
};

// The digits of the magnitude grouped by threes from the right, sign in front.
std::string grouped(long long value) {
    // Unsigned magnitude, so the most negative value has one too.
    const unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string text = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma wherever a multiple of three digits is left.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

std::string abbreviated(long long value) {
    std::string text = grouped(value);
    for (const Unit& unit : UNITS) {
        if (value < unit.threshold) continue;
        const size_t comma = text.size() - static_cast<size_t>(unit.cut);
        const char dropped = text[comma + 1];
        text.resize(comma);
        if (dropped != '0') {
            text += '.';
            text += dropped;
        }
        text += unit.letter;
        break;
    }
    return text;
}

// The integer part toward zero, saturated to the 64-bit range.
long long integerPart(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (std::isnan(value)) return 0;
    if (value >= limit) return std::numeric_limits<long long>::max();
    if (value < -limit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(value);
}

std::string decimal(double value, unsigned int decimals) {
    const long long integer = integerPart(value);
    if (decimals == 0) return grouped(integer);
    // Between -1 and 0 the integer part carries no sign, but the digits still
    // belong to a negative amount.
    std::string text = value < 0 && integer == 0 ? "-" : "";
    text += grouped(integer);
    text += '.';
    // Digit p is (x * 10^p - int(x) * 10^p) mod 10, cut off, in doubles so that
    // no step overflows; digits past the buffer would be cut anyway.
    const double whole = std::isfinite(value) ? std::trunc(value) : 0.0;
    const double x = std::isfinite(value) ? value : 0.0;
    const unsigned int shown = decimals < NUMBER_BUFFER_SIZE ? decimals : NUMBER_BUFFER_SIZE;
    double scale = 1.0;
    for (unsigned int p = 1; p <= shown; ++p) {
        scale *= 10.0;
        const double scaled = std::trunc(x * scale - whole * scale);
        const int digit = std::isfinite(scaled) ? static_cast<int>(std::fabs(std::fmod(scaled, 10.0))) : 0;
        text += static_cast<char>('0' + digit);
    }
    return text;
}

std::string withDollar(const std::string& amount) {
    std::string text = "$";
    text += amount;
    return text;
}

// Copies text into a caller's buffer of NUMBER_BUFFER_SIZE bytes, cutting it to fit.
void store(const std::string& text, char* buffer) {
    const size_t length = text.size() < NUMBER_BUFFER_SIZE ? text.size() : NUMBER_BUFFER_SIZE - 1;
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

}  // namespace

void makeNumberString(long long value, char* buffer) { store(grouped(value), buffer); }
void makeNumberStringAbbr(long long value, char* buffer) { store(abbreviated(value), buffer); }
void makeDecimalString(double value, unsigned int decimals, char* buffer) { store(decimal(value, decimals), buffer); }
void makeMoneyString(long long value, char* buffer) { store(withDollar(grouped(value)), buffer); }
void makeMoneyStringAbbr(long long value, char* buffer) { store(withDollar(abbreviated(value)), buffer); }
void makeMoneyStringWithCents(double value, char* buffer) { store(withDollar(decimal(value, 2)), buffer); }

}  // namespace GWHelperFunctions
