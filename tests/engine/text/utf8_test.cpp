/*
 * Runs byte strings through the UTF-8 decoder and compares the code points, covering valid text
 * and each kind of malformed input listed.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesValidAndReplacesMalformedSequences) {
    // A bad sequence can cost a single U+FFFD: ED A0 80 gives one, not three. A truncated one
    // leaves the next character alone, so the z survives.
    const Utf8Case cases[] = {
        {"ascii", "Deal", U"Deal"},
        {"two, three and four bytes", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1", U"\u00E9\u20AC\U0001F0A1"},
        {"line feed kept", "a\nb", U"a\nb"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a\uFFFDb"},
        {"truncated at end", "a\xE2\x82", U"a\uFFFD"},
        {"truncated before ascii", "\xE2\x82z", U"\uFFFDz"},
        {"overlong", "\xC0\xAF\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(engine::decodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
