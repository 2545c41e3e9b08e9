/*
 * Checks the OVUtilities string helpers and a few float helpers. Most tests are tables of input
 * and expected output that pin down edge cases: null, empty text, limits of integer types and
 * out-of-range indexes. Helpers that return a char array hand over ownership, so those results go
 * into a unique_ptr, while the std::string forms need no such care.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "platform/OVUtilities.h"

namespace {

TEST(OVUtilitiesText, DecimalWidthsCountTheSign) {
    EXPECT_EQ(OVUtilities::intLength(0), 1);
    EXPECT_EQ(OVUtilities::intLength(9), 1);
    EXPECT_EQ(OVUtilities::intLength(10), 2);
    // The sign takes a place: "-10" is three characters wide.
    EXPECT_EQ(OVUtilities::intLength(-10), 3);
    EXPECT_EQ(OVUtilities::byteLength(static_cast<char>(-128)), 4);
    EXPECT_EQ(OVUtilities::unsignedByteLength(255), 3);
    EXPECT_EQ(OVUtilities::shortLength(SHRT_MIN), 6);
    // -1 converts to the unsigned value 4294967295, which has ten digits.
    EXPECT_EQ(OVUtilities::unsignedIntLength(-1), 10);
    // LLONG_MIN has 19 digits and a sign, ULLONG_MAX has 20 digits and none, so both are 20 wide.
    EXPECT_EQ(OVUtilities::longLongLength(LLONG_MIN), 20);
    EXPECT_EQ(OVUtilities::unsignedLongLongLength(ULLONG_MAX), 20);
}

TEST(OVUtilitiesText, TrimmingHonoursItsFlags) {
    struct Case {
        const char* text;
        bool blanks, lineBreaks;
        const char* expected;
    };
    // Trimming stops at the first character its flags do not cover. With blanks alone, "\r\n a \n"
    // stays whole because line breaks are outermost; with line breaks alone, the spaces inside
    // them survive.
    const Case cases[] = {
        {" \t a b \r\n", true, true, "a b"}, {"\r\n a \n", true, false, "\r\n a \n"},
        {"\r\n a \n", false, true, " a "},   {" \n a \t", false, false, " \n a \t"},
        {" \t\r\n", true, true, ""},         {"", true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVUtilities::trimString(c.text, c.blanks, c.lineBreaks), c.expected);

    std::unique_ptr<char[]> trimmed(OVUtilities::trimCopyString("  \tname \t"));
    EXPECT_STREQ(trimmed.get(), "name");
    // Text made up of blanks still yields an allocated empty string that must be freed; null is
    // returned for null input.
    std::unique_ptr<char[]> empty(OVUtilities::trimCopyString("   "));
    EXPECT_STREQ(empty.get(), "");
    EXPECT_EQ(OVUtilities::trimCopyString(nullptr), nullptr);
}

TEST(OVUtilitiesText, ComparisonOrdersNullFirstAndCanIgnoreCase) {
    EXPECT_EQ(OVUtilities::compareStrings(nullptr, nullptr, true), 0);
    EXPECT_EQ(OVUtilities::compareStrings(nullptr, "a", true), -1);
    EXPECT_EQ(OVUtilities::compareStrings("a", nullptr, true), 1);
    // The third argument set to true makes case count, so these two differ here and match in the
    // next check.
    EXPECT_NE(OVUtilities::compareStrings("Lucky Wheel", "lucky wheel", true), 0);
    EXPECT_EQ(OVUtilities::compareStringsIgnoreCase(std::string("Lucky Wheel"), "lucky WHEEL"), 0);
    // With case counted, 'B' (66) would sort before 'a' (97) and the result would be the other way
    // round.
    EXPECT_LT(OVUtilities::compareStringsIgnoreCase("apple", std::string("Banana")), 0);
}

TEST(OVUtilitiesText, SearchesAndSubstrings) {
    EXPECT_EQ(OVUtilities::firstIndexOf("a/b/c", '/'), 1);
    EXPECT_EQ(OVUtilities::lastIndexOf("a/b/c", '/'), 3);
    EXPECT_EQ(OVUtilities::firstIndexOf("abc", '/'), -1);
    EXPECT_EQ(OVUtilities::lastIndexOf(nullptr, '/'), -1);
    // The numbers are a start and an exclusive end, both pulled into the text: -3 becomes 0 and
    // 100 becomes 8. An end before the start gives an empty string.
    EXPECT_EQ(OVUtilities::substring("baccarat", -3, 3), "bac");
    EXPECT_EQ(OVUtilities::substring("baccarat", 5, 100), "rat");
    EXPECT_EQ(OVUtilities::substring("baccarat", 4, 2), "");
    // The marker must be the first thing after leading blanks. An empty marker matches nothing.
    EXPECT_TRUE(OVUtilities::isComment("  \t// note"));
    EXPECT_TRUE(OVUtilities::isComment(std::string(" # x"), std::string("#")));
    EXPECT_FALSE(OVUtilities::isComment("a // b"));
    EXPECT_FALSE(OVUtilities::isComment("// x", ""));
    EXPECT_FALSE(OVUtilities::isComment(nullptr, "//"));
}

TEST(OVUtilitiesText, VariableLinesSplitAtTheFirstSeparator) {
    struct Case {
        const char* line;
        const char* id;
        const char* value;
    };
    // Either '=' or ':' separates, whichever comes first: "a:b=c" splits at the colon and keeps
    // "b=c" as its value. Both parts are trimmed, and a line without a separator gives two empty
    // strings.
    const Case cases[] = {
        {"speed = 3", "speed", "3"}, {"a:b=c", "a", "b=c"},
        {"a = b = c", "a", "b = c"}, {"\t key: value \r\n", "key", "value"},
        {"no separator", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OVUtilities::getVariableID(c.line), c.id) << c.line;
        EXPECT_EQ(OVUtilities::getVariableValue(c.line), c.value) << c.line;
    }
}

TEST(OVUtilitiesText, FullPathsJoinWithOneSeparator) {
    struct Case {
        const char* directory;
        const char* file;
        const char* expected;
    };
    // Blanks around the directory go first. A slash or backslash at its end is kept and no second
    // one is added. "." alone is dropped, while "./" stays, and an empty file name leaves the
    // directory without a trailing separator.
    const Case cases[] = {
        {"sounds", "a.wav", "sounds/a.wav"},
        {"sounds/", "a.wav", "sounds/a.wav"},
        {"sounds\\", "a.wav", "sounds\\a.wav"},
        {".", "a.wav", "a.wav"},
        {"", "a.wav", "a.wav"},
        {" sounds ", "", "sounds"},
        {" ./ ", "a.wav", "./a.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVUtilities::generateFullPath(c.directory, c.file), c.expected);
}

TEST(OVUtilitiesText, CopiesNeverWritePastTheDestination) {
    char destination[8];
    // Filled with 'x' so that the terminator has to come from copyString.
    std::memset(destination, 'x', sizeof destination);
    EXPECT_TRUE(OVUtilities::copyString(destination, 8, "1234567"));
    EXPECT_STREQ(destination, "1234567");
    // Size 4 leaves room for "too" and the terminator. The shortened copy is still usable, and
    // false reports the cut.
    EXPECT_FALSE(OVUtilities::copyString(destination, 4, "too long"));
    EXPECT_STREQ(destination, "too");
    EXPECT_EQ(destination[4], '5');  // untouched beyond the given size
    EXPECT_FALSE(OVUtilities::copyString(destination, 0, "a"));
    EXPECT_FALSE(OVUtilities::copyString(nullptr, 8, "a"));
    EXPECT_FALSE(OVUtilities::copyString(destination, 8, nullptr));
    std::unique_ptr<char[]> copy(OVUtilities::copyString("abc"));
    EXPECT_STREQ(copy.get(), "abc");
    EXPECT_EQ(OVUtilities::copyString(nullptr), nullptr);
}

TEST(OVUtilitiesText, NumberTextsAndDistances) {
    EXPECT_STREQ(OVUtilities::toString(-42), "-42");
    EXPECT_STREQ(OVUtilities::toString(1.5), "1.500000");
    // This number prints as a sign, 309 digits and six decimals, 317 characters in all. Finding
    // the decimals shows that the text was not cut short.
    EXPECT_NE(std::strstr(OVUtilities::toString(-1.7e308), ".000000"), nullptr);
    EXPECT_EQ(OVUtilities::makeDistanceString(0), "0 m");
    EXPECT_EQ(OVUtilities::makeDistanceString(-5), "0 m");
    EXPECT_EQ(OVUtilities::makeDistanceString(999.4), "999 m");
    // 1234.5 m is 1.2345 km, shown with two decimals; negative distances count as 0.
    EXPECT_EQ(OVUtilities::makeDistanceString(1234.5), "1.23 km");
}

TEST(OVUtilitiesMath, FloatHelpers) {
    EXPECT_EQ(OVUtilities::clamp(5, 0, 3), 3);
    EXPECT_EQ(OVUtilities::clamp(-1, 0, 3), 0);
    EXPECT_EQ(OVUtilities::lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(OVUtilities::lerp(2, 4, 1), 4);
    EXPECT_EQ(OVUtilities::normalize(5, 0, 10), 0.5f);
    // The distance is the absolute difference, 3 - (-1) = 4.
    EXPECT_EQ(OVUtilities::distance(3, -1), 4);
    EXPECT_NEAR(OVUtilities::radiansToDegrees(OVUtilities::PI), 180.0f, 1e-4);
}

}  // namespace
