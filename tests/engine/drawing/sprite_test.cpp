// Sprites with no GL: creation rules, content size, and the quads they submit
// (repeat split, flips, tint and opacity) as the null renderer records them.
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/DrawOnce.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using engine::NullRenderer;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// Each test starts with its own texture and recording renderer. The sprites it makes are plain
// pointers that the autorelease pool keeps until it is drained, so a test must not use them after
// a drain.
class SpriteTest : public ::testing::Test {
protected:
    // No pixel data is needed, only a size. 100 x 50 gives easy fractions: 50 pixels across is
    // half of u.
    void SetUp() override { texture_ = engine::Texture2D::createWithPixels(nullptr, 100, 50); }
    void TearDown() override {
        // The frame cache and the pool are shared by the whole process, so frames added here would
        // still be found by name in the next test.
        engine::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        engine::AutoreleasePool::getInstance().drain();
    }

    // The submissions of one frame that draws only `node`.
    const std::vector<NullRenderer::Submission>& draw(engine::Node& node) {
        return drawOnce(renderer_, node);
    }

    // A sprite with its bottom-left corner at the origin.
    Sprite* cornered(const Rect& rect) {
        Sprite* sprite = Sprite::createWithTexture(texture_.get(), rect);
        // The default anchor is the centre, which would put the corner of a 100 x 50 sprite at
        // (-50, -25). With the anchor at (0, 0), vertex positions can be checked against the
        // rectangle's own numbers.
        sprite->setAnchorPoint(Vec2(0, 0));
        return sprite;
    }

    // Held by a reference of its own, so it outlives a drain in the middle of a test, such as the
    // one a Stage reset makes.
    engine::RefPtr<engine::Texture2D> texture_;
    NullRenderer renderer_;
};

TEST_F(SpriteTest, CreationFailsWithoutAPicture) {
    EXPECT_EQ(Sprite::create("no/such/picture.png"), nullptr);
    EXPECT_EQ(Sprite::create("no/such/picture.png", Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown frame"), nullptr);
    // Having no picture at all is allowed, unlike asking for one that can't be found: the sprite
    // exists and submits nothing.
    Sprite* empty = Sprite::create();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(draw(*empty).empty());
}

TEST_F(SpriteTest, ContentSizeFollowsTheRectangleAndTheAnchorIsCentred) {
    Sprite* sprite = Sprite::createWithTexture(texture_.get());
    EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // Only the size of the rectangle reaches the content size; its offset of (10, 10) does not.
    sprite->setTextureRect(Rect(10, 10, 30, 20));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 20));

    // The frame covers the right half of the texture in its upper 25 rows. A sprite made by its
    // name must take over this rectangle, not the full 100 x 50.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(texture_.get(), Rect(50, 0, 50, 25)), "half");
    Sprite* framed = Sprite::createWithSpriteFrameName("half");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->getTextureRect(), Rect(50, 0, 50, 25));
}

TEST_F(SpriteTest, WideRectangleRepeatsTheTextureInSeveralQuads) {
    // 250 x 50 over a 100 x 50 texture: two whole copies and a half.
    Sprite* sprite = cornered(Rect(0, 0, 250, 50));
    // The split is known before anything is drawn.
    EXPECT_EQ(sprite->getQuadCount(), 3u);
    const auto& quads = draw(*sprite);
    ASSERT_EQ(quads.size(), 3u);
    // All three quads use one texture, so they must go out in a single draw call.
    EXPECT_EQ(renderer_.drawCalls(), 1u);
    // The copies cover x 0 to 100, 100 to 200 and 200 to 250. Each starts again at u = 0, so the
    // last, 50 of 100 pixels wide, ends at u = 0.5 and not at 2.5.
    const auto& last = quads[2].vertices;  // bottom-left, bottom-right, top-left, top-right
    EXPECT_FLOAT_EQ(last[0].x, 200);
    EXPECT_FLOAT_EQ(last[1].x, 250);
    EXPECT_FLOAT_EQ(last[0].u, 0);
    EXPECT_FLOAT_EQ(last[1].u, 0.5f);
    // Texture rows run down: the top edge samples v = 0.
    EXPECT_FLOAT_EQ(last[2].v, 0);
    // The rectangle takes all 50 rows, so the bottom edge samples 50 / 50 = 1.
    EXPECT_FLOAT_EQ(last[0].v, 1);
}

