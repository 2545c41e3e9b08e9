/*
 * Checks what a label measures and what it submits for drawing, without a GPU. Each test builds
 * labels from a real font, changes them through setters and then asks for sizes or line counts, or
 * passes the label through one visit with a renderer that records its quads. Bounds computed from
 * those quads show where the glyphs landed. Sizes are in points, while the pixel scale comes from
 * the global stage, which a test must restore after changing it.
 */
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/FontFace.h"
#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::Label;
using engine::Size;
using engine::TextHAlign;
using engine::TextVAlign;

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kSize = 20;

// Opens the face anew at the labels' size, which gives the tests an expected width that does not
// come from the label under test. The font file has to exist, since the result is dereferenced
// unchecked.
float advanceOf(char32_t c) { return engine::FontFace::open(kSans, kSize)->advance(c); }

// The quads one visit of the label submits, drawn with its bottom-left corner at the origin.
std::vector<engine::NullRenderer::Submission> drawn(Label& label, engine::NullRenderer& renderer) {
    // The anchor stays at the corner after the call. With it there and an identity transform,
    // vertex coordinates equal positions inside the label's box, with y pointing up.
    label.setAnchorPoint(engine::Vec2(0, 0));
    engine::FrameInfo frame;
    frame.winSize = Size(960, 640);
    frame.framePixels = Size(960, 640);
    renderer.beginFrame(frame);
    label.visit(renderer, engine::AffineTransform::identity());
    renderer.endFrame();
    // The list is returned by value, so a caller can keep it while the renderer records another
    // frame.
    return renderer.submissions();
}

engine::Rect boundsOf(const std::vector<engine::NullRenderer::Submission>& quads) {
    // The limits start inverted so that the first vertex replaces all four. At least one quad is
    // needed: an empty list would leave them inverted and give a rectangle of negative size.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& q : quads)
        for (const auto& v : q.vertices) {
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y);
            x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
    return engine::Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST(Label, CreateNeedsAFontFileAndAPositiveSize) {
    EXPECT_EQ(Label::create("x", "/no/such/font.ttf", kSize), nullptr);
    EXPECT_EQ(Label::create("x", "fonts/NoSuchFont.ttf", kSize), nullptr);
    EXPECT_EQ(Label::create("x", kSans, 0), nullptr);
    Label* label = Label::create("x", kSans, kSize);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // -1 is the reported value for no outline, which keeps it apart from a real width.
    EXPECT_EQ(label->getOutlineSize(), -1);
}

TEST(Label, ContentSizeIsExactAfterEveryChange) {
    Label* label = Label::create("", kSans, kSize);
    ASSERT_NE(label, nullptr);
    // Empty text has no height either, although the line height is already known from the font.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    const float line = label->getLineHeight();
    EXPECT_GT(line, kSize);

    label->setString("iiii");
    EXPECT_NEAR(label->getContentSize().width, 4 * advanceOf(U'i'), 1e-3);
    EXPECT_FLOAT_EQ(label->getContentSize().height, line);

    label->setString("ii\niiii\ni");
    // The widest of the three lines sets the width, here the middle one with four glyphs.
    EXPECT_NEAR(label->getContentSize().width, 4 * advanceOf(U'i'), 1e-3);
    EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * line);
    EXPECT_EQ(label->getLineCount(), 3);

    label->setString("iiii");
    const float plain = label->getContentSize().width;
    label->setAdditionalKerning(-2);
    // Extra kerning applies between glyphs and not after the last: four glyphs have three gaps, so
    // -2 narrows the text by 6.
    EXPECT_NEAR(label->getContentSize().width, plain - 3 * 2, 1e-3);
    label->setAdditionalKerning(0);

    // Fixed dimensions replace the measured size, even though this text is far smaller than 300 by
    // 100.
    label->setDimensions(300, 100);
    EXPECT_EQ(label->getContentSize(), Size(300, 100));
}

TEST(Label, ControlCharactersTakeNoRoom) {
    Label* reference = Label::create("Deal\nNow", kSans, kSize);
    ASSERT_NE(reference, nullptr);
    // The second literal is split because a hex escape takes in every hex digit after it: joined,
    // \x1b would swallow the D, e and a of "Deal".
    for (const char* text : {"Deal\r\nNow\r", "\x01\x1b"
                                              "Deal\nNow\x7f"}) {
        Label* label = Label::create(text, kSans, kSize);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), reference->getContentSize()) << text;
        EXPECT_EQ(label->getLineCount(), 2);
    }
    // A tab is the exception among control characters: it takes the room of one blank.
    Label* tabbed = Label::create("a\tb", kSans, kSize);
    Label* spaced = Label::create("a b", kSans, kSize);
    EXPECT_EQ(tabbed->getContentSize(), spaced->getContentSize());
}

