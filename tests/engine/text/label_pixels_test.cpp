// Labels on real GL: the outline rings the glyph in its own colour and the
// shadow lies at its offset, read back from one row of the drawn frame.
#include "engine/gl/OffscreenFixture.h"

#include "engine/render/Texture2D.h"
#include "engine/text/AtlasTexture.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Label;

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Runs of pixels of one of the known colours along a row or a column; anti-aliased pixels between
// runs are skipped.
struct ColourRun {
    char colour;  // 'k' black, 'w' white, 'r' red, 'b' blue
    int first, last;
};

class LabelPixels : public OffscreenFixture {
protected:
    std::vector<ColourRun> runsAlong(bool row, int at) const {
        const std::pair<char, Color4B> known[] = {{'k', kBlack}, {'w', kWhite}, {'r', kRed}, {'b', kBlue}};
        std::vector<ColourRun> runs;
        for (int x = 0; x < kSize; ++x) {
            const Color4B c = row ? pixel(x, at) : pixel(at, x);
            for (const auto& [name, colour] : known) {
                if (!near(c, colour, 40)) continue;
                if (!runs.empty() && runs.back().colour == name && runs.back().last == x - 1)
                    runs.back().last = x;
                else
                    runs.push_back({name, x, x});
            }
        }
        return runs;
    }
    static std::string pattern(const std::vector<ColourRun>& runs) {
        std::string out;
        for (const ColourRun& r : runs)
            out += r.colour;
        return out;
    }
    Label* centredI() {
        Label* label = Label::create("I", kSans, 40);
        label->setPosition(kSize / 2.0f, kSize / 2.0f);
        scene_->addChild(label);
        return label;
    }
};

TEST_F(LabelPixels, OutlineRingsTheGlyphInItsColour) {
    centredI()->enableOutline(kRed, 3);
    drawFrame();
    const std::vector<ColourRun> runs = runsAlong(true, kSize / 2);
    ASSERT_EQ(pattern(runs), "krwrk");
    const ColourRun& left = runs[1];
    const ColourRun& right = runs[3];
    EXPECT_NEAR(left.last - left.first + 1, 3, 1);
    EXPECT_NEAR(right.last - right.first + 1, 3, 1);
}

TEST_F(LabelPixels, ShadowLiesAtItsOffsetBehindTheText) {
    Label* label = centredI();
    drawFrame();
    const std::vector<ColourRun> plain = runsAlong(true, kSize / 2);
    ASSERT_EQ(pattern(plain), "kwk");
    const ColourRun stem = plain[1];
    const int middle = (stem.first + stem.last) / 2;
    const std::vector<ColourRun> plainColumn = runsAlong(false, middle);
    ASSERT_EQ(pattern(plainColumn), "kwk");

    label->enableShadow(kBlue, engine::Vec2(3, -3), 0);
    drawFrame();
    const std::vector<ColourRun> row = runsAlong(true, kSize / 2);
    ASSERT_EQ(pattern(row), "kwbk");
    // Behind the text: the stem is whole, the shadow shows 3 pixels to its right.
    EXPECT_EQ(row[1].first, stem.first);
    EXPECT_EQ(row[1].last, stem.last);
    EXPECT_NEAR(row[2].last, stem.last + 3, 1);
    // And 3 pixels lower: right of the stem the shadow spans the stem's height moved down.
    const std::vector<ColourRun> column = runsAlong(false, stem.last + 2);
    ASSERT_EQ(pattern(column), "kbk");
    EXPECT_NEAR(column[1].first, plainColumn[1].first - 3, 1);
    EXPECT_NEAR(column[1].last, plainColumn[1].last - 3, 1);
}

TEST_F(LabelPixels, ALabelDrawnBeforeItsAtlasGrowsStillShows) {
    // A size no other test uses, so this atlas starts small; the second label overflows it mid-frame.
    Label* first = Label::create("I", kSans, 37);
    first->setPosition(kSize / 2.0f, kSize / 2.0f);
    scene_->addChild(first);
    drawFrame();  // the atlas texture now outlives the frame it was made in
    std::u32string many;
    for (char32_t c = 0x21; c < 0x24F; ++c)
        many += c;
    std::string utf8;
    for (char32_t c : many) {
        if (c < 0x80)
            utf8 += static_cast<char>(c);
        else {
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    Label* second = Label::create(utf8, kSans, 37);
    second->setPosition(-2000, -2000);  // off screen: only its glyphs matter
    scene_->addChild(second);
    drawFrame();
    EXPECT_EQ(pattern(runsAlong(true, kSize / 2)), "kwk");
}

TEST_F(LabelPixels, AGlyphAtlasTakesOneByteAPixelAndNoCopyOnceDrawn) {
    // A size no other test uses: a metrics atlas holds no image until a label draws from it.
    Label* label = Label::create("Ag", kSans, 33);
    engine::GlyphAtlas* atlas = engine::GlyphAtlas::shared(kSans, 33, 0);
    ASSERT_NE(atlas, nullptr);
    EXPECT_TRUE(atlas->coverage().empty());
    label->setPosition(kSize / 2.0f, kSize / 2.0f);
    scene_->addChild(label);
    drawFrame();
    engine::Texture2D* texture = engine::textureForAtlas(*atlas);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelFormat(), engine::PixelFormat::Alpha8);
    EXPECT_EQ(texture->byteSize(),
              static_cast<std::size_t>(atlas->width()) * static_cast<std::size_t>(atlas->height()));
    EXPECT_EQ(texture->cpuBytes(), 0u);
    EXPECT_EQ(atlas->coverage().size(), texture->byteSize());
}

}  // namespace