// The corners stay where they are and only u and v trade ends, so a flip can't move the sprite or
// change its size.
TEST_F(SpriteTest, FlipsSwapTextureCoordinatesOnly) {
    struct Case {
        bool flipX, flipY;
        float leftU, bottomV;
    };
    // The last two numbers are u and v expected at the bottom-left corner. Unflipped that is (0,
    // 1); a flip in x makes u 1, a flip in y makes v 0, and the two are independent.
    const Case cases[] = {{false, false, 0, 1}, {true, false, 1, 1}, {false, true, 0, 0}, {true, true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "flip x " << c.flipX << " y " << c.flipY);
        // A new sprite per case keeps the flips of one case out of the next.
        Sprite* sprite = cornered(Rect(0, 0, 100, 50));
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        const auto& quads = draw(*sprite);
        ASSERT_EQ(quads.size(), 1u);
        const engine::Vertex& bottomLeft = quads[0].vertices[0];
        EXPECT_FLOAT_EQ(bottomLeft.x, 0);
        EXPECT_FLOAT_EQ(bottomLeft.y, 0);
        EXPECT_FLOAT_EQ(bottomLeft.u, c.leftU);
        EXPECT_FLOAT_EQ(bottomLeft.v, c.bottomV);
        EXPECT_EQ(sprite->getContentSize(), engine::Size(100, 50));
    }
}

TEST_F(SpriteTest, TintAndOpacityColourTheVertices) {
    Sprite* sprite = cornered(Rect(0, 0, 10, 10));
    sprite->setColor(engine::Color3B(10, 20, 30));
    // The opacity becomes the vertex alpha as it is. The colour is not multiplied by it: 10, 20,
    // 30 stays so beside an alpha of 40.
    sprite->setOpacity(40);
    const auto& quads = draw(*sprite);
    ASSERT_EQ(quads.size(), 1u);
    for (const engine::Vertex& v : quads[0].vertices)
        EXPECT_EQ(v.color, engine::Color4B(10, 20, 30, 40));
    EXPECT_EQ(quads[0].blend, engine::BlendFunc::ALPHA);
}

// Opacity 0 alone is no reason to skip a sprite; the blend function decides too. With ALPHA and
// ADDITIVE such a sprite changes nothing on screen and is left out, while opacity 1, the smallest
// visible value, must still be drawn.
TEST_F(SpriteTest, OnlyASpriteThatAddsNothingIsLeftOut) {
    // A source factor of one adds the colour whatever its alpha, so a sprite at opacity 0 still
    // shows and has to be submitted.
    const engine::BlendFunc ignoresAlpha{1, 0x0303};  // one, one minus source alpha
    const struct {
        std::uint8_t opacity;
        engine::BlendFunc blend;
        std::size_t quads;
    } cases[] = {
        {0, engine::BlendFunc::ALPHA, 0},
        {0, engine::BlendFunc::ADDITIVE, 0},
        {1, engine::BlendFunc::ALPHA, 1},
        {0, ignoresAlpha, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "opacity " << int(c.opacity) << ", source factor " << c.blend.src);
        Sprite* sprite = cornered(Rect(0, 0, 10, 10));
        sprite->setOpacity(c.opacity);
        sprite->setBlendFunc(c.blend);
        EXPECT_EQ(draw(*sprite).size(), c.quads);
    }
}

