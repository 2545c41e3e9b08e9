/*
 * Checks how numbers are turned into text: full digits with commas, the short form with a letter,
 * money, and decimals. The formatters write into a buffer supplied by the caller, so the tests
 * fill it with a marker character first wherever a missing end or an overrun should show. Digits
 * that do not fit the form are cut off, never rounded.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "platform/GWNumberFormat.h"

namespace {

using Formatter = void (*)(long long, char*);

struct FormatCase {
    Formatter format;
    long long value;
    const char* expected;
};

// The buffer starts full of x, so a formatter that forgets the terminating zero returns visible
// rubbish instead of passing by luck.
std::string run(Formatter format, long long value) {
    char buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    std::memset(buffer, 'x', sizeof buffer);
    format(value, buffer);
    return buffer;
}

TEST(NumberFormat, FullAbbreviatedAndMoneyForms) {
    using namespace GWHelperFunctions;
    // The short form keeps one decimal and drops it when it is zero: 1999 gives 1.9K, 1050 gives
    // 1K, and 999999 stays 999.9K. Negative values keep all their digits. LLONG_MIN is listed
    // because its positive counterpart does not fit 64 bits, so simply negating it would overflow.
    const FormatCase cases[] = {
        {makeNumberString, 0, "0"},
        {makeNumberString, 100, "100"},
        {makeNumberString, 999, "999"},
        {makeNumberString, 1000, "1,000"},
        {makeNumberString, 100000, "100,000"},
        {makeNumberString, 1000000, "1,000,000"},
        {makeNumberString, 1234567, "1,234,567"},
        {makeNumberString, LLONG_MAX, "9,223,372,036,854,775,807"},
        {makeNumberString, -100, "-100"},
        {makeNumberString, -1234, "-1,234"},
        {makeNumberString, -123456, "-123,456"},
        {makeNumberString, LLONG_MIN, "-9,223,372,036,854,775,808"},
        {makeNumberStringAbbr, 999, "999"},
        {makeNumberStringAbbr, 1000, "1K"},
        {makeNumberStringAbbr, 1050, "1K"},
        {makeNumberStringAbbr, 1500, "1.5K"},
        {makeNumberStringAbbr, 1999, "1.9K"},
        {makeNumberStringAbbr, 12345, "12.3K"},
        {makeNumberStringAbbr, 999999, "999.9K"},
        {makeNumberStringAbbr, 1099999, "1M"},
        {makeNumberStringAbbr, 2000000, "2M"},
        {makeNumberStringAbbr, 1000000000, "1B"},
        {makeNumberStringAbbr, 1500000000000, "1.5T"},
        {makeNumberStringAbbr, 1000000000000000, "1Q"},
        {makeNumberStringAbbr, 1234567890123456789, "1,234.5Q"},
        {makeNumberStringAbbr, -5000, "-5,000"},
        {makeMoneyString, 1234, "$1,234"},
        {makeMoneyStringAbbr, 2500000, "$2.5M"},
        {makeMoneyStringAbbr, LLONG_MAX, "$9,223.3Q"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(run(c.format, c.value), c.expected) << c.value;
}

TEST(NumberFormat, DecimalDigitsAreCutNotRounded) {
    struct Case {
        double value;
        unsigned decimals;
        const char* expected;
    };
    // Cutting goes towards zero, so -2.75 becomes -2.7. The sign needs care when the integer part
    // is zero: -0.5 keeps it with two decimals but becomes a plain 0 with none.
    const Case cases[] = {
        {1234.5678, 2, "1,234.56"},
        {1234.5678, 0, "1,234"},
        {0.999, 2, "0.99"},
        {-2.75, 1, "-2.7"},
        {-0.5, 2, "-0.50"},
        {-0.5, 0, "0"},
        {12.5, 3, "12.500"},
        // Beyond the 64-bit range the integer part saturates instead of overflowing.
        {1e300, 2, "9,223,372,036,854,775,807.00"},
        {-1e300, 0, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        char buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE];
        GWHelperFunctions::makeDecimalString(c.value, c.decimals, buffer);
        EXPECT_STREQ(buffer, c.expected) << c.value;
    }
    char money[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    // Rounding would have given $2,000.00 here.
    GWHelperFunctions::makeMoneyStringWithCents(1999.999, money);
    EXPECT_STREQ(money, "$1,999.99");
}

TEST(NumberFormat, LongTextsStayInsideTheBuffer) {
    // The eight extra bytes catch writes past the size the formatter may use.
    char buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE + 8];
    std::memset(buffer, 'x', sizeof buffer);
    // In full this takes 37 characters: 26 for the signed integer part, the point and ten
    // decimals. The text must be cut to leave room for the terminating zero.
    GWHelperFunctions::makeDecimalString(-1e300, 10, buffer);
    EXPECT_EQ(std::strlen(buffer), GWHelperFunctions::NUMBER_BUFFER_SIZE - 1u);
    // The first byte past the allowed size must still hold its marker.
    EXPECT_EQ(buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE], 'x');
}

}  // namespace
