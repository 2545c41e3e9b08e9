// Whole frames on real GL: the fade through black, screen capture to PNG, and
// the batcher's draw-call counts and what each texture of a batch draws.
#include "OffscreenFixture.h"

#include "engine/render/GLBatcher.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/ShaderSources.h"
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

// Sums the channels, so black is 0 and white is 765; alpha is left out.
int brightness(const engine::Color4B& c) { return c.r + c.g + c.b; }

// Both scenes are plain white, so any darkness in between can only come from the transition.
TEST_F(FramePixels, FadeMidPointIsDarkerThanBothEnds) {
    scene_->addChild(engine::ColorLayer::create(kWhite));
    drawFrame();
    const int before = brightness(pixel(32, 32));

    engine::Scene* next = engine::Scene::create();
    next->addChild(engine::ColorLayer::create(kWhite));
    engine::Stage::getInstance().replaceScene(next);
    // Thirty frames of 1/60 s put the probe half a second into the change; the forty after it
    // bring the total to about 1.17 s, by which time the fade must be over.
    for (int i = 0; i < 30; ++i)
        drawFrame();
    const int middle = brightness(pixel(32, 32));
    for (int i = 0; i < 40; ++i)
        drawFrame();
    const int after = brightness(pixel(32, 32));

    EXPECT_EQ(before, 3 * 255);
    EXPECT_EQ(after, 3 * 255);
    // Below 180 in total, which is an average under 60 per channel, so slight dimming is not
    // enough to pass.
    EXPECT_LT(middle, 3 * 60);
}

TEST_F(FramePixels, ALetterboxedFrameDrawsBetweenBlackBarsAndScissorsInsideIt) {
    // Laid out for 64 x 64, then the window turns 64 x 32: a 32 x 32 picture in the middle.
    engine::ClippingRectangleNode* leftHalf = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 32, 64));
    leftHalf->addChild(engine::ColorLayer::create(kRed));
    scene_->addChild(engine::ColorLayer::create(kGreen));
    scene_->addChild(leftHalf);
    // The window changes after the scene is laid out. The design size has to stay 64 x 64, with
    // the picture scaled by 0.5 and moved 16 pixels right to fill x 16 to 48.
    engine::Stage::getInstance().setFrameSize(kSize, kSize / 2);
    EXPECT_EQ(engine::Stage::getInstance().getWinSize(), engine::Size(kSize, kSize));
    drawFrame();
    // The clip of 32 points becomes 16 pixels starting at the bar's edge, so red runs from x 16 to
    // 32 and green from 32 to 48. The probes sit about two pixels either side of each boundary,
    // where a scissor that ignored the offset or the scale would show.
    const struct {
        int x, y;
        engine::Color4B colour;
    } probes[] = {{4, 16, kBlack},  {14, 16, kBlack}, {18, 16, kRed},   {30, 16, kRed},
                  {34, 16, kGreen}, {46, 16, kGreen}, {50, 16, kBlack}, {60, 16, kBlack}};
    for (const auto& probe : probes)
        EXPECT_EQ(pixel(probe.x, probe.y), probe.colour) << probe.x << "," << probe.y;
}

// Runs one capture that can be written and one whose folder does not exist; the callback has to
// report both.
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
        // Clears the path first, so an image that loads afterwards must come from this capture.
        std::filesystem::remove(c.path);
        int calls = 0;
        // Starts as the opposite of the expected result, so the check passes only if the callback
        // really sets it.
        bool reported = !c.ok;
        std::string reportedPath;
        // The callback writes to locals of this iteration by reference, so it has to run before
        // the iteration ends.
        engine::captureScreen(c.path, [&](bool ok, const std::string& path) {
            ++calls;
            reported = ok;
            reportedPath = path;
        });
        drawFrame();
        // The second frame shows that the request is used up by the first: the count must stay at
        // 1.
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
    // The disc reaches from 20 to 44 on the middle row and the green corner layer from 28 to 36,
    // so (24, 32) sees the disc alone and (32, 32) sees what was drawn last.
    disc->drawSolidCircle(engine::Vec2(32, 32), 12, 24, engine::Color4F(1, 0, 0, 1));
    scene_->addChild(disc);
    engine::ColorLayer* corner = engine::ColorLayer::create(kGreen, 8, 8);
    corner->setPosition(28, 28);
    scene_->addChild(corner);
    drawFrame();
    // One draw call proves that nothing split the batch, so the colours below depend on the order
    // of the indices inside it.
    EXPECT_EQ(host_->renderer().drawCalls(), 1u);
    EXPECT_EQ(pixel(2, 2), kBlue);
    EXPECT_EQ(pixel(24, 32), kRed);
    EXPECT_EQ(pixel(32, 32), kGreen);
}

