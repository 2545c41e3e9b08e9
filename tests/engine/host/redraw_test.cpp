// The Stage draws a frame only when the picture may have changed since the last one it drew, and tells
// the host how long it may sleep.
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

#include "support/StageFixture.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The label test needs this font installed at exactly this path; otherwise Label::create is
// expected to give null and the test stops at its ASSERT.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Draws through a NullRenderer, so nothing reaches a screen: the tests step the Stage and watch
// how far the renderer's frame counter moves.
class Redraw : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        stage().setRenderer(&renderer);
        scene = runScene();
    }

    // Frames drawn by `count` steps.
    std::size_t drawnIn(int count) {
        // The counter runs on for the whole test, so only the difference over these steps counts.
        const std::size_t before = renderer.framesDrawn();
        frames(count);
        return renderer.framesDrawn() - before;
    }

    // An opaque white 4 x 4 sprite, already in the scene. Adding it is itself a change, so callers
    // run a few frames before they start counting.
    Sprite* sprite() {
        const std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
        Sprite* picture = Sprite::createWithTexture(Texture2D::createWithPixels(pixels.data(), 4, 4));
        scene->addChild(picture);
        return picture;
    }

    NullRenderer renderer;
    Scene* scene = nullptr;
};

TEST_F(Redraw, EachKindOfChangeDrawsOneFrameAndARepeatedValueNone) {
    Node* node = Node::create();
    scene->addChild(node);
    Sprite* picture = sprite();
    Label* label = Label::create("Bet", kFont, 20);
    ASSERT_NE(label, nullptr);
    scene->addChild(label);
    DrawNode* discs = DrawNode::create();
    scene->addChild(discs);
    ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(0, 0, 10, 10));
    scene->addChild(clip);
    Node* spare = Node::create();
    // The spare node is outside the tree until "child added" and again after "child removed"; this
    // reference keeps it alive through both and is given back at the end of the test.
    spare->retain();

    struct Case {
        const char* change;
        std::function<void()> make;
        std::size_t drawn;
    };
    // The cases run in order on the same nodes and build on each other. "Moved to where it is"
    // expects 0 only because the case before it set (5, 6), and "nothing left to clear" relies on
    // the clear just above it.
    const std::vector<Case> cases = {
        {"moved", [&] { node->setPosition(5, 6); }, 1},
        {"moved to where it is", [&] { node->setPosition(5, 6); }, 0},
        {"scaled", [&] { node->setScale(2); }, 1},
        {"turned", [&] { node->setRotation(30); }, 1},
        {"resized", [&] { node->setContentSize(Size(3, 4)); }, 1},
        {"hidden", [&] { node->setVisible(false); }, 1},
        {"hidden again", [&] { node->setVisible(false); }, 0},
        {"faded", [&] { picture->setOpacity(100); }, 1},
        {"tinted", [&] { picture->setColor(Color3B(1, 2, 3)); }, 1},
        {"tinted the same", [&] { picture->setColor(Color3B(1, 2, 3)); }, 0},
        {"flipped", [&] { picture->setFlippedX(true); }, 1},
        {"blended otherwise", [&] { picture->setBlendFunc(BlendFunc::ADDITIVE); }, 1},
        {"reordered", [&] { picture->setLocalZOrder(4); }, 1},
        {"child added", [&] { node->addChild(spare); }, 1},
        {"child removed", [&] { spare->removeFromParent(); }, 1},
        {"new text", [&] { label->setString("Deal"); }, 1},
        {"the same text", [&] { label->setString("Deal"); }, 0},
        {"text colour", [&] { label->setTextColor(Color4B(9, 9, 9, 255)); }, 1},
        {"outlined", [&] { label->enableOutline(Color4B(0, 0, 0, 255), 2); }, 1},
        {"disc drawn", [&] { discs->drawSolidCircle(Vec2(1, 1), 2, 20, Color4F(1, 0, 0, 1)); }, 1},
        {"discs cleared", [&] { discs->clear(); }, 1},
        {"nothing left to clear", [&] { discs->clear(); }, 0},
        {"clip moved", [&] { clip->setClippingRegion(Rect(1, 1, 10, 10)); }, 1},
        {"asked for", [&] { stage().requestRedraw(); }, 1},
        {"frame resized", [&] { stage().setFrameSize(800, 600); }, 1},
    };
    // Draws the newly built scene once, so that its setup is not charged to the first case.
    frames(1);
    ASSERT_EQ(drawnIn(3), 0u) << "a scene at rest";
    for (const Case& c : cases) {
        c.make();
        // Three steps per change tell one redraw from continuous redrawing: a change whose dirty
        // state was never cleared would give 3, not 1.
        EXPECT_EQ(drawnIn(3), c.drawn) << c.change;
        // The last of the three steps must have drawn nothing, even for the cases that drew a
        // frame.
        EXPECT_EQ(stage().drewLastFrame(), false) << c.change;
    }
    spare->release();
}

TEST_F(Redraw, InputDrawsAFrameEvenWhenNothingClaimsIt) {
    frames(2);
    stage().touchBegan(0, 10, 10);
    // Waiting input counts as work due now, so a host that sleeps by this value would not sleep on
    // the touch.
    EXPECT_EQ(stage().secondsUntilWork(), 0);
    stage().step(FRAME);
    EXPECT_TRUE(stage().drewLastFrame());
    // The touch is still down, yet only its arrival draws; holding it costs no further frames.
    EXPECT_EQ(drawnIn(2), 0u);
}

