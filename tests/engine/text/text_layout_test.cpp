#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::TextHAlign;
using engine::TextLayoutOptions;
using engine::TextVAlign;

// Every glyph 10 wide, "AV" kerned by -2, ascender 8, lines 12 apart: numbers can be checked by hand.
class GridMetrics : public engine::TextMetrics {
public:
    float advance(char32_t) override { return 10; }
    float kerning(char32_t l, char32_t r) override { return l == U'A' && r == U'V' ? -2.0f : 0.0f; }
    float ascender() const override { return 8; }
    float lineHeight() const override { return 12; }
};

struct Probe {
    // An index into the result's glyph list, which leaves blanks out: in "ab cd ef" glyph 4 is
    // 'e', not the second blank.
    std::size_t glyph;
    float x;
    float baseline;
};

struct LayoutCase {
    const char* name;
    std::u32string text;
    TextLayoutOptions options;
    float width;
    float height;
    int lines;
    std::optional<Probe> probe;
};

// A height of 0 leaves that side to the text: box(55, 0) around two lines gives 24. A width that
// is set becomes the result's width even if the lines are shorter.
TextLayoutOptions box(float w, float h, TextHAlign ha = TextHAlign::Left, TextVAlign va = TextVAlign::Top) {
    TextLayoutOptions o;
    o.boxWidth = w;
    o.boxHeight = h;
    o.hAlign = ha;
    o.vAlign = va;
    return o;
}

// Takes a pointer to member so that a table row can change one float option and keep the defaults
// for the rest.
TextLayoutOptions with(float TextLayoutOptions::*field, float value) {
    TextLayoutOptions o;
    o.*field = value;
    return o;
}

TEST(TextLayout, SizesLinesAndPlacesGlyphs) {
    // Centring "ab" in 100 x 50 gives x (100 - 20) / 2 = 40 and baseline (50 - 12) / 2 + 4 = 23.
    // Extra kerning applies between glyphs only: 4 * 10 - 3 * 3 = 31. In the punctuation row two
    // glyphs fit a line, but the full stop may not start one, so the glyph before it moves down
    // too, leaving lines of 1, 2 and 2.
    const LayoutCase cases[] = {
        {"one line fits its text", U"abc", {}, 30, 12, 1, Probe{2, 20, 4}},
        {"empty text has no size", U"", {}, 0, 0, 0, std::nullopt},
        {"trailing blank counts", U"ab ", {}, 30, 12, 1, std::nullopt},
        {"line feeds", U"ab\ncde", {}, 30, 24, 2, Probe{2, 0, 4}},
        {"lone line feed gives two empty lines", U"\n", {}, 0, 24, 2, std::nullopt},
        {"wraps at the last blank that fits", U"ab cd ef", box(55, 0), 55, 24, 2, Probe{4, 0, 4}},
        {"blank run at a wrap is dropped", U"ab    cd", box(35, 0), 35, 24, 2, Probe{2, 0, 4}},
        {"word wider than the box breaks", U"abcdef", box(25, 0), 25, 36, 3, Probe{5, 10, 4}},
        {"ideographs break between any two", U"ab \u4F60\u597D\u4E16\u754C", box(55, 0), 55, 24, 2, Probe{4, 0, 4}},
        {"closing punctuation stays on its line", U"\u4F60\u597D\u3002\u518D\u89C1", box(25, 0), 25, 36, 3,
         Probe{2, 10, 16}},
        {"centre, centre", U"ab", box(100, 50, TextHAlign::Center, TextVAlign::Center), 100, 50, 1, Probe{0, 40, 23}},
        {"right, bottom", U"ab", box(100, 50, TextHAlign::Right, TextVAlign::Bottom), 100, 50, 1, Probe{1, 90, 4}},
        {"centred lines of different widths", U"abcd\nab", box(60, 0, TextHAlign::Center), 60, 24, 2, Probe{4, 20, 4}},
        {"negative extra kerning", U"abcd", with(&TextLayoutOptions::additionalKerning, -3), 31, 12, 1,
         Probe{3, 21, 4}},
        {"font kerning", U"AV", {}, 18, 12, 1, Probe{1, 8, 4}},
        {"padding on every side", U"ab", with(&TextLayoutOptions::padding, 2), 24, 16, 1, Probe{0, 2, 6}},
        {"max line width fits the widest line", U"abcdef", with(&TextLayoutOptions::maxLineWidth, 25), 20, 36, 3,
         std::nullopt},
    };
    GridMetrics metrics;
    for (const LayoutCase& c : cases) {
        const engine::TextLayoutResult r = engine::layoutText(c.text, metrics, c.options);
        EXPECT_FLOAT_EQ(r.width, c.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.height) << c.name;
        EXPECT_EQ(r.lineCount, c.lines) << c.name;
        if (!c.probe) continue;
        // An assertion rather than an expectation, because the lines below index the list and must
        // not run past its end.
        ASSERT_LT(c.probe->glyph, r.glyphs.size()) << c.name;
        EXPECT_FLOAT_EQ(r.glyphs[c.probe->glyph].x, c.probe->x) << c.name;
        EXPECT_FLOAT_EQ(r.glyphs[c.probe->glyph].baseline, c.probe->baseline) << c.name;
    }
}

TEST(TextLayout, BlanksAreNotListedAsGlyphs) {
    GridMetrics metrics;
    // The blank still takes its 10 points, so 'b' stands at 20 although it is the second glyph
    // listed.
    const engine::TextLayoutResult r = engine::layoutText(U"a b\nc", metrics, {});
    ASSERT_EQ(r.glyphs.size(), 3u);
    EXPECT_EQ(r.glyphs[1].codePoint, U'b');
    EXPECT_FLOAT_EQ(r.glyphs[1].x, 20);
}

}  // namespace