// Takes one retained mesh through a move, a rebuild and an opacity change. Each step must reach
// the screen although the vertices live in a buffer that outlasts the frame.
TEST_F(FramePixels, ABigMeshFollowsItsNodeAndItsEditsAcrossFrames) {
    scene_->addChild(engine::ColorLayer::create(kBlue));
    engine::DrawNode* disc = engine::DrawNode::create();
    // Enough vertices to be kept in a buffer of its own.
    disc->drawSolidCircle(engine::Vec2(16, 32), 8, 5000, engine::Color4F(1, 0, 0, 1));
    ASSERT_GE(disc->getVertexCount(), engine::GLRenderer::kRetainedMeshVertices);
    scene_->addChild(disc);
    drawFrame();
    EXPECT_EQ(pixel(16, 32), kRed);
    // One call for the blue layer's batch and one for the mesh, which does not join it.
    EXPECT_EQ(host_->renderer().drawCalls(), 2u);

    // Moves only the node: the disc's own vertices stay centred on x = 16, and the 32-point offset
    // must bring it to x = 48.
    disc->setPosition(32, 0);
    drawFrame();
    EXPECT_EQ(pixel(16, 32), kBlue);
    EXPECT_EQ(pixel(48, 32), kRed);

    // Rebuilds the same shape with the same number of segments, so only the colour differs; a
    // renderer that judged change by size would still show red.
    disc->clear();
    disc->drawSolidCircle(engine::Vec2(16, 32), 8, 5000, engine::Color4F(0, 1, 0, 1));
    drawFrame();
    EXPECT_EQ(pixel(48, 32), kGreen);

    // Opacity belongs to the node, not to the drawn shapes, so it has to take effect without
    // another edit of the mesh.
    disc->setOpacity(0);
    drawFrame();
    EXPECT_EQ(pixel(48, 32), kBlue);
}

TEST_F(FramePixels, AMeshOfManySlicesDrawsEveryOne) {
    // Far more triangles than one slice: the discs drawn first and last must both show.
    engine::DrawNode* discs = engine::DrawNode::create();
    // Sized from the slice constant so that the mesh spans more than two slices. With a slice of
    // 10000 triangles this gives 22 discs; at 998 triangles each that is 21956, just over 20000.
    // The extra 2 makes up for the division rounding down and for the two triangles each fan
    // lacks.
    const std::size_t discsWanted = 2 * engine::GLBatcher::kSoftwareSliceTriangles / 1000 + 2;
    for (std::size_t i = 0; i + 1 < discsWanted; ++i)
        discs->drawSolidCircle(engine::Vec2(16, 16), 6, 1000, engine::Color4F(1, 0, 0, 1));
    // The only green disc comes last and stands apart from the red pile, so losing the final slice
    // would leave (48, 48) black.
    discs->drawSolidCircle(engine::Vec2(48, 48), 6, 1000, engine::Color4F(0, 1, 0, 1));
    // A fan of n vertices is n - 2 triangles.
    ASSERT_GT(discs->getVertexCount() - 2 * discsWanted, 2 * engine::GLBatcher::kSoftwareSliceTriangles);
    scene_->addChild(discs);
    drawFrame();
    EXPECT_EQ(pixel(16, 16), kRed);
    EXPECT_EQ(pixel(48, 48), kGreen);
    EXPECT_EQ(pixel(48, 16), kBlack);
}

TEST_F(FramePixels, PlainAndTintedSpritesShareABatchAndKeepTheirColours) {
    // The plain sprite first: the batch must still multiply by colour once a tinted one joins.
    const engine::RefPtr<engine::Texture2D> white = twoColours(8, 8, kWhite, kWhite, true);
    const auto sprite = [&](float x, float y) {
        Sprite* added = Sprite::createWithTexture(white.get());
        added->setPosition(x, y);
        scene_->addChild(added);
        return added;
    };
    sprite(8, 8);
    sprite(24, 8)->setColor(engine::Color3B(0, 255, 0));
    // White at opacity 128 over black comes to about 128 per channel; the probe uses a tolerance
    // because blending may round either way.
    sprite(40, 8)->setOpacity(128);
    drawFrame();
    EXPECT_EQ(host_->renderer().drawCalls(), 1u);
    EXPECT_EQ(pixel(8, 8), kWhite);
    EXPECT_EQ(pixel(24, 8), kGreen);
    EXPECT_TRUE(near(pixel(40, 8), engine::Color4B(128, 128, 128, 255))) << pixel(40, 8);
}

