// Whole frames on real GL: the fade through black, screen capture to PNG and
// the batcher's draw-call counts.
#include "OffscreenFixture.h"

#include "engine/render/ScreenCapture.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

using engine::Sprite;

using FramePixels = OffscreenFixture;

int brightness(const engine::Color4B& c) { return c.r + c.g + c.b; }

TEST_F(FramePixels, FadeMidPointIsDarkerThanBothEnds) {
    scene_->addChild(engine::ColorLayer::create(kWhite));
    drawFrame();
    const int before = brightness(pixel(32, 32));

    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::ColorLayer::create(kWhite));
    engine::Stage::getInstance().replaceScene(next);
    for (int i = 0; i < 30; ++i)
        drawFrame();
    const int middle = brightness(pixel(32, 32));
    for (int i = 0; i < 40; ++i)
        drawFrame();
    const int after = brightness(pixel(32, 32));

    EXPECT_EQ(before, 3 * 255);
    EXPECT_EQ(after, 3 * 255);
    EXPECT_LT(middle, 3 * 60);
}

TEST_F(FramePixels, ALetterboxedFrameDrawsBetweenBlackBarsAndScissorsInsideIt) {
    // Laid out for 64 x 64, then the window turns 64 x 32: a 32 x 32 picture in the middle.
    engine::ClippingRectangleNode* leftHalf = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 32, 64));
    leftHalf->addChild(engine::ColorLayer::create(kRed));
    scene_->addChild(engine::ColorLayer::create(kGreen));
    scene_->addChild(leftHalf);
    engine::Stage::getInstance().setFrameSize(kSize, kSize / 2);
    EXPECT_EQ(engine::Stage::getInstance().getWinSize(), engine::Size(kSize, kSize));
    drawFrame();
    const struct {
        int x, y;
        engine::Color4B colour;
    } probes[] = {{4, 16, kBlack},  {14, 16, kBlack}, {18, 16, kRed},   {30, 16, kRed},
                  {34, 16, kGreen}, {46, 16, kGreen}, {50, 16, kBlack}, {60, 16, kBlack}};
    for (const auto& probe : probes)
        EXPECT_EQ(pixel(probe.x, probe.y), probe.colour) << probe.x << "," << probe.y;
}

TEST_F(FramePixels, CaptureWritesThePictureAfterTheNextFrame) {
    const TempDir scratch;
    const std::string& folder = scratch.path();
    struct Case {
        std::string path;
        bool ok;
    };
    const Case cases[] = {{folder + "capture_test.png", true}, {folder + "missing-folder/none/capture.png", false}};
    scene_->addChild(engine::ColorLayer::create(kRed));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::filesystem::remove(c.path);
        int calls = 0;
        bool reported = !c.ok;
        std::string reportedPath;
        engine::captureScreen(c.path, [&](bool ok, const std::string& path) {
            ++calls;
            reported = ok;
            reportedPath = path;
        });
        drawFrame();
        drawFrame();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reported, c.ok);
        EXPECT_EQ(reportedPath, c.path);
        if (!c.ok) continue;
        SDL_Surface* image = IMG_Load(c.path.c_str());
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->w, kSize);
        EXPECT_EQ(image->h, kSize);
        SDL_FreeSurface(image);
    }
}

TEST_F(FramePixels, QuadsAndShapesInOneBatchDrawInOrder) {
    // Quads, then indexed triangles, then quads again: one batch whose quad indices are written late.
    scene_->addChild(engine::ColorLayer::create(kBlue));
    engine::DrawNode* disc = engine::DrawNode::create();
    disc->drawSolidCircle(engine::Vec2(32, 32), 12, 24, engine::Color4F(1, 0, 0, 1));
    scene_->addChild(disc);
    engine::ColorLayer* corner = engine::ColorLayer::create(kGreen, 8, 8);
    corner->setPosition(28, 28);
    scene_->addChild(corner);
    drawFrame();
    EXPECT_EQ(host_->renderer().drawCalls(), 1u);
    EXPECT_EQ(pixel(2, 2), kBlue);
    EXPECT_EQ(pixel(24, 32), kRed);
    EXPECT_EQ(pixel(32, 32), kGreen);
}

