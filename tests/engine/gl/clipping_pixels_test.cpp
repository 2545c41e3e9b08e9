// Stencil and scissor clipping and render textures on real GL, by pixel probes.
#include "OffscreenFixture.h"

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace {

using engine::Color4B;
using engine::Rect;
using engine::Vec2;

// A white square with its lower-left corner at its parent's origin, so what shows white is what
// the clip lets through.
engine::ColorLayer* whiteLayer(float size) { return engine::ColorLayer::create(kWhite, size, size); }

// The centre is given in the node's own coordinates and the node stays at its origin, so a test
// can move the mask by moving the clip around it.
engine::DrawNode* disc(float x, float y, float radius) {
    engine::DrawNode* node = engine::DrawNode::create();
    node->drawSolidCircle(Vec2(x, y), radius, 20, engine::Color4F(1, 1, 1, 1));
    return node;
}

using ClippingPixels = OffscreenFixture;

TEST_F(ClippingPixels, StencilShowsContentInsideOrOutsideTheDiscs) {
    // Both rounds use the same mask and content; only the inversion flag changes, so each expected
    // colour swaps.
    for (bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        useDesignSize(kSize);
        engine::DrawNode* marks = disc(20, 32, 8);
        marks->drawSolidCircle(Vec2(44, 32), 8, 20, engine::Color4F(1, 1, 1, 1));
        engine::ClippingNode* clip = engine::ClippingNode::create(marks);
        clip->setInverted(inverted);
        clip->addChild(whiteLayer(kSize));
        scene_->addChild(clip);
        drawFrame();
        const Color4B inHole = inverted ? kBlack : kWhite, elsewhere = inverted ? kWhite : kBlack;
        EXPECT_EQ(pixel(20, 32), inHole);
        EXPECT_EQ(pixel(44, 32), inHole);
        // The discs span x 12 to 28 and 36 to 52, so x = 32 lies in the gap between them and
        // belongs to neither.
        EXPECT_EQ(pixel(32, 32), elsewhere);
        EXPECT_EQ(pixel(5, 60), elsewhere);
    }
}

// The outer disc is centred on (24, 32) and covers x 8 to 40. The inner clip's offset cancels the
// outer one's, which puts its disc at (40, 32), covering x 24 to 56. Content may show only where
// they overlap, x 24 to 40 along the middle row.
TEST_F(ClippingPixels, StencilFollowsTheClipTransformAndNestedClipsIntersect) {
    engine::ClippingNode* outer = engine::ClippingNode::create(disc(0, 0, 16));
    outer->setPosition(24, 32);
    engine::ClippingNode* inner = engine::ClippingNode::create(disc(40, 32, 16));
    inner->setPosition(-24, -32);
    inner->addChild(whiteLayer(kSize));
    outer->addChild(inner);
    scene_->addChild(outer);
    drawFrame();
    EXPECT_EQ(pixel(32, 32), kWhite);  // both discs
    EXPECT_EQ(pixel(12, 32), kBlack);  // outer disc only
    EXPECT_EQ(pixel(52, 32), kBlack);  // inner disc only
    EXPECT_EQ(pixel(5, 5), kBlack);
}

TEST_F(ClippingPixels, AlphaThresholdKeepsTransparentStencilPixelsOutOfTheMask) {
    // Stencil picture: transparent left half, opaque right half.
    struct Case {
        float threshold;
        Color4B left, right;
    };
    // At 1.0 even fully transparent stencil pixels mark the mask, so both halves show. At 0.5 the
    // transparent ones are dropped and only opaque pixels let the layer through.
    const Case cases[] = {{1.0f, kWhite, kWhite}, {0.5f, kBlack, kWhite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        useDesignSize(kSize);
        engine::Sprite* picture =
            engine::Sprite::createWithTexture(twoColours(32, 32, Color4B(255, 255, 255, 0), kWhite, true));
        // Centred, the 32 x 32 picture covers 16 to 48 on both axes, with its halves meeting at x
        // = 32.
        picture->setPosition(32, 32);
        // A second picture of another texture in the same mask: transparent at the bottom.
        engine::Sprite* below =
            engine::Sprite::createWithTexture(twoColours(16, 16, kWhite, Color4B(255, 255, 255, 0), false));
        // The position is relative to the parent's lower-left corner at (16, 16), so this picture
        // is centred on (24, 24) and covers 16 to 32 on both axes. Its opaque top half, y 24 to
        // 32, lies over the parent's transparent left half.
        below->setPosition(8, 8);
        picture->addChild(below);
        engine::ClippingNode* clip = engine::ClippingNode::create(picture);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(whiteLayer(kSize));
        scene_->addChild(clip);
        drawFrame();
        EXPECT_EQ(pixel(24, 32), c.left);
        EXPECT_EQ(pixel(40, 32), c.right);
        EXPECT_EQ(pixel(24, 28), kWhite);  // the second picture's opaque half
        EXPECT_EQ(pixel(24, 20), c.left);  // its transparent half
        EXPECT_EQ(pixel(5, 5), kBlack);
    }
}

TEST_F(ClippingPixels, ScissorClipsInFramebufferPixelsAndNestedRectanglesIntersect) {
    struct Case {
        const char* name;
        float designSize;
        Rect outer, inner;
        std::vector<std::pair<Vec2, Color4B>> probes;  // framebuffer pixels
    };
    // In the nested case the rectangles share only 16 to 32 on each axis. The probe at (40, 40) is
    // inside the inner one alone and would turn white if the inner scissor replaced the outer
    // instead of intersecting with it.
    const std::vector<Case> cases = {
        {"one rectangle",
         kSize,
         Rect(0, 0, 32, 32),
         Rect(0, 0, kSize, kSize),
         {{{16, 16}, kWhite}, {{48, 48}, kBlack}, {{48, 16}, kBlack}}},
        {"nested rectangles",
         kSize,
         Rect(0, 0, 32, 32),
         Rect(16, 16, 32, 32),
         {{{24, 24}, kWhite}, {{8, 8}, kBlack}, {{40, 40}, kBlack}}},
        {"two pixels per point",
         kSize / 2,
         Rect(0, 0, 16, 16),
         Rect(0, 0, 32, 32),
         {{{30, 30}, kWhite}, {{34, 34}, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 32 points over 64 pixels, a 16-point clip must end at pixel 32, so (30, 30) shows
        // and (34, 34) does not.
        useDesignSize(c.designSize);
        engine::ClippingRectangleNode* outer = engine::ClippingRectangleNode::create(c.outer);
        engine::ClippingRectangleNode* inner = engine::ClippingRectangleNode::create(c.inner);
        inner->addChild(whiteLayer(c.designSize));
        outer->addChild(inner);
        scene_->addChild(outer);
        drawFrame();
        for (const auto& [at, expected] : c.probes)
            EXPECT_EQ(pixel(static_cast<int>(at.x), static_cast<int>(at.y)), expected) << " at " << at.x << "," << at.y;
    }
}

TEST_F(ClippingPixels, RenderTextureKeepsItsPictureUpright) {
    engine::RenderTexture* target = engine::RenderTexture::create(32, 32);
    ASSERT_NE(target, nullptr);
    engine::ColorLayer* topHalf = engine::ColorLayer::create(kRed, 32, 16);
    topHalf->setPosition(0, 16);
    ASSERT_TRUE(target->render(topHalf));
    // With the anchor in the corner, the target's own coordinates are also framebuffer pixels,
    // which the probes rely on.
    target->setAnchorPoint(Vec2(0, 0));
    scene_->addChild(target);
    drawFrame();
    // Red belongs at y 16 to 32; a picture turned upside down would swap this probe with the next.
    // The tolerance is spelled out because a default argument is lost when a function is passed to
    // the macro.
    EXPECT_PRED3(near, pixel(16, 24), kRed, 3);
    EXPECT_EQ(pixel(16, 8), kBlack);
    EXPECT_EQ(pixel(48, 24), kBlack);
}

}  // namespace
