/*
 * Checks how actions built from other actions share out time, and how runs are stopped by tag, by
 * handle or from inside their own callbacks. The tests start actions on the fixture's node,
 * advance the stage by fixed steps and compare the node's state with values worked out by hand. A
 * new action's first step counts as elapsed 0, so reaching a given time takes one step more than
 * the division suggests.
 */
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"

#include "ActionFixture.h"

#include <vector>

using namespace engine;

namespace {

class CompositeActions : public ActionFixture {};

TEST_F(CompositeActions, SequenceRunsPartsInOrderAndInstantsFireOnTheirBoundary) {
    std::vector<float> callsAtX;
    // The null entry is skipped and does not end the list: the call, the delay and the hide after
    // it still take effect.
    node->runAction(Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), nullptr,
                                      CallFunc::create([&] { callsAtX.push_back(node->getPositionX()); }),
                                      DelayTime::create(0.5f), Hide::create()}));
    frames(2, 0.25f);  // elapsed 0.25
    EXPECT_FLOAT_EQ(node->getPositionX(), 5.f);
    EXPECT_TRUE(callsAtX.empty());
    frames(1, 0.25f);  // elapsed 0.5: move ends and the call fires in the same step
    EXPECT_EQ(callsAtX, std::vector<float>{10.f});
    frames(1, 0.25f);
    // Elapsed 0.75 lies inside the delay; Hide is due at 0.5 + 0.5 = 1.0, on the next step.
    EXPECT_TRUE(node->isVisible());
    frames(1, 0.25f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(callsAtX.size(), 1u);
}

TEST_F(CompositeActions, RepeatForeverCarriesExcessTimeIntoTheNextRun) {
    int runs = 0;
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++runs; })})));
    stage().step(0.75f);  // first step, elapsed 0
    EXPECT_EQ(node->getPositionX(), 0.f);
    // Of the 0.75 elapsed, 0.5 completes the first run and 0.25 goes into the second, half of its
    // move: 10 + 5 = 15. Dropping the excess would leave the node at 10.
    stage().step(0.75f);  // one run ends, the next is 0.25 in
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 15.f);
    stage().step(0.25f);
    EXPECT_EQ(runs, 2);
    EXPECT_FLOAT_EQ(node->getPositionX(), 20.f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeActions, JumpToHopsAndLandsExactly) {
    // Two hops share the second, so each lasts 0.5 and covers 50 across. The peaks of 50 fall at
    // elapsed 0.25 and 0.75, the landings at 0.5 and 1.0.
    node->runAction(JumpTo::create(1.f, Vec2(100, 0), 50.f, 2));
    struct Expect {
        float x, y;
    } path[] = {{0, 0}, {25, 50}, {50, 0}, {75, 50}, {100, 0}};
    for (const Expect& e : path) {
        stage().step(0.25f);
        EXPECT_NEAR(node->getPositionX(), e.x, 1e-4f);
        EXPECT_NEAR(node->getPositionY(), e.y, 1e-4f);
    }
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, TagStopsFirstMatchOnlyAndStaleHandlesAreHarmless) {
    Action* first = MoveBy::create(1.f, Vec2(10, 0));
    Action* second = MoveBy::create(1.f, Vec2(0, 10));
    first->setTag(5);
    second->setTag(5);
    node->runAction(first);
    node->runAction(second);
    // Both runs carry tag 5; each call takes off one, the earlier started first.
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), second);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    const ActionHandle finished = node->runAction(MoveTo::create(0.f, Vec2(1, 1)));
    stage().step(0.1f);
    EXPECT_FALSE(node->isActionRunning(finished));
    const ActionHandle live = node->runAction(MoveBy::create(1.f, Vec2(1, 0)));
    // The handle of a finished run must not match the run started after it, which the check on
    // live below confirms.
    node->stopAction(finished);
    Node* other = Node::create();
    other->stopAction(live);  // a handle of another node's run changes nothing
    EXPECT_TRUE(node->isActionRunning(live));
    node->stopAction(live);
    node->stopAction(live);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    Action* busy = DelayTime::create(1.f);
    EXPECT_TRUE(node->runAction(busy));
    // The result of runAction tests as false when nothing was started, here for an action already
    // running on another node and next for null.
    EXPECT_FALSE(other->runAction(busy)) << "one node at a time";
    EXPECT_FALSE(node->runAction(nullptr));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActions, PartsMayStopOrRemoveTheirOwnNode) {
    bool afterStop = false;
    // Both calls are instants due in the same step, so the sequence has to notice the stop between
    // two parts, not just at the next frame.
    node->runAction(Sequence::create(
        {CallFunc::create([this] { node->stopAllActions(); }), CallFunc::create([&] { afterStop = true; })}));
    frames(2);
    EXPECT_FALSE(afterStop);

    struct Watched : Node {
        bool* destroyed = nullptr;
        // Writes through the pointer without a null check, so destroyed has to be set before the
        // node can die, and the flag must outlive the node.
        ~Watched() override { *destroyed = true; }
    };
    bool destroyed = false;
    auto* doomed = createAutoreleased<Watched>();
    doomed->destroyed = &destroyed;
    scene->addChild(doomed);
    bool ranAfter = false;
    doomed->runAction(Sequence::create({RemoveSelf::create(), CallFunc::create([&] { ranAfter = true; })}));
    frames(1);  // the pool drain at the end of this frame drops the last reference
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ranAfter) << "removal with cleanup stops the rest of the sequence";
    // The one child left is the fixture's own node.
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

struct RecordingFrames : Animation {
    std::vector<std::size_t> shown;
    std::size_t getFrameCount() const override { return 4; }
    void showFrame(Node&, std::size_t index) override { shown.push_back(index); }
};

TEST_F(CompositeActions, AnimateShowsEachFrameOnceOverTheDuration) {
    RefPtr<RecordingFrames> animation(new RecordingFrames());
    animation->release();  // RefPtr holds the only reference
    node->runAction(Animate::create(animation.get(), 1.f));
    // The steps fall at 0, 0.25, 0.5, 0.75 and 1.0, with one to spare. The step at 1.0 must
    // neither show index 3 again nor ask for index 4.
    frames(6, 0.25f);
    EXPECT_EQ(animation->shown, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Animate::create(nullptr, 1.f), nullptr);
}

}  // namespace