TEST(Label, OutlineWidthsIncludingFractionsOfAPoint) {
    struct Case {
        float width;
        float reported;  // getOutlineSize
        int quadsPerGlyph;
    };
    // A window-relative width below one point still outlines; zero and -1 mean none.
    const Case cases[] = {{3, 3, 2}, {0.83f, 0.83f, 2}, {0, -1, 1}, {-1, -1, 1}};
    engine::NullRenderer renderer;
    // A new label per case keeps the outline of one case out of the plain size measured for the
    // next.
    for (const Case& c : cases) {
        Label* label = Label::create("iiii", kSans, kSize);
        ASSERT_NE(label, nullptr);
        const Size plain = label->getContentSize();
        label->enableOutline(engine::Color4B(0, 0, 0, 255), c.width);
        EXPECT_FLOAT_EQ(label->getOutlineSize(), c.reported) << c.width;
        // The outline adds its width on both sides of both axes: 3 adds 6 points and 0.83 adds
        // 1.66. A reported -1 must add nothing, hence the condition.
        const float grown = c.reported > 0 ? 2 * c.reported : 0;
        EXPECT_NEAR(label->getContentSize().width, plain.width + grown, 1e-3) << c.width;
        EXPECT_NEAR(label->getContentSize().height, plain.height + grown, 1e-3) << c.width;
        // Four glyphs give 8 quads when each is drawn as outline and fill, and 4 with the fill
        // alone.
        EXPECT_EQ(drawn(*label, renderer).size(), 4u * static_cast<unsigned>(c.quadsPerGlyph)) << c.width;
    }
}

TEST(Label, WrapsAtBlanksWithinTheWidth) {
    const std::string text = "Player Banker Tie Player Banker Tie Player Banker Tie";
    // A height of 0 leaves the height free, so it follows from the number of lines, while the
    // width stays at 150 whatever the lines measure.
    Label* label = Label::create(text, kSans, kSize, Size(150, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getContentSize().width, 150);
    EXPECT_GE(label->getLineCount(), 3);
    EXPECT_FLOAT_EQ(label->getContentSize().height, label->getLineCount() * label->getLineHeight());
    engine::NullRenderer renderer;
    const engine::Rect ink = boundsOf(drawn(*label, renderer));
    // The extra half point leaves room for glyph quads that reach slightly past their advance.
    EXPECT_LE(ink.getMaxX(), 150.5f);

    // A maximum line width wraps the same way but fits the widest line.
    label->setDimensions(0, 0);
    // The box had to be cleared first, or its fixed width would still be reported. With only a
    // maximum set, 150 is an upper limit and the label may be narrower.
    label->setMaxLineWidth(150);
    EXPECT_LE(label->getContentSize().width, 150);
    EXPECT_GE(label->getLineCount(), 3);
}

TEST(Label, AlignsTheTextInsideItsBox) {
    engine::NullRenderer renderer;
    for (TextHAlign h : {TextHAlign::Left, TextHAlign::Center, TextHAlign::Right}) {
        for (TextVAlign v : {TextVAlign::Top, TextVAlign::Center, TextVAlign::Bottom}) {
            SCOPED_TRACE(testing::Message() << "h " << static_cast<int>(h) << " v " << static_cast<int>(v));
            Label* label = Label::create("Deal", kSans, kSize, Size(300, 100), h, v);
            ASSERT_NE(label, nullptr);
            const float line = label->getLineHeight();
            // The box is 300 by 100 with its corner at the origin, so the expected edges and
            // centres below are 0, 150 and 300 across and 0, 50 and 100 up.
            const engine::Rect ink = boundsOf(drawn(*label, renderer));
            switch (h) {
                case TextHAlign::Left:
                    // The 3 points of tolerance are for side bearings: the ink of a letter does
                    // not start or end exactly where its advance does.
                    EXPECT_NEAR(ink.getMinX(), 0, 3);
                    break;
                case TextHAlign::Center:
                    EXPECT_NEAR(ink.getMidX(), 150, 3);
                    break;
                case TextHAlign::Right:
                    EXPECT_NEAR(ink.getMaxX(), 300, 3);
                    break;
            }
            switch (v) {
                case TextVAlign::Top:
                    // Both checks together keep the ink within the topmost line of the box, from
                    // 100 - line to 100. The bottom case does the same for 0 to line.
                    EXPECT_LE(ink.getMaxY(), 100);
                    EXPECT_GT(ink.getMinY(), 100 - line);
                    break;
                case TextVAlign::Center:
                    // The line is what gets centred, not the ink. "Deal" has no descenders, so its
                    // ink sits off the middle of the line, and the tolerance allows for that.
                    EXPECT_NEAR(ink.getMidY(), 50, 4);
                    break;
                case TextVAlign::Bottom:
                    EXPECT_GE(ink.getMinY(), 0);
                    EXPECT_LT(ink.getMaxY(), line);
                    break;
            }
        }
    }
}

TEST(Label, DrawsFillOutlineAndShadowFromOneTextureInOneCall) {
    Label* label = Label::create("AB C", kSans, kSize);
    ASSERT_NE(label, nullptr);
    // Three sources meet in the final colour: the text colour, the node colour and the opacity.
    // The values differ by channel so that a missing factor shows up in the result.
    label->setTextColor(engine::Color4B(255, 200, 100, 255));
    label->setColor(engine::Color3B(255, 128, 255));
    label->setOpacity(128);
    label->enableOutline(engine::Color4B(0, 0, 255, 255), 2);
    label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Vec2(2, -2), 1);
    engine::NullRenderer renderer;
    const auto quads = drawn(*label, renderer);
    ASSERT_EQ(quads.size(), 9u);  // three glyphs, each as shadow, outline and fill
    // One draw call is possible because every quad samples the same texture, so nothing forces a
    // batch to end between layers.
    EXPECT_EQ(renderer.drawCalls(), 1u);
    for (const auto& q : quads)
        EXPECT_EQ(q.texture, quads[0].texture);
    ASSERT_NE(quads[0].texture, nullptr);

    // Back to front: shadow, outline, fill; colours multiply by node colour and opacity.
    const engine::Color4B shadow = quads[0].vertices[0].color;
    // Each layer lists its three glyphs in text order, so quads 0, 3 and 6 are all the letter A.
    const engine::Color4B outline = quads[3].vertices[0].color;
    const engine::Color4B fill = quads[6].vertices[0].color;
    EXPECT_EQ(shadow, engine::Color4B(0, 0, 0, 128));
    EXPECT_EQ(outline, engine::Color4B(0, 0, 255, 128));
    // Green is 200 * 128 / 255, about 100. Blue keeps its 100 because the node's blue is 255, and
    // the opacity becomes the alpha of 128.
    EXPECT_EQ(fill, engine::Color4B(255, 100, 100, 128));

    // The shadow sits 2 points right of and 2 below the outline it copies (blur grows it evenly).
    const engine::Rect shadowA = boundsOf({quads[0]});
    const engine::Rect outlineA = boundsOf({quads[3]});
    EXPECT_NEAR(shadowA.getMidX(), outlineA.getMidX() + 2, 0.51);
    EXPECT_NEAR(shadowA.getMidY(), outlineA.getMidY() - 2, 0.51);
}

