/*
 * Checks that a block layer keeps touches and wheel turns from what lies behind it. The fixture
 * puts two counting listeners on the scene itself, and layers are added as children of that scene,
 * so input reaches the counters only when no layer claims it first. A layer claims either its own
 * rectangle or the whole screen, and does so only while visible.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "support/StageFixture.h"
#include "support/Touches.h"
#include "widgets/OVBlockLayerColor.h"

#include <gtest/gtest.h>

namespace {

class BlockLayerTest : public StageFixture {
protected:
    // A counter behind everything, on the scene itself.
    void SetUp() override {
        // The base set-up has to run first, because runScene() and the dispatcher rely on the
        // stage it prepares.
        StageFixture::SetUp();
        scene = runScene();
        behind.listenOn(scene);
        engine::WheelListener* wheel = engine::WheelListener::create();
        // The comma operator counts the turn and then yields true as the listener's result.
        wheel->onWheel = [this](const engine::Vec2&, const engine::Vec2&) { return ++wheelsBehind, true; };
        engine::EventDispatcher::getInstance().addListener(wheel, scene);
    }
    void tap(float x, float y) {
        sendTouch(engine::TouchPhase::Began, engine::Vec2(x, y));
        // The touch is ended as well as begun, so none is left open for the next tap.
        sendTouch(engine::TouchPhase::Ended, engine::Vec2(x, y));
        frames(1);
    }
    // A wheel notch down at a design point (window pixels have y down over the 640-high frame).
    void scroll(float x, float y) {
        // The y axis is flipped to hit the same spot as tap(): design height 50 becomes window
        // height 590.
        stage().mouseWheel(x, 640 - y, engine::Vec2(0, -1));
        frames(1);
    }

    engine::Scene* scene = nullptr;
    TouchCounter behind;
    int wheelsBehind = 0;
};

TEST_F(BlockLayerTest, ClaimsTouchesByModeVisibilityAndRectangle) {
    const engine::Color4B dim(0, 0, 0, 128);
    // The layer below is 300 wide at x 100, so it spans 100 to 400: 150 is inside, while 90 and
    // 410 fall just outside either edge. A tap at 900 can only be blocked in full mode. The hidden
    // rows tap at 150, inside the rectangle, so that visibility alone explains why the touch
    // passes.
    const struct {
        const char* what;
        bool blocksEverything;
        bool visible;
        float tapX;
        bool blocked;
    } cases[] = {
        {"partial, inside", false, true, 150, true},
        {"partial, left of it", false, true, 90, false},
        {"partial, right of it", false, true, 410, false},
        {"partial, hidden", false, false, 150, false},
        {"full, far outside its rectangle", true, true, 900, true},
        {"full, hidden", true, false, 150, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OVBlockLayerColor* layer = OVBlockLayerColor::create(dim, 300, 100, c.blocksEverything);
        ASSERT_NE(layer, nullptr);
        layer->setPosition(100, 0);
        layer->setVisible(c.visible);
        scene->addChild(layer);
        // The counters belong to the fixture and would carry over from the previous row.
        behind.count = 0;
        wheelsBehind = 0;
        tap(c.tapX, 50);
        scroll(c.tapX, 50);
        EXPECT_EQ(behind.count, c.blocked ? 0 : 1);
        EXPECT_EQ(wheelsBehind, c.blocked ? 0 : 1);
        // Removing the layer ends the block.
        scene->removeChild(layer);
        behind.count = 0;
        wheelsBehind = 0;
        tap(c.tapX, 50);
        scroll(c.tapX, 50);
        EXPECT_EQ(behind.count, 1);
        EXPECT_EQ(wheelsBehind, 1);
    }
}

TEST_F(BlockLayerTest, ChildrenOfTheLayerAreAskedFirst) {
    OVBlockLayerColor* overlay = OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 160), 960, 640);
    // Leaving out the last argument of create() gives a layer that blocks the whole screen.
    EXPECT_TRUE(overlay->blocksEverything());
    scene->addChild(overlay);
    engine::Node* panelButton = engine::Node::create();
    overlay->addChild(panelButton);
    int reachedButton = 0;
    engine::TouchListener* button = engine::TouchListener::create();
    button->setSwallowTouches(true);
    // The callback tests no position, so the button would accept any touch it is offered. Its
    // count of 1 therefore shows that it was asked before its parent, which blocks everything and
    // would have claimed the tap.
    button->onTouchBegan = [&](engine::Touch*) {
        ++reachedButton;
        return true;
    };
    engine::EventDispatcher::getInstance().addListener(button, panelButton);

    tap(480, 320);
    EXPECT_EQ(reachedButton, 1);
    EXPECT_EQ(behind.count, 0);
}

}  // namespace