// Each case fills a fresh scene and states how many draw calls and quads that frame must cost,
// which pins down the conditions that end a batch.
TEST_F(FramePixels, BatchesConsecutiveDrawsThatShareState) {
    struct Case {
        const char* name;
        std::function<void(engine::Scene&)> fill;
        // Quads are counted apart from indexed shapes, so discs add none. A repeating sprite
        // counts one per tile: a 12 x 8 area of a 4 x 4 texture is 3 x 2 = 6.
        std::size_t drawCalls, quads;
    };
    // Held here: each case restarts the Stage, which drains the autorelease pool.
    const engine::RefPtr<engine::Texture2D> red = twoColours(4, 4, kRed, kRed, true);
    const engine::RefPtr<engine::Texture2D> green = twoColours(4, 4, kGreen, kGreen, true);
    const std::vector<std::uint8_t> halfCoverage(4 * 4, 128);
    const engine::RefPtr<engine::Texture2D> coverage =
        engine::Texture2D::createWithPixels(halfCoverage.data(), 4, 4, engine::PixelFormat::Alpha8);
    std::vector<engine::RefPtr<engine::Texture2D>> distinct;
    // The inclusive bound makes one texture more than a batch can hold, which the overflow case
    // needs; the case that exactly fills the units leaves the last one out.
    for (int i = 0; i <= engine::shaders::kMaxBatchTextures; ++i)
        distinct.emplace_back(twoColours(4, 4, kRed, kRed, true));
    // A one-slot program, as every custom fragment shader is.
    const engine::RefPtr<engine::ShaderProgram> custom = engine::ShaderProgram::create(
        engine::shaders::kPositionTextureColorVertex, engine::shaders::kPositionTextureColorFragment);
    // The sprites keep their default position and pile up at the origin, since these cases check
    // counts and not pixels.
    const auto sprite = [](engine::Scene& s, engine::Texture2D* texture) {
        Sprite* added = Sprite::createWithTexture(texture);
        s.addChild(added);
        return added;
    };
    const std::vector<Case> cases = {
        {"sprites of one texture",
         [&](engine::Scene& s) {
             for (int i = 0; i < 500; ++i)
                 sprite(s, red.get());
         },
         1, 500},
        {"two textures alternating share one batch",
         [&](engine::Scene& s) {
             for (int i = 0; i < 10; ++i)
                 sprite(s, (i % 2 ? red : green).get());
         },
         1, 10},
        {"as many textures as units, twice over",
         [&](engine::Scene& s) {
             // The second round meets only textures that already have a unit, so it must add quads
             // without a new draw call.
             for (int round = 0; round < 2; ++round)
                 for (int i = 0; i < engine::shaders::kMaxBatchTextures; ++i)
                     sprite(s, distinct[static_cast<std::size_t>(i)].get());
         },
         1, 2 * engine::shaders::kMaxBatchTextures},
        {"one texture more than units starts a second batch",
         [&](engine::Scene& s) {
             for (const auto& texture : distinct)
                 sprite(s, texture.get());
         },
         2, distinct.size()},
        {"a blend change breaks the batch",
         [&](engine::Scene& s) {
             sprite(s, red.get());
             // The odd blend sits in the middle, so the last sprite cannot rejoin the first one's
             // batch without being drawn out of order: three calls.
             sprite(s, red.get())->setBlendFunc(engine::BlendFunc::ADDITIVE);
             sprite(s, red.get());
         },
         3, 3},
        {"a custom program samples one texture per draw call",
         [&](engine::Scene& s) {
             sprite(s, red.get());
             // The four custom sprites alternate textures and so cost one call each; with the
             // ordinary sprite before and after them that makes 1 + 4 + 1 = 6.
             for (int i = 0; i < 4; ++i)
                 sprite(s, (i % 2 ? red : green).get())->setShaderProgram(custom.get());
             sprite(s, green.get());
         },
         6, 6},
        {"a one-channel texture batches with pictures",
         [&](engine::Scene& s) {
             sprite(s, red.get());
             sprite(s, coverage.get());
             sprite(s, green.get());
         },
         1, 3},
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
        {"a layer covering the view keeps its batch to itself",
         [&](engine::Scene& s) {
             // The layer is one quad in its own call and the three sprites share a second, giving
             // 2 calls and 4 quads.
             s.addChild(engine::ColorLayer::create(kBlue));
             for (int i = 0; i < 3; ++i)
                 sprite(s, red.get());
         },
         2, 4},
        {"a small layer between sprites joins them",
         [&](engine::Scene& s) {
             sprite(s, red.get());
             s.addChild(engine::ColorLayer::create(kBlue, 8, 8));
             sprite(s, green.get());
         },
         1, 3},
        {"a batch of many textures stops growing at its sampling budget",
         [&](engine::Scene& s) {
             sprite(s, red.get());
             sprite(s, green.get());
             // Half the view in each texture: 0.5 x 2 would fit, 1.0 x 2 is over budget.
             for (int i = 0; i < 2; ++i) {
                 // Scaling a 4 x 4 texture by 16 and 8 gives 64 x 32, half of the 64 x 64 view.
                 // The two small sprites have already put both textures in the batch, so the
                 // second large one is what starts a new call.
                 Sprite* half = sprite(s, (i % 2 ? green : red).get());
                 half->setScaleX(16);
                 half->setScaleY(8);
             }
         },
         2, 4},
        {"layers and shapes between them share the white texel",
         [&](engine::Scene& s) {
             // This layer covers the view too, yet stays in one batch, because the disc and the
             // small layer bring no further texture. The disc is not a quad, hence 2.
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
        // Filling has to follow the restart above, which replaces the scene that `scene_` points
        // to.
        c.fill(*scene_);
        drawFrame();
        EXPECT_EQ(host_->renderer().drawCalls(), c.drawCalls);
        EXPECT_EQ(host_->renderer().quads(), c.quads);
    }
}

TEST_F(FramePixels, EveryTextureOfABatchDrawsFromItsOwnUnit) {
    // One texture more than a batch holds, each its own colour, in a row of 8 x 8 tiles; then
    // coverage textures beside RGBA ones of the same alpha, which must come out the same.
    constexpr int kTiles = engine::shaders::kMaxBatchTextures + 1;
    std::vector<engine::Color4B> colours;
    for (int i = 0; i < kTiles; ++i)
        colours.emplace_back(static_cast<std::uint8_t>(40 + 25 * i), static_cast<std::uint8_t>(255 - 20 * i),
                             static_cast<std::uint8_t>(i % 2 ? 200 : 30), 255);
    const auto tile = [&](engine::Texture2D* texture, int column, int row) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setScale(2);
        // Scaled by 2, a 4 x 4 texture fills an 8 x 8 cell, and the position is the cell's centre.
        // Column 8 wraps to 0, with the caller passing the next row.
        sprite->setPosition(4.0f + 8.0f * static_cast<float>(column % 8), 4.0f + 8.0f * static_cast<float>(row));
        scene_->addChild(sprite);
        return sprite;
    };
    for (int i = 0; i < kTiles; ++i)
        tile(twoColours(4, 4, colours[static_cast<std::size_t>(i)], colours[static_cast<std::size_t>(i)], true), i,
             i / 8);
    // Opaque, half and faint coverage. Each value gives a pair in row 3, the one-channel tile in
    // the even column and its RGBA twin to the right. The colour tiles stay clear of that row
    // while there are no more than 24 of them.
    const std::uint8_t alphas[] = {255, 128, 40};
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::uint8_t> coverage(16, alphas[i]);
        tile(engine::Texture2D::createWithPixels(coverage.data(), 4, 4, engine::PixelFormat::Alpha8), 2 * i, 3)
            ->setColor(engine::Color3B(250, 200, 100));
        tile(twoColours(4, 4, engine::Color4B(255, 255, 255, alphas[i]), engine::Color4B(255, 255, 255, alphas[i]),
                        true),
             2 * i + 1, 3)
            ->setColor(engine::Color3B(250, 200, 100));
    }
    drawFrame();
    for (int i = 0; i < kTiles; ++i)
        EXPECT_EQ(pixel(4 + 8 * (i % 8), 4 + 8 * (i / 8)), colours[static_cast<std::size_t>(i)]) << "tile " << i;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(static_cast<int>(alphas[i]));
        // Pair i has its centres at x = 4 + 16i and 12 + 16i, so pair 1 compares x = 20 with x =
        // 28. The check against black rules out a match between two tiles that both failed to
        // draw.
        EXPECT_EQ(pixel(4 + 16 * i, 28), pixel(12 + 16 * i, 28));
        EXPECT_NE(pixel(4 + 16 * i, 28), kBlack);
    }
    // At full coverage the tint must come through unchanged, which fixes the actual colour and not
    // just the agreement within a pair.
    EXPECT_EQ(pixel(4, 28), engine::Color4B(250, 200, 100, 255));
}

}  // namespace