TEST_F(FramePixels, ABigMeshFollowsItsNodeAndItsEditsAcrossFrames) {
    scene_->addChild(engine::ColorLayer::create(kBlue));
    engine::DrawNode* disc = engine::DrawNode::create();
    // Enough vertices to be kept in a buffer of its own.
    disc->drawSolidCircle(engine::Vec2(16, 32), 8, 5000, engine::Color4F(1, 0, 0, 1));
    ASSERT_GE(disc->getVertexCount(), engine::GLRenderer::kRetainedMeshVertices);
    scene_->addChild(disc);
    drawFrame();
    EXPECT_EQ(pixel(16, 32), kRed);
    EXPECT_EQ(host_->renderer().drawCalls(), 2u);

    disc->setPosition(32, 0);
    drawFrame();
    EXPECT_EQ(pixel(16, 32), kBlue);
    EXPECT_EQ(pixel(48, 32), kRed);

    disc->clear();
    disc->drawSolidCircle(engine::Vec2(16, 32), 8, 5000, engine::Color4F(0, 1, 0, 1));
    drawFrame();
    EXPECT_EQ(pixel(48, 32), kGreen);

    disc->setOpacity(0);
    drawFrame();
    EXPECT_EQ(pixel(48, 32), kBlue);
}

TEST_F(FramePixels, BatchesConsecutiveDrawsThatShareState) {
    struct Case {
        const char* name;
        std::function<void(engine::Scene&)> fill;
        std::size_t drawCalls, quads;
    };
    // Held here: each case restarts the Stage, which drains the autorelease pool.
    const engine::RefPtr<engine::Texture2D> red = twoColours(4, 4, kRed, kRed, true);
    const engine::RefPtr<engine::Texture2D> green = twoColours(4, 4, kGreen, kGreen, true);
    const std::vector<Case> cases = {
        {"sprites of one texture",
         [&](engine::Scene& s) {
             for (int i = 0; i < 500; ++i)
                 s.addChild(Sprite::createWithTexture(red.get()));
         },
         1, 500},
        {"textures alternating",
         [&](engine::Scene& s) {
             for (int i = 0; i < 10; ++i)
                 s.addChild(Sprite::createWithTexture((i % 2 ? red : green).get()));
         },
         10, 10},
        {"a repeating sprite stays one batch",
         [&](engine::Scene& s) { s.addChild(Sprite::createWithTexture(red.get(), engine::Rect(0, 0, 12, 8))); }, 1, 6},
        {"thousands of discs",
         [&](engine::Scene& s) {
             engine::DrawNode* discs = engine::DrawNode::create();
             for (int i = 0; i < 5000; ++i)
                 discs->drawSolidCircle(engine::Vec2(i % 64, i / 80), 2, 20, engine::Color4F(1, 0, 0, 1));
             s.addChild(discs);
         },
         1, 0},
        {"a layer then sprites",
         [&](engine::Scene& s) {
             s.addChild(engine::ColorLayer::create(kBlue));
             for (int i = 0; i < 3; ++i)
                 s.addChild(Sprite::createWithTexture(red.get()));
         },
         2, 4},
        {"layers and shapes between them share the white texel",
         [&](engine::Scene& s) {
             s.addChild(engine::ColorLayer::create(kBlue));
             engine::DrawNode* disc = engine::DrawNode::create();
             disc->drawSolidCircle(engine::Vec2(32, 32), 8, 16, engine::Color4F(1, 0, 0, 1));
             s.addChild(disc);
             s.addChild(engine::ColorLayer::create(kGreen, 8, 8));
         },
         1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDesignSize(kSize);
        c.fill(*scene_);
        drawFrame();
        EXPECT_EQ(host_->renderer().drawCalls(), c.drawCalls);
        EXPECT_EQ(host_->renderer().quads(), c.quads);
    }
}

}  // namespace