TEST_F(Redraw, AnAnimatedNodeDrawsEveryFrameWhileItMovesAndNoneAfter) {
    Sprite* picture = sprite();
    frames(2);
    // A sprite starts at x = 0, so this relative move ends at 30.
    picture->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    // The move's first step reads its start (elapsed 0); then 0.5 s of frames, the last landing on the end.
    EXPECT_EQ(drawnIn(31), 30u);
    EXPECT_EQ(drawnIn(10), 0u);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 30.f);
}

TEST_F(Redraw, AFadeDrawsEveryFrameUntilItEnds) {
    frames(2);
    // Replacing the running scene starts a transition, which must finish within the 70 steps
    // below. The lower bound of 60 drawn frames leaves room for how its first and last steps are
    // counted.
    stage().replaceScene(Scene::create());
    const std::size_t drawn = drawnIn(70);
    EXPECT_FALSE(stage().isTransitionRunning());
    EXPECT_GE(drawn, 60u);
    EXPECT_EQ(drawnIn(5), 0u);
}

TEST_F(Redraw, TheHostMaySleepThroughADelayButNotThroughWork) {
    frames(2);
    // Infinity means the host may sleep until something new arrives, while 0 asks for a step at
    // once.
    EXPECT_TRUE(std::isinf(stage().secondsUntilWork())) << "nothing scheduled";

    Node* node = Node::create();
    scene->addChild(node);
    bool called = false;
    node->runAction(Sequence::create({DelayTime::create(2.f), CallFunc::create([&] { called = true; })}));
    EXPECT_EQ(stage().secondsUntilWork(), 0) << "an action not started yet";
    // The first step starts the action at elapsed 0 and the second adds one FRAME, which leaves 2
    // - FRAME of the delay.
    frames(2);
    EXPECT_NEAR(stage().secondsUntilWork(), 2.f - FRAME, 1e-4);
    // A host that slept steps once with the time it slept.
    stage().step(2.f);
    // The 2 s step is longer than what was left of the delay, so the sequence runs on into the
    // callback within that same step.
    EXPECT_TRUE(called);

    node->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.f), FadeOut::create(0.5f)})));
    frames(2);
    EXPECT_NEAR(stage().secondsUntilWork(), 1.f - FRAME, 1e-4);
    // With the two steps above that makes 62, the first at elapsed 0: 61 frames, or about 1.017 s,
    // which is just past the 1 s delay and into the fade.
    frames(60);
    EXPECT_EQ(stage().secondsUntilWork(), 0) << "fading";

    node->stopAllActions();
    // Lets the stopped actions settle, so that the next 0 can come only from the scheduled update.
    frames(1);
    node->scheduleUpdate();
    EXPECT_EQ(stage().secondsUntilWork(), 0) << "a per-frame update";
    // Removed before the task is posted, for the same reason: each check should have a single
    // cause.
    node->unscheduleUpdate();
    stage().runOnMainThread([] {});
    EXPECT_EQ(stage().secondsUntilWork(), 0) << "a task";
    // Runs the posted task; with the queue empty and nothing scheduled, the wait goes back to
    // infinity.
    frames(1);
    EXPECT_TRUE(std::isinf(stage().secondsUntilWork()));
}

TEST_F(Redraw, APostFromAnyThreadWakesTheHost) {
    int wakeUps = 0;
    stage().setWakeUp([&] { ++wakeUps; });
    // No step lies between the post and the check, so the wake-up has to be called by the post
    // itself, not by a later frame.
    stage().runOnMainThread([] {});
    EXPECT_EQ(wakeUps, 1);
}

TEST_F(Redraw, AScrollViewIsUpdatedOnlyWhileItMoves) {
    ScrollView* view = ScrollView::create();
    view->setContentSize(Size(100, 100));
    // The content is 400 high in a window of 100, which leaves 300 points for the flick to coast
    // through.
    view->setInnerContainerSize(Size(100, 400));
    scene->addChild(view);
    frames(2);
    EXPECT_FALSE(view->isUpdateScheduled());
    // A quick flick upwards through the middle of the view, in window pixels.
    const auto at = [&](float y) { return stage().designToWindow(view->convertToWorldSpace(Vec2(50, y))); };
    // The finger travels from 40 to 60 to 80, 20 points at a time, with a frame after each event
    // so that the movement is spread over time and leaves a speed at release.
    stage().touchBegan(0, at(40).x, at(40).y);
    frames(1);
    stage().touchMoved(0, at(60).x, at(60).y);
    frames(1);
    stage().touchMoved(0, at(80).x, at(80).y);
    frames(1);
    stage().touchEnded(0, at(80).x, at(80).y);
    frames(1);
    EXPECT_TRUE(view->isScrolling());
    EXPECT_TRUE(view->isUpdateScheduled());
    EXPECT_GT(drawnIn(5), 0u) << "coasting";
    // Ten seconds of frames, ample for the coasting to die out; after that the view must have
    // dropped its own update, or the host could never sleep.
    frames(600);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_FALSE(view->isUpdateScheduled());
    EXPECT_EQ(drawnIn(5), 0u);
}

}  // namespace
