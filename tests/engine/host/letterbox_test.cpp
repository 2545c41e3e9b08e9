// A window resized after the design resolution was set keeps its logical
// size: the picture scales by the policy into a centred viewport between black
// bars, touches map through the same transform, and going back restores it.
#include "support/StageFixture.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;

using Letterbox = StageFixture;

TEST_F(Letterbox, AResizedWindowShowsTheSameLogicalWindowScaledAndCentred) {
    const struct {
        Size start, design;
        ResolutionPolicy policy;
        Size resized;
        Size win;
        Rect viewport;
    } cases[] = {
        // Landscape, fixed height: the logical window is 1024 x 768 from the start.
        {{1024, 768}, {1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}, {1024, 768}, {0, 0, 1024, 768}},
        {{1024, 768}, {1024, 768}, ResolutionPolicy::FixedHeight, {2048, 768}, {1024, 768}, {512, 0, 1024, 768}},
        {{1024, 768}, {1024, 768}, ResolutionPolicy::FixedHeight, {800, 768}, {1024, 768}, {0, 84, 800, 600}},
        {{1024, 768}, {1024, 768}, ResolutionPolicy::FixedHeight, {2560, 1440}, {1024, 768}, {320, 0, 1920, 1440}},
        // Started wide: 1136 x 640 logical at Medium, then squeezed to 4:3.
        {{1136, 640}, {960, 640}, ResolutionPolicy::FixedHeight, {1024, 768}, {1136, 640}, {0, 95, 1024, 577}},
        // Portrait, fixed width, then turned wide.
        {{640, 960}, {640, 960}, ResolutionPolicy::FixedWidth, {1280, 960}, {640, 960}, {320, 0, 640, 960}},
        // Fixed size: a landscape design in a portrait window from the start, bars above and below.
        {{720, 1280}, {1024, 768}, ResolutionPolicy::FixedSize, {720, 1280}, {1024, 768}, {0, 370, 720, 540}},
        {{720, 1280}, {1024, 768}, ResolutionPolicy::FixedSize, {1280, 720}, {1024, 768}, {160, 0, 960, 720}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resized.width << "x" << c.resized.height);
        stage().reset();
        stage().setFrameSize(c.start.width, c.start.height);
        stage().setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        const Rect startView = stage().getViewport();
        if (c.policy != ResolutionPolicy::FixedSize) {
            EXPECT_EQ(startView, Rect(Vec2(), c.start)) << "the starting frame is filled";
        }
        stage().setFrameSize(c.resized.width, c.resized.height);
        EXPECT_EQ(stage().getWinSize(), c.win);
        const Rect view = stage().getViewport();
        EXPECT_EQ(view, c.viewport) << view.origin.x << "," << view.origin.y << " " << view.size.width << "x"
                                    << view.size.height;
        const float scale = stage().getContentScaleFactor();
        EXPECT_NEAR(scale, view.size.width / c.win.width, 2e-3);
        // Window pixels are y-down from the top left; the viewport's corners are the design's.
        const Vec2 topLeft = stage().windowToDesign(view.origin.x, c.resized.height - view.getMaxY());
        EXPECT_NEAR(topLeft.x, 0, 1e-3);
        EXPECT_NEAR(topLeft.y, c.win.height, 1.5f);
        const Vec2 centre = stage().windowToDesign(view.getMidX(), c.resized.height - view.getMidY());
        EXPECT_NEAR(centre.x, c.win.width / 2, 0.1);
        EXPECT_NEAR(centre.y, c.win.height / 2, 0.1);  // whole-pixel viewport
        // A click in the left or bottom bar lands outside the design.
        if (view.origin.x > 0) {
            EXPECT_LT(stage().windowToDesign(view.origin.x / 2, c.resized.height / 2).x, 0);
        }
        if (view.origin.y > 0) {
            EXPECT_LT(stage().windowToDesign(c.resized.width / 2, c.resized.height - 1).y, 0);
        }
        for (const Vec2 point : {Vec2(0, 0), Vec2(100, 200), Vec2(c.win.width, c.win.height)}) {
            const Vec2 pixel = stage().designToWindow(point);
            const Vec2 back = stage().windowToDesign(pixel.x, pixel.y);
            EXPECT_NEAR(back.x, point.x, 1e-3);
            EXPECT_NEAR(back.y, point.y, 1e-3);
        }
        // Back to the starting size (F11 twice): the same picture as before.
        stage().setFrameSize(c.start.width, c.start.height);
        EXPECT_EQ(stage().getWinSize(), c.win);
        EXPECT_EQ(stage().getViewport(), startView);
    }
}

TEST_F(Letterbox, TouchesInAResizedWindowReachTheSameDesignPoint) {
    stage().setFrameSize(1024, 768);
    stage().setDesignResolutionSize(1024, 768, ResolutionPolicy::FixedHeight);
    engine::Scene* scene = runScene();
    std::vector<Vec2> touched;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch* t) { return touched.push_back(t->getLocation()), true; };
    engine::EventDispatcher::getInstance().addListener(listener, scene);
    stage().setFrameSize(2048, 768);  // wider: 512-pixel bars left and right
    stage().touchBegan(0, 512 + 256, 768 - 192);
    stage().touchEnded(0, 512 + 256, 768 - 192);
    frames(1);
    ASSERT_EQ(touched.size(), 1u);
    EXPECT_EQ(touched[0], Vec2(256, 192));
}

}  // namespace
