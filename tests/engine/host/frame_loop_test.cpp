/*
 * Checks the stage's frame step without a window: the order of work inside a frame, the time step
 * handed to updates, and the mapping between window and design sizes. A recording node and small
 * callbacks write to one shared log, so the order of phases can be compared as a list. Frames are
 * stepped by the tests themselves, which makes every time step a chosen number.
 */
#include "engine/actions/InstantActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"

#include "support/StageFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class FrameLoop : public StageFixture {};

// The log pointer starts out null and is used without a check, so it must be set before the first
// frame updates or draws the node.
struct Recorder : Node {
    std::vector<std::string>* log = nullptr;
    std::vector<float> dts;
    void update(float dt) override {
        dts.push_back(dt);
        log->push_back("update");
    }
    void draw(Renderer&, const AffineTransform&) override { log->push_back("draw"); }
};

TEST_F(FrameLoop, OneFrameRunsInputActionsUpdatesTasksThenDraw) {
    NullRenderer renderer;
    stage().setRenderer(&renderer);
    Scene* scene = runScene();
    std::vector<std::string> log;
    auto* node = createAutoreleased<Recorder>();
    node->log = &log;
    node->setContentSize(Size(10, 10));
    scene->addChild(node);
    node->scheduleUpdate();
    TouchListener* listener = TouchListener::create();
    // push_back returns nothing, so the comma expression logs first and then yields false as the
    // callback's result.
    listener->onTouchBegan = [&](Touch*) { return log.push_back("input"), false; };
    EventDispatcher::getInstance().addListener(listener, node);
    frames(1);
    // The warm-up frame's own entries are dropped, but the renderer still counts it, hence two
    // frames drawn at the end.
    log.clear();

    node->runAction(CallFunc::create([&] { log.push_back("action"); }));
    stage().runOnMainThread([&] { log.push_back("task"); });
    stage().touchBegan(0, 1, 1);
    stage().step(FRAME);
    EXPECT_EQ(log, (std::vector<std::string>{"input", "action", "update", "task", "draw"}));
    EXPECT_EQ(renderer.framesDrawn(), 2u);
}

TEST_F(FrameLoop, DtIsZeroOnTheFirstFrameAfterEveryStartAndNothingRunsWhileStopped) {
    Scene* scene = runScene();
    auto* node = createAutoreleased<Recorder>();
    std::vector<std::string> log;
    node->log = &log;
    scene->addChild(node);
    node->scheduleUpdate();
    // The two frames give 0 and 0.5, the three while stopped add nothing, and the two after the
    // restart give 0 and 0.5 again.
    frames(2, 0.5f);
    stage().stopAnimation();
    frames(3, 0.5f);
    stage().startAnimation();
    frames(2, 0.5f);
    EXPECT_EQ(node->dts, (std::vector<float>{0.f, 0.5f, 0.f, 0.5f}));
    EXPECT_FALSE(stage().isEndRequested());
    stage().end();
    EXPECT_TRUE(stage().isEndRequested());
}

TEST_F(FrameLoop, DesignResolutionPolicies) {
    // For example, 1280 x 720 with a fixed design height of 640 scales by 720 / 640 = 1.125, so
    // the logical width grows to 1280 / 1.125, about 1137.8.
    struct Case {
        Size frame, design;
        ResolutionPolicy policy;
        Size win;
        float scale;
    } cases[] = {
        {{1136, 640}, {960, 640}, ResolutionPolicy::FixedHeight, {1136, 640}, 1.f},
        {{2048, 1536}, {1024, 768}, ResolutionPolicy::FixedHeight, {1024, 768}, 2.f},
        {{1280, 720}, {960, 640}, ResolutionPolicy::FixedHeight, {1280 * 640.f / 720, 640}, 720 / 640.f},
        {{1280, 720}, {960, 640}, ResolutionPolicy::FixedWidth, {960, 720 * 960.f / 1280}, 1280 / 960.f},
    };
    for (const Case& c : cases) {
        stage().setFrameSize(c.frame.width, c.frame.height);
        stage().setDesignResolutionSize(c.design.width, c.design.height, c.policy);
        EXPECT_FLOAT_EQ(stage().getWinSize().width, c.win.width);
        EXPECT_FLOAT_EQ(stage().getWinSize().height, c.win.height);
        EXPECT_FLOAT_EQ(stage().getContentScaleFactor(), c.scale);
        EXPECT_EQ(stage().getFrameSize(), c.frame);
    }
    // Still under the last case, 960 x 720 logical: window y 720 is the bottom edge, which is
    // design y 0.
    EXPECT_EQ(stage().windowToDesign(0, 720), Vec2(0, 0));
    for (Vec2 point : {Vec2(0, 0), Vec2(480, 360), Vec2(960, 720)}) {
        const Vec2 pixel = stage().designToWindow(point);
        EXPECT_NEAR(stage().windowToDesign(pixel.x, pixel.y).x, point.x, 1e-3);
        EXPECT_NEAR(stage().windowToDesign(pixel.x, pixel.y).y, point.y, 1e-3);
    }
    // A scene made now fills the window.
    EXPECT_EQ(Scene::create()->getContentSize(), stage().getWinSize());
}

}  // namespace