TEST_F(SpriteTest, AnimationShowsItsFramesOnASprite) {
    // Held here: restarting the Stage below drains the autorelease pool.
    const engine::RefPtr<engine::SpriteFrame> firstFrame =
        engine::SpriteFrame::create(texture_.get(), Rect(0, 0, 20, 20));
    const engine::RefPtr<engine::SpriteFrame> secondFrame =
        engine::SpriteFrame::create(texture_.get(), Rect(20, 0, 30, 20));
    // Plain pointers for the frame list and the comparisons below; the two references above keep
    // the frames alive.
    engine::SpriteFrame* first = firstFrame.get();
    engine::SpriteFrame* second = secondFrame.get();
    const engine::RefPtr<engine::SpriteAnimation> animation = engine::SpriteAnimation::create({first, second});
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrameCount(), 2u);
    Sprite* sprite = Sprite::createWithSpriteFrame(first);
    // Frames count from 0, so index 1 is the second one, and the sprite takes its 30 x 20 size
    // along with its rectangle.
    animation->showFrame(*sprite, 1);
    EXPECT_EQ(sprite->getTextureRect(), Rect(20, 0, 30, 20));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(30, 20));
    // An animation needs at least one frame and accepts no null among them; otherwise none is
    // made.
    EXPECT_EQ(engine::SpriteAnimation::create({}), nullptr);
    EXPECT_EQ(engine::SpriteAnimation::create({first, nullptr}), nullptr);

    // Through the Animate action on a running sprite: one frame per half second.
    engine::Stage& stage = engine::Stage::getInstance();
    // The Stage is shared by the process. It is reset here to start from a known state and again
    // at the end so that no scene stays running for later tests.
    stage.reset();
    engine::Scene* scene = engine::Scene::create();
    stage.runWithScene(scene);
    // It starts on the second frame, so finding the first one after two steps proves that the
    // action changed it.
    Sprite* animated = Sprite::createWithSpriteFrame(second);
    scene->addChild(animated);
    animated->runAction(engine::Animate::create(animation.get(), 1.0f));
    stage.step(0.1f);
    stage.step(0.1f);
    EXPECT_EQ(animated->getTextureRect(), first->getRect());
    // At most 0.2 seconds had passed, within the first half second. 0.6 more goes beyond 0.5 but
    // stays under the full 1.0, so the second frame shows.
    stage.step(0.6f);
    EXPECT_EQ(animated->getTextureRect(), second->getRect());

    // Restoring runs put back what the sprite showed before, whether they end or are stopped.
    const Rect original(0, 0, 8, 8);
    animated->setTextureRect(original);
    animation->setRestoreOriginalFrame(true);
    animated->runAction(engine::Animate::create(animation.get(), 1.0f));
    stage.step(0.1f);
    stage.step(0.6f);
    EXPECT_EQ(animated->getTextureRect(), second->getRect());
    // 0.1 + 0.6 + 0.5 is 1.2 seconds, past the duration of 1.0, so the run has ended.
    stage.step(0.5f);
    EXPECT_EQ(animated->getTextureRect(), original);
    // The handle names this run, so it can be stopped at about 0.7 seconds, while the second frame
    // still shows.
    const engine::ActionHandle run = animated->runAction(engine::Animate::create(animation.get(), 1.0f));
    stage.step(0.1f);
    stage.step(0.6f);
    animated->stopAction(run);
    EXPECT_EQ(animated->getTextureRect(), original);
    stage.reset();
}

TEST_F(SpriteTest, FrameListsLoadWholeOrNotAtAll) {
    TempDir dir;
    const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
    ASSERT_TRUE(engine::writePng(dir.path() + "sheet.png", pixels.data(), 8, 8, engine::RowOrder::TopFirst));
    // Lets the frame lists and the sheet be found by their bare names.
    engine::FileUtils::getInstance().setSearchPaths({dir.path()});
    auto& cache = engine::SpriteFrameCache::getInstance();
    // The sheet is 8 x 8, and the second frame would reach 4 + 8 = 12. The first line is good, yet
    // its frame must not enter the cache either.
    dir.write("bad.frames", "a.png 0 0 4 4\nb.png 4 4 8 8\n");
    std::string error;
    EXPECT_FALSE(cache.addSpriteFramesWithFile("bad.frames", "sheet.png", &error));
    // The message has to name the list and the line that failed, counted from 1.
    EXPECT_NE(error.find("bad.frames:2"), std::string::npos) << error;
    EXPECT_EQ(cache.getSpriteFrameByName("a.png"), nullptr);
    // Blank lines and lines starting with # are skipped. Both frames fit now: 4 + 4 = 8 just
    // reaches the edge.
    dir.write("good.frames", "\n# comment\na.png 0 0 4 4\nb.png 4 4 4 4\n");
    ASSERT_TRUE(cache.addSpriteFramesWithFile("good.frames", "sheet.png"));
    ASSERT_NE(cache.getSpriteFrameByName("b.png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrameByName("b.png")->getRect(), Rect(4, 4, 4, 4));
    cache.removeAllSpriteFrames();
    // The search paths outlive the test but the temporary folder does not.
    engine::FileUtils::getInstance().setSearchPaths({});
}

TEST_F(SpriteTest, ClippingNodeDrawsItsStencilAsAMaskBeforeTheContent) {
    engine::ClippingNode* clip = engine::ClippingNode::create(cornered(Rect(0, 0, 10, 10)));
    clip->setInverted(true);
    clip->setPosition(5, 7);
    clip->addChild(cornered(Rect(0, 0, 20, 20)));
    const auto& submitted = draw(*clip);
    // One quad for the stencil and one for the child, in that order. Inverting the clip changes
    // neither the count nor the order.
    ASSERT_EQ(submitted.size(), 2u);
    EXPECT_TRUE(submitted[0].writingStencilMask);
    // The stencil is drawn with the clip's transform.
    EXPECT_FLOAT_EQ(submitted[0].vertices[0].x, 5);
    EXPECT_FLOAT_EQ(submitted[0].vertices[0].y, 7);
    EXPECT_FALSE(submitted[1].writingStencilMask);
    // Content inside a single clip is tested against depth 1.
    EXPECT_EQ(submitted[1].stencilDepth, 1);
}

}  // namespace