TEST(Label, GlyphsFollowThePixelScaleButTheSizeDoesNot) {
    Label* label = Label::create("Tie", kSans, kSize);
    ASSERT_NE(label, nullptr);
    const Size atOne = label->getContentSize();
    engine::NullRenderer renderer;
    const engine::Rect inkAtOne = boundsOf(drawn(*label, renderer));
    // The texture pointer serves only as an identity to compare with after the scale changes.
    const auto* textureAtOne = renderer.submissions()[0].texture;

    // The stage is global, so this affects labels that already exist. The frame passed by the
    // drawing helper stays at 960 by 640, so the new scale can reach the label only through the
    // stage.
    engine::Stage::getInstance().setFrameSize(1920, 1280);  // 2 pixels per point
    engine::Stage::getInstance().setDesignResolutionSize(960, 640, engine::ResolutionPolicy::FixedHeight);
    const engine::Rect inkAtTwo = boundsOf(drawn(*label, renderer));
    EXPECT_NE(renderer.submissions()[0].texture, textureAtOne);  // a sharper atlas
    EXPECT_EQ(label->getContentSize(), atOne);
    // The ink is still measured in points, so twice the pixels must leave it in place. One point
    // of slack covers glyph edges that fall on a finer pixel grid.
    EXPECT_NEAR(inkAtTwo.getMinX(), inkAtOne.getMinX(), 1.0);
    EXPECT_NEAR(inkAtTwo.size.width, inkAtOne.size.width, 1.0);
    // Later tests rely on the default scale. Only non-fatal checks stand between the change and
    // this reset, so a failing one cannot skip it.
    engine::Stage::getInstance().reset();
}

}  // namespace

namespace {

// Setters only mark the layout stale; whatever asks next (size, bounds, line count) gets the layout
// of every setting so far.
TEST(LabelLayout, WhatIsAskedAfterSeveralSettersMatchesAFreshLabel) {
    engine::Label* label = engine::Label::create("x", kSans, kSize);
    ASSERT_NE(label, nullptr);
    // Nothing is asked between these setters, so the layout has to take in all three changes at
    // once.
    label->setString("two words\nand a line");
    label->enableOutline(engine::Color4B(0, 0, 0, 255), 3);
    label->setAlignment(engine::TextHAlign::Right, engine::TextVAlign::Top);
    // Receives its final string at creation, so it never had the layout of "x" that the other
    // label started from.
    engine::Label* fresh = engine::Label::create("two words\nand a line", kSans, kSize);
    fresh->enableOutline(engine::Color4B(0, 0, 0, 255), 3);
    fresh->setAlignment(engine::TextHAlign::Right, engine::TextVAlign::Top);
    EXPECT_EQ(label->getLineCount(), 2);
    label->setPosition(100, 100);
    fresh->setPosition(100, 100);
    // The bounding box comes from the anchor, which needs the new size.
    EXPECT_EQ(label->getBoundingBox(), fresh->getBoundingBox());
    EXPECT_EQ(label->getContentSize(), fresh->getContentSize());
}

}  // namespace
