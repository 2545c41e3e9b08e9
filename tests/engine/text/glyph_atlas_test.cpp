/*
 * Opens real fonts from fixed system paths and checks how they measure, fall back and draw into a
 * shared atlas, then checks the packer that places rectangles in a growing area. Many expected
 * sizes are relations between two results, such as a 40-pixel face against a 20-pixel one, so they
 * do not hang on exact outlines. The atlas test requests glyphs first, then holds the returned
 * rectangles against the coverage image and the revision counter. Fallback settings are shared
 * static state, so the test that sets them also clears them.
 */
#include "engine/text/AtlasPacker.h"
#include "engine/text/FontFallbacks.h"
#include "engine/text/GlyphAtlas.h"

#include <gtest/gtest.h>

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontFace, OpensOnlyRealFontFiles) {
    EXPECT_EQ(engine::FontFace::open("/no/such/font.ttf", 20), nullptr);
    EXPECT_EQ(engine::FontFace::open("/etc/hostname", 20), nullptr);
    EXPECT_EQ(engine::FontFace::open("", 20), nullptr);
    EXPECT_NE(engine::FontFace::open(kSans, 20), nullptr);
}

TEST(FontFace, MetricsScaleWithPixelSize) {
    auto small = engine::FontFace::open(kSans, 20);
    auto large = engine::FontFace::open(kSans, 40);
    ASSERT_TRUE(small && large);
    EXPECT_GT(small->advance(U'W'), small->advance(U'i'));
    EXPECT_NEAR(large->advance(U'W'), 2 * small->advance(U'W'), 0.05);
    EXPECT_FLOAT_EQ(large->lineHeight(), 2 * small->lineHeight());
    EXPECT_GT(small->ascender(), small->descender());
    // A code point the face lacks falls back to '?', so it still takes room.
    EXPECT_FLOAT_EQ(small->advance(U'\U0010FFFD'), small->advance(U'?'));
}

// A face opened after its fallbacks are set draws what it lacks from the first fallback that has it;
// what it has stays its own.
TEST(FontFace, MissingGlyphsComeFromTheFallbackFonts) {
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    constexpr char32_t han = U'\u5E84';  // zhuang, the banker
    auto alone = engine::FontFace::open(kSans, 24);
    ASSERT_NE(alone, nullptr);
    EXPECT_FALSE(alone->hasGlyph(han));
    EXPECT_TRUE(alone->hasGlyph(U'A'));

    // The fallbacks must be set before open() and may be cleared right after it: the face keeps
    // what it was opened with, since the checks on it run after clear().
    engine::FontFallbacks::set("/elsewhere/DejaVuSans.ttf", {"/no/such/font.otf", cjk});
    auto chained = engine::FontFace::open(kSans, 24);
    engine::FontFallbacks::clear();
    ASSERT_NE(chained, nullptr);
    EXPECT_TRUE(chained->hasGlyph(han)) << "matched by file name; a missing fallback is skipped";
    EXPECT_NEAR(chained->advance(han), 24, 0.5) << "a Han glyph is one em wide";
    EXPECT_FLOAT_EQ(chained->advance(U'A'), alone->advance(U'A'));
    EXPECT_FLOAT_EQ(chained->kerning(U'A', han), 0);
    engine::GlyphBitmap bitmap;
    ASSERT_TRUE(chained->rasterise(han, 0, bitmap));
    EXPECT_GT(bitmap.width, 10);
    engine::GlyphBitmap question;
    ASSERT_TRUE(alone->rasterise(U'?', 0, question));
    // Comparing the pixels rules out a '?' drawn in place of the Han glyph, which a width check
    // alone could let through.
    EXPECT_NE(bitmap.coverage, question.coverage);
    EXPECT_FALSE(chained->hasGlyph(U'\U0010FFFD')) << "nothing has it: the font's own '?' stands in";

    engine::FontFallbacks::setDefault({cjk});
    EXPECT_EQ(engine::FontFallbacks::forFont("Any.ttf"), std::vector<std::string>{cjk});
    engine::FontFallbacks::clear();
    EXPECT_TRUE(engine::FontFallbacks::forFont("Any.ttf").empty());
}

