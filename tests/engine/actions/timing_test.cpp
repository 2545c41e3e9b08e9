/*
 * Pins down when actions and per-frame updates take effect within a stage step: which frame an
 * action first runs in, when it reads its start values, and how entering, pausing, stopping and
 * removal affect it. The tests step the stage by hand with chosen time steps and look at node
 * state between steps. Start values and elapsed time both date from an action's first step, not
 * from runAction. The action pass precedes the updates, and references held by the autorelease
 * pool last until the end of a frame.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include "ActionFixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

class ActionTiming : public ActionFixture {};

TEST_F(ActionTiming, FirstStepIsNextFrameAtElapsedZeroAndReadsStartValuesThen) {
    node->runAction(MoveTo::create(1.f, Vec2(100, 0)));
    node->setPosition(50, 0);  // after runAction, before the first step: this is the start value
    stage().step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0)) << "first step is at elapsed 0 whatever dt is";
    stage().step(0.25f);
    // The move runs from 50 to 100, so a quarter of the way is 50 + 12.5 = 62.5, and elapsed 0.75
    // gives 87.5.
    EXPECT_FLOAT_EQ(node->getPositionX(), 62.5f);
    stage().step(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 87.5f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stage().step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0)) << "exact end value";
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionStartedDuringTheActionPassWaitsForTheNextFrame) {
    Node* other = Node::create();
    scene->addChild(other);
    node->runAction(CallFunc::create([other] { other->runAction(MoveBy::create(0.5f, Vec2(0, 10))); }));
    stage().step(0.25f);  // the call runs
    // Still counted as running, and the next step leaves the node at its origin: the pass that
    // started the move did not also step it.
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
    stage().step(0.25f);  // the move's first step, elapsed 0
    EXPECT_EQ(other->getPosition(), Vec2(0, 0));
    stage().step(0.25f);
    EXPECT_FLOAT_EQ(other->getPositionY(), 5.f);
}

TEST_F(ActionTiming, ZeroDurationFinishesAtItsFirstStep) {
    node->runAction(MoveTo::create(0.f, Vec2(7, 8)));
    node->runAction(ScaleTo::create(0.f, 2.f, 3.f));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    // A step of no length is enough, since an action without duration is complete at elapsed 0.
    // Until then runAction has changed nothing.
    stage().step(0.f);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
    EXPECT_EQ(node->getScaleX(), 2.f);
    EXPECT_EQ(node->getScaleY(), 3.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTiming, ActionsOfNodesNotRunningOrPausedWait) {
    // The node has no parent yet, so this reference is what keeps it alive across the pool drains
    // of the five frames.
    RefPtr<Node> offstage(Node::create());
    offstage->runAction(MoveBy::create(0.5f, Vec2(10, 0)));
    frames(5, 0.25f);
    EXPECT_EQ(offstage->getPosition(), Vec2(0, 0));
    scene->addChild(offstage.get());
    stage().step(0.25f);
    EXPECT_EQ(offstage->getPosition(), Vec2(0, 0)) << "first step on entering, at elapsed 0";
    offstage->pause();
    frames(4, 0.25f);
    EXPECT_EQ(offstage->getPosition(), Vec2(0, 0));
    offstage->resume();
    stage().step(0.25f);
    // One step of 0.25 after the resume is half of the 0.5 move. The four paused frames added no
    // time.
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 5.f);
}

TEST_F(ActionTiming, InstantsAndFades) {
    node->setOpacity(255);
    node->runAction(FadeTo::create(1.f, 0));
    frames(3, 0.25f);  // elapsed 0.5
    // Halfway from 255 to 0 is 127.5, which is rounded up to 128.
    EXPECT_EQ(node->getOpacity(), 128);
    frames(2, 0.25f);
    EXPECT_EQ(node->getOpacity(), 0);

    // Made one at a time: an action nobody runs is gone at the next frame's pool drain.
    struct Case {
        std::function<FiniteTimeAction*()> make;
        bool visible;
        int opacity;
    } cases[] = {
        {[] { return Hide::create(); }, false, 0},         {[] { return Show::create(); }, true, 0},
        {[] { return SetOpacity::create(77); }, true, 77}, {[] { return FadeIn::create(0.5f); }, true, 255},
        {[] { return FadeOut::create(0.5f); }, true, 0},
    };
    // The cases share one node and build on each other: Hide and Show expect opacity 0 from the
    // fade above, and Show undoes Hide for those after it. Changing the order changes the expected
    // values. Three frames reach elapsed 0.5, the length of the longest case.
    for (const Case& c : cases) {
        node->runAction(c.make());
        frames(3, 0.25f);
        EXPECT_EQ(node->isVisible(), c.visible);
        EXPECT_EQ(node->getOpacity(), c.opacity);
    }
}

TEST_F(ActionTiming, UpdatesRunAfterActionsWhileActive) {
    struct Ticker : Node {
        std::vector<float> steps;
        float xSeen = -1;
        void update(float dt) override {
            steps.push_back(dt);
            xSeen = getPositionX();
        }
    };
    // This reference keeps the node readable while it is outside the scene, both before it is
    // added and after the Remover takes it out.
    RefPtr<Ticker> ticker(createAutoreleased<Ticker>());
    // Scheduling before the node enters the scene is remembered: no update comes until it is
    // running, and then no second call is needed.
    ticker->scheduleUpdate();
    stage().step(0.1f);
    EXPECT_TRUE(ticker->steps.empty()) << "not running yet";
    scene->addChild(ticker.get());
    ticker->runAction(MoveTo::create(0.f, Vec2(9, 0)));
    stage().step(0.1f);
    // Unlike an action, an update gets the full time step in its first frame.
    EXPECT_EQ(ticker->steps, std::vector<float>{0.1f});
    EXPECT_EQ(ticker->xSeen, 9) << "the action pass comes before the updates";
    ticker->unscheduleUpdate();
    stage().step(0.1f);
    EXPECT_EQ(ticker->steps.size(), 1u);

    // An update may remove (and so destroy) its own node and another scheduled one.
    struct Remover : Node {
        Node* victim = nullptr;
        void update(float) override {
            // The victim is removed first, because removing this node may drop the last reference
            // to it, after which its members must not be read.
            victim->removeFromParent();
            removeFromParent();
        }
    };
    auto* remover = createAutoreleased<Remover>();
    remover->victim = ticker.get();
    scene->addChild(remover);
    // Scheduled ahead of the ticker, so that the ticker is removed while its own update is still
    // due in the same pass.
    remover->scheduleUpdate();
    ticker->scheduleUpdate();
    stage().step(0.1f);
    EXPECT_EQ(ticker->steps.size(), 1u) << "removed with cleanup before its turn";
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    // One more step after the removals, to run the update pass once the removed nodes have left
    // the scene.
    stage().step(0.1f);
}

}  // namespace

namespace {

// A finished or stopped action lets go of what it holds at once, and stopping one node's actions
// leaves every other node's running, whatever the order of removal.
TEST_F(ActionTiming, StoppedActionsLetGoAtOnceAndOtherNodesKeepTheirs) {
    const RefPtr<Node> held(Node::create());
    frames(1);  // the pool lets go of it
    // The baseline is taken after the pool drain; earlier, the pool's own reference would be
    // counted too.
    const unsigned free = held->getReferenceCount();
    // Enough other runs that the stopped one's slot is not tidied away at once.
    for (int i = 0; i < 4; ++i)
        node->runAction(DelayTime::create(10));
    // The lambda captures held by value, and that copy is one more reference. The count of held
    // therefore shows whether the stopped sequence still exists.
    const ActionHandle run = node->runAction(Sequence::create({DelayTime::create(10), CallFunc::create([held] {})}));
    // Lets the pool drop its reference to the new action. Otherwise the action would outlive
    // stopAction until the end of the frame, and the count below would not fall at once.
    frames(1);
    EXPECT_GT(held->getReferenceCount(), free);
    node->stopAction(run);
    EXPECT_EQ(held->getReferenceCount(), free);
    EXPECT_EQ(node->getNumberOfRunningActions(), 4u);

    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i) {
        Node* other = Node::create();
        scene->addChild(other);
        other->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
        other->runAction(DelayTime::create(5));
        nodes.push_back(other);
    }
    frames(1);
    // Takes nodes from the middle, both ends and near the start, out of order, so that a removal
    // which moves other nodes' entries about would show up in the counts.
    for (int i : {5, 0, 7, 2})
        nodes[static_cast<size_t>(i)]->stopAllActions();
    frames(1);
    for (int i = 0; i < 8; ++i) {
        const bool stopped = i == 5 || i == 0 || i == 7 || i == 2;
        EXPECT_EQ(nodes[static_cast<size_t>(i)]->getNumberOfRunningActions(), stopped ? 0u : 2u) << i;
        if (!stopped) {
            // The first of the two frames ran at elapsed 0, so a position above 0 proves that the
            // move was still stepped after the others were stopped.
            EXPECT_GT(nodes[static_cast<size_t>(i)]->getPositionX(), 0) << i;
        }
    }
}

}  // namespace
