/*
 * Sends touches and keys through the stage and checks which listeners hear them and in what order.
 * Most tests build nodes with logging listeners, tap once and compare the log. Nodes drawn in
 * front are asked first, and a listener that claims the press gets the later phases, while a claim
 * that also swallows hides the touch from those behind. Further tests change listeners or the tree
 * during a touch or between touches, where the dispatcher's kept order could go stale.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include "support/StageFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

class TouchDispatch : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene = runScene();
        // Runs one frame with the empty scene before a test adds its nodes.
        frames(1);
    }

    // A node in the scene (or under `parent`) with a touch listener that logs "<name> <phase>".
    TouchListener* listen(const std::string& name, bool claims, bool swallows, Node* parent = nullptr, int z = 0) {
        Node* node = Node::create();
        (parent ? parent : scene)->addChild(node, z);
        TouchListener* listener = TouchListener::create();
        listener->setSwallowTouches(swallows);
        // The name and the answer are captured by value because the listener outlives this call.
        // Returning false declines the touch, so no later phase is logged for it.
        listener->onTouchBegan = [this, name, claims](Touch*) {
            log.push_back(name + " began");
            return claims;
        };
        listener->onTouchMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*) { log.push_back(name + " cancelled"); };
        EventDispatcher::getInstance().addListener(listener, node);
        return listener;
    }

    // Press, a move of one pixel and release, then a frame, so the log is complete by the time a
    // test reads it.
    void tap(float x = 10, float y = 10) {
        stage().touchBegan(0, x, y);
        stage().touchMoved(0, x + 1, y);
        stage().touchEnded(0, x + 1, y);
        frames(1);
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, FrontMostFirstAndSwallowingClaimHidesTheTouch) {
    listen("back", true, true, nullptr, 0);
    listen("front", true, true, nullptr, 5);
    Node* holder = Node::create();
    // A z of -1 puts the holder and what is under it behind the scene itself, the last place to be
    // asked.
    scene->addChild(holder, -1);
    listen("behind-scene", true, false, holder);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimsShareTheTouchInPriorityOrder) {
    listen("scroll", true, false);
    // The last child is the node that listen has just added, fetched here to serve as the next
    // one's parent.
    Node* parent = scene->getChildren().back();
    listen("plate", true, false, parent);  // a descendant ranks in front of its ancestor
    // Its z of 9 gets it asked first, but it turns the touch down. It does not block the others
    // and hears neither the move nor the release.
    listen("decline", false, false, nullptr, 9);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"decline began", "plate began", "scroll began", "plate moved",
                                             "scroll moved", "plate ended", "scroll ended"}));
}

TEST_F(TouchDispatch, SwallowFlagIsReadAtEachTouch) {
    TouchListener* front = listen("front", true, false, nullptr, 1);
    listen("back", true, false);
    tap();
    // Two listeners with three phases each, since the front one does not swallow yet.
    EXPECT_EQ(log.size(), 6u);
    log.clear();
    front->setSwallowTouches(true);
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved", "front ended"}));
}

TEST_F(TouchDispatch, RemovalDuringDispatchStopsDeliveryAndAdditionsWaitForTheNextTouch) {
    // The reference keeps the listener alive after its removal, so it can still be asked whether
    // it is registered.
    RefPtr<TouchListener> back(listen("back", true, false));
    TouchListener* front = listen("front", true, false, nullptr, 1);
    // Takes the place of the handler set by listen. It removes a listener that is still waiting
    // for this same press and adds one that would rank in front, the two changes most likely to
    // upset a loop over the listeners.
    front->onTouchBegan = [&](Touch*) {
        log.push_back("front began");
        EventDispatcher::getInstance().removeListener(back.get());
        listen("late", true, false, nullptr, 2);
        return true;
    };
    front->onTouchMoved = [&](Touch*) {
        log.push_back("front moved");
        front->getNode()->removeFromParent();  // cleanup unregisters it mid-touch
    };
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"front began", "front moved"}));
    EXPECT_FALSE(back->isRegistered());
    log.clear();
    // The second touch finds only the late listener: one of the others was removed by hand and the
    // other went with its node.
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"late began", "late moved", "late ended"}));
}

TEST_F(TouchDispatch, OnlyActiveNodesHearAndTouchesCarryTheirHistory) {
    TouchListener* listener = listen("paused", true, true);
    listener->getNode()->pause();
    // Never added to the scene, so its listener is registered but must stay silent.
    Node* offstage = Node::create();
    TouchListener* orphan = TouchListener::create();
    orphan->onTouchBegan = [&](Touch*) { return log.emplace_back("orphan"), true; };
    EventDispatcher::getInstance().addListener(orphan, offstage);
    tap();
    EXPECT_TRUE(log.empty());

    listener->getNode()->resume();
    std::vector<Vec2> seen;
    listener->onTouchEnded = [&](Touch* t) {
        seen = {t->getStartLocation(), t->getPreviousLocation(), t->getLocation()};
        EXPECT_EQ(t->getId(), 3);
    };
    // The frame is twice the design size, so pixels are halved and y is flipped. The press at
    // (100, 1280) becomes (50, 0), the move at (200, 1080) becomes (100, (1280 - 1080) / 2) =
    // (100, 100), and the release at (300, 0) becomes (150, 640).
    stage().setFrameSize(1920, 1280);
    stage().setDesignResolutionSize(960, 640, ResolutionPolicy::FixedHeight);
    stage().touchBegan(3, 100, 1280);
    stage().touchMoved(3, 200, 1080);
    stage().touchEnded(3, 300, 0);
    frames(1);
    EXPECT_EQ(seen, (std::vector<Vec2>{{50, 0}, {100, 100}, {150, 640}})) << "window pixels, y down, to design";
}

TEST_F(TouchDispatch, KeysReachEveryActiveKeyListener) {
    std::vector<std::string> keys;
    for (const char* name : {"a", "b"}) {
        Node* node = Node::create();
        scene->addChild(node);
        KeyListener* listener = KeyListener::create();
        // The name is copied because the loop variable is gone when the key arrives. It is joined
        // with the key code, so "b" and 6 give "b6".
        listener->onKeyReleased = [&keys, name](int code) { keys.push_back(name + std::to_string(code)); };
        EventDispatcher::getInstance().addListener(listener, node);
        EXPECT_FALSE(EventDispatcher::getInstance().addListener(listener, node)) << "registered once";
    }
    stage().keyReleased(KEY_BACK);
    frames(1);
    // Both listeners hear the key, since keys are not claimed like touches. The node added later
    // comes first.
    EXPECT_EQ(keys, (std::vector<std::string>{"b6", "a6"}));
}

}  // namespace

namespace {

// The priority order is kept between touches; every change that can reorder it must be seen.
TEST_F(TouchDispatch, KeptOrderFollowsEveryChangeOfTheTreeAndListeners) {
    TouchListener* first = listen("first", true, false, nullptr, 1);
    listen("second", true, false, nullptr, 2);
    // Picks the press entries out of the log in order and then empties it, so each check sees only
    // the last tap. " began" is six characters long, and the size test keeps the subtraction from
    // going below zero.
    const auto began = [this] {
        std::vector<std::string> names;
        for (const std::string& line : log)
            if (line.size() > 6 && line.compare(line.size() - 6, 6, " began") == 0) names.push_back(line);
        log.clear();
        return names;
    };
    tap();
    EXPECT_EQ(began(), (std::vector<std::string>{"second began", "first began"}));

    // Raises first from 1 to 3, past second at 2. No listener changes here, so the dispatcher has
    // to notice the new z by itself.
    first->getNode()->setLocalZOrder(3);
    tap();
    EXPECT_EQ(began(), (std::vector<std::string>{"first began", "second began"}));

    listen("newest", true, false, nullptr, 9);
    tap();
    EXPECT_EQ(began(), (std::vector<std::string>{"newest began", "first began", "second began"}));

    first->getNode()->removeFromParent();
    tap();
    EXPECT_EQ(began(), (std::vector<std::string>{"newest began", "second began"}));

    // A node moved under a front-most parent ranks with it.
    Node* front = Node::create();
    // A z of 20 beats the 9 of "newest". The child's own z is 0, so it can come first only through
    // its parent.
    scene->addChild(front, 20);
    listen("moved", true, false, front);
    tap();
    EXPECT_EQ(began().front(), "moved began");
}

TEST_F(TouchDispatch, RemovedListenersAreReleasedAtOnce) {
    TouchListener* listener = listen("gone", true, false);
    tap();
    // Shows that the touch was delivered, so the dispatcher has already put the listener in its
    // order before the removal.
    ASSERT_FALSE(log.empty());
    // Keeps the listener alive through the removal, so its count can be read afterwards.
    const RefPtr<TouchListener> watch(listener);
    EventDispatcher::getInstance().removeListener(listener);
    // Only the test's own reference is left: neither the dispatcher nor its kept order holds one.
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    EXPECT_EQ(EventDispatcher::getInstance().getListenersForNode(scene->getChildren().back()).size(), 0u);
}

}  // namespace