// Does any pixel of the glyph's rectangle carry coverage?
bool inked(const engine::GlyphAtlas& atlas, const engine::AtlasGlyph& g) {
    // Coverage holds one entry per pixel, row after row: in an atlas 64 wide, pixel (3, 2) is
    // entry 2 * 64 + 3 = 131. A glyph with no area skips the loops and counts as not inked.
    for (int y = g.y; y < g.y + g.height; ++y)
        for (int x = g.x; x < g.x + g.width; ++x)
            if (atlas.coverage()[static_cast<std::size_t>(y * atlas.width() + x)] != 0) return true;
    return false;
}

TEST(GlyphAtlas, PacksVariantsWithoutOverlap) {
    engine::GlyphAtlas* atlas = engine::GlyphAtlas::shared(kSans, 32, 3);
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(engine::GlyphAtlas::shared(kSans, 32, 3), atlas);
    EXPECT_EQ(engine::GlyphAtlas::shared("/no/such/font.ttf", 32, 3), nullptr);

    const auto before = atlas->revision();
    // The entries are copied by value, so the comparisons below do not depend on what later
    // glyph() calls do to the atlas.
    const engine::AtlasGlyph fill = *atlas->glyph(U'A', engine::GlyphVariant::Fill);
    const engine::AtlasGlyph ring = *atlas->glyph(U'A', engine::GlyphVariant::Outline);
    const engine::AtlasGlyph soft = *atlas->glyph(U'A', engine::GlyphVariant::Fill, 4);
    const engine::AtlasGlyph blank = *atlas->glyph(U' ', engine::GlyphVariant::Fill);
    EXPECT_NE(atlas->revision(), before);

    EXPECT_TRUE(inked(*atlas, fill));
    EXPECT_TRUE(inked(*atlas, ring));
    // An outline of 3 adds 3 pixels on both sides, 6 in width, and moves the left edge out by 3;
    // the tolerance absorbs rounding at anti-aliased edges.
    EXPECT_NEAR(ring.width, fill.width + 2 * 3, 2);
    EXPECT_NEAR(ring.left, fill.left - 3, 1);
    EXPECT_EQ(soft.width, fill.width + 2 * 4);
    EXPECT_EQ(soft.top, fill.top + 4);
    EXPECT_EQ(blank.width * blank.height, 0);

    const engine::AtlasGlyph* rects[] = {&fill, &ring, &soft};
    for (const auto* a : rects) {
        for (const auto* b : rects) {
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis, so 0..10 and 10..20 may touch. The blank is left out because it has no area.
            const bool apart = a == b || a->x + a->width <= b->x || b->x + b->width <= a->x ||
                               a->y + a->height <= b->y || b->y + b->height <= a->y;
            EXPECT_TRUE(apart);
        }
    }
    // Cached: the same entry comes back and nothing is drawn again.
    const auto settled = atlas->revision();
    EXPECT_EQ(atlas->glyph(U'A', engine::GlyphVariant::Fill)->x, fill.x);
    EXPECT_EQ(atlas->revision(), settled);
}

TEST(GlyphAtlas, WithoutOutlineTheOutlineVariantIsTheFill) {
    engine::GlyphAtlas* atlas = engine::GlyphAtlas::shared(kSans, 24, -1);
    ASSERT_NE(atlas, nullptr);
    // The pointers are compared, so both variants must share one cache entry, not merely look
    // alike.
    EXPECT_EQ(atlas->glyph(U'g', engine::GlyphVariant::Outline), atlas->glyph(U'g', engine::GlyphVariant::Fill));
}

TEST(AtlasPacker, GrowsInHeightAndRefusesWhatCannotFit) {
    engine::AtlasPacker packer(64, 16, 64);
    int x = -1, y = -1;
    EXPECT_FALSE(packer.insert(65, 1, x, y));
    EXPECT_FALSE(packer.insert(1, 65, x, y));
    ASSERT_TRUE(packer.insert(40, 10, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_TRUE(packer.insert(40, 20, x, y));  // no room on the shelf: a new one below, height doubles
    EXPECT_EQ(y, 10);
    EXPECT_EQ(packer.height(), 32);
    ASSERT_TRUE(packer.insert(24, 5, x, y));
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 10);
    // The shelves so far end at 10 + 20 = 30, and 30 + 34 = 64 just reaches the height limit. The
    // next insert fails although the first shelf still has a free strip from x 40 to 64: closed
    // shelves are not filled again.
    ASSERT_TRUE(packer.insert(64, 34, x, y));
    EXPECT_EQ(packer.height(), 64);
    EXPECT_FALSE(packer.insert(1, 1, x, y));
}

}  // namespace
