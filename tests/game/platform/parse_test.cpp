/*
 * Runs the OVUtilities text parsers over tables of inputs. A parser returns its value and reports
 * through a bool pointer whether the text was valid, because 0 and false are also legitimate
 * results. The cases therefore check the pair together, with blanks around the text, empty text
 * and null among the inputs.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/OVUtilities.h"

namespace {

TEST(OVUtilitiesParse, Booleans) {
    struct Case {
        const char* text;
        bool value, success;
    };
    // Words such as "ON" and "FALSE" pass in capitals, but the single letter "T" fails where "t"
    // passes.
    const Case cases[] = {
        {" Yes ", true, true},   {"ON", true, true},      {"true", true, true}, {"t", true, true},
        {"1", true, true},       {"y", true, true},       {"no", false, true},  {"Off", false, true},
        {"FALSE", false, true},  {"f", false, true},      {"0", false, true},   {"n", false, true},
        {"T", false, false},     {"maybe", false, false}, {"", false, false},   {" \r\n", false, false},
        {nullptr, false, false},
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a parser that leaves it unwritten fails
        // the check below.
        bool success = !c.success;
        EXPECT_EQ(OVUtilities::parseBoolean(c.text, &success), c.value) << (c.text ? c.text : "null");
        EXPECT_EQ(success, c.success) << (c.text ? c.text : "null");
    }
}

TEST(OVUtilitiesParse, Integers) {
    struct Case {
        const char* text;
        int value;
        bool success;
    };
    // One stray character rejects the whole text: "12a" gives 0, not 12. As a float 2147483647
    // rounds to 2147483648, one above INT_MAX, so that case depends on saturation too.
    const Case cases[] = {
        {"-7", -7, true},
        {" 42\r\n", 42, true},
        {"12a", 0, false},
        {"1.5", 0, false},
        {"", 0, false},
        // Through a float: above 2^24 the nearest float comes back.
        {"16777217", 16777216, true},
        // Out of range saturates instead of overflowing.
        {"99999999999999999999", INT_MAX, true},
        {"-99999999999999999999", INT_MIN, true},
        {"2147483647", INT_MAX, true},
    };
    for (const Case& c : cases) {
        bool success = !c.success;
        EXPECT_EQ(OVUtilities::parseInteger(c.text, &success), c.value) << c.text;
        EXPECT_EQ(success, c.success) << c.text;
    }
}

TEST(OVUtilitiesParse, FloatsAndDoubles) {
    bool success = false;
    EXPECT_DOUBLE_EQ(OVUtilities::parseDouble(" -2.25 ", &success), -2.25);
    EXPECT_TRUE(success);
    EXPECT_FLOAT_EQ(OVUtilities::parseFloat("0.5", &success), 0.5f);
    EXPECT_TRUE(success);
    // Exponent notation counts as invalid, so the result is 0 and the flag is cleared.
    EXPECT_EQ(OVUtilities::parseDouble("1e5", &success), 0.0);
    EXPECT_FALSE(success);
    EXPECT_EQ(OVUtilities::parseFloat(nullptr, &success), 0.0f);
    EXPECT_FALSE(success);
}

}  // namespace
