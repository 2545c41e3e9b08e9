/*
 * Exercises the scene tree: the order in which nodes are drawn, entered, exited, cleaned up and
 * destroyed, and what a node takes along when it leaves. Most tests build a small tree under the
 * running scene, change it and compare a log or a count with the expected one. Objects from
 * create() are first held by the autorelease pool, which frames() drains, so a raw pointer stays
 * good after that only if a parent or a RefPtr holds the node. Actions, updates, listeners and the
 * pool live outside the nodes, hence the checks that nothing stale remains there.
 */
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

#include "support/StageFixture.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Records its life-cycle calls and draws into a shared log.
struct Tracer : Node {
    // Not owned. The destructor writes to it too, so the log has to outlive the node; tests drain
    // the pool before their log goes out of scope.
    std::vector<std::string>* log = nullptr;
    std::string label;
    static Tracer* make(std::vector<std::string>& log, std::string label) {
        Tracer* t = createAutoreleased<Tracer>();
        t->log = &log;
        t->label = std::move(label);
        return t;
    }
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // line comes before theirs.
        log->push_back("enter " + label);
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        log->push_back("finish " + label);
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        log->push_back("exit " + label);
        Node::onExit();
    }
    void cleanup() override {
        log->push_back("cleanup " + label);
        Node::cleanup();
    }
    void draw(Renderer&, const AffineTransform&) override { log->push_back("draw " + label); }
    ~Tracer() override {
        // A Tracer made without make() has no log until one is assigned.
        if (log) log->push_back("destroy " + label);
    }
};

class NodeTree : public StageFixture {};

TEST_F(NodeTree, DrawOrderIsZThenInsertionAndHiddenSubtreesAreSkipped) {
    std::vector<std::string> log;
    // The root is never put on a stage, so its log holds draws and no enter or exit lines.
    Tracer* root = Tracer::make(log, "root");
    root->addChild(Tracer::make(log, "z1-first"), 1);
    root->addChild(Tracer::make(log, "z-1"), -1);
    root->addChild(Tracer::make(log, "z1-second"), 1);
    root->addChild(Tracer::make(log, "z0"));
    Tracer* top = Tracer::make(log, "max");
    root->addChild(top, INT_MAX);
    top->addChild(Tracer::make(log, "under-max"));
    Tracer* hidden = Tracer::make(log, "hidden");
    hidden->addChild(Tracer::make(log, "hidden-child"));
    hidden->setVisible(false);
    root->addChild(hidden, 2);

    NullRenderer renderer;
    root->visit(renderer, AffineTransform::identity());
    // Children with a negative z are drawn before their parent and the others after it, z0
    // included. Equal z keeps the order of adding, as with the two z1 nodes, and a whole subtree
    // is finished before the next sibling starts.
    EXPECT_EQ(log, (std::vector<std::string>{"draw z-1", "draw root", "draw z0", "draw z1-first", "draw z1-second",
                                             "draw max", "draw under-max"}));
    // getChildren keeps insertion order.
    EXPECT_EQ(root->getChildren()[1]->getLocalZOrder(), -1);
    AutoreleasePool::getInstance().drain();  // destroys the tree while the log still exists
}

// The kept draw order must equal sorting the children afresh (by z, ties by arrival) after any mix of
// additions, removals and z changes, including ties, negative and extreme z and re-added children.
TEST_F(NodeTree, KeptDrawOrderMatchesAFreshSortThroughEveryChange) {
    Node* root = Node::create();
    // Holds the nodes while they are off the tree, so that a removed one can be added again later.
    std::vector<RefPtr<Node>> pool;
    for (int i = 0; i < 40; ++i)
        pool.emplace_back(Node::create());
    // Repeated values make ties common. INT_MIN and INT_MAX are there because a comparison by
    // subtraction would overflow on them.
    const int zs[] = {0, 1, -1, 2, -3, 1, 0, INT_MIN, INT_MAX, -1};
    unsigned seed = 12345;
    // A linear congruential generator with a fixed seed, so a failure repeats at the same step.
    // Its low bits have short cycles, hence the shift; unsigned arithmetic wraps around by
    // definition.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    auto expectFreshOrder = [root](int step) {
        std::vector<Node*> fresh = root->getChildren();  // arrival order
        std::stable_sort(fresh.begin(), fresh.end(),
                         [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        // Inside a lambda, ASSERT leaves only the lambda, so the loop goes on after a mismatch.
        ASSERT_EQ(root->getChildrenInDrawOrder(), fresh) << "after step " << step;
    };
    for (int step = 0; step < 2000; ++step) {
        Node* node = pool[next() % pool.size()].get();
        const int z = zs[next() % std::size(zs)];
        // Half of the draws add a node or change its z, a quarter remove one and a quarter take
        // the default branch.
        switch (next() % 4) {
            case 0:
            case 1:
                if (node->getParent() == nullptr) root->addChild(node, z);
                else node->setLocalZOrder(z);
                break;
            case 2:
                // Often called on a node that has no parent at the moment, which must change
                // nothing.
                node->removeFromParent();
                break;
            default:
                // Clears everything only when the default branch falls on step 499, 999, 1499 or
                // 1999. Otherwise a child is given the z it already has, which must not move it
                // among its ties.
                if (step % 500 == 499) root->removeAllChildren();
                else if (node->getParent() == root) node->setLocalZOrder(node->getLocalZOrder());
                break;
        }
        expectFreshOrder(step);
    }
}

TEST_F(NodeTree, TagsNullChildAndSecondParent) {
    Node* parent = Node::create();
    Node* other = Node::create();
    Node* child = Node::create();
    // Adding null is ignored and leaves no empty slot.
    parent->addChild(nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    parent->addChild(child, 3, 42);
    EXPECT_EQ(parent->getChildByTag(42), child);
    // An unknown tag gives null, not some other child.
    EXPECT_EQ(parent->getChildByTag(7), nullptr);
    other->addChild(child);
    EXPECT_EQ(child->getParent(), parent) << "a child with a parent is refused elsewhere";
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // Either call would put a node in a place it cannot have: inside itself, or as a child while
    // the stage is running it.
    other->addChild(other);
    other->addChild(runScene());
    EXPECT_EQ(other->getChildrenCount(), 0u) << "neither itself nor a scene on the stage";
    parent->removeChildByTag(42);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // Removal clears the parent link, without which the child would be refused everywhere else.
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTree, LifeCycleOrderAndCleanupOnRemoval) {
    std::vector<std::string> log;
    Scene* scene = runScene();
    Tracer* a = Tracer::make(log, "a");
    a->addChild(Tracer::make(log, "a1"));
    scene->addChild(a);
    // The scene is already running and shown, so both events arrive at once on addChild. The whole
    // subtree enters before the first finish.
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "enter a1", "finish a", "finish a1"}));
    EXPECT_TRUE(a->isRunning());

    log.clear();
    a->runAction(CallFunc::create([] {}));
    a->scheduleUpdate();
    a->retain();  // kept alive between parents
    a->removeFromParent(true);
    // The same pattern on the way out: every exit comes before the first cleanup, so clean-up code
    // finds the subtree already stopped.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit a1", "cleanup a", "cleanup a1"}));
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(a->isUpdateScheduled());
    EXPECT_FALSE(a->isRunning());

    log.clear();
    frames(1);  // drains the pool: a survives through the extra retain
    EXPECT_TRUE(log.empty());
    scene->addChild(a);
    // Gives back the retain above. The pool was drained by the frame, so the scene now has the
    // only reference.
    a->release();
    log.clear();
    a->removeFromParent(false);
    // That last reference goes with the removal, so the nodes are destroyed at once. There are no
    // cleanup lines, as none was asked for. The parent's line is first because a derived
    // destructor's body runs before the base class lets go of the children.
    EXPECT_EQ(log, (std::vector<std::string>{"exit a", "exit a1", "destroy a", "destroy a1"}));
}

TEST_F(NodeTree, ARunningSceneRemovingItselfWithCleanupStopsItsWorkButKeepsRunning) {
    std::vector<std::string> log;
    Scene* scene = runScene();
    Tracer* a = Tracer::make(log, "a");
    scene->addChild(a);
    a->scheduleUpdate();
    scene->runAction(MoveBy::create(1.f, Vec2(1, 0)));
    // A running scene has no parent to leave, so without cleanup this call does nothing.
    scene->removeFromParent(false);
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u) << "no cleanup asked";
    log.clear();
    scene->removeFromParent(true);
    // Only a cleanup line and no exit: the child stays on the running scene.
    EXPECT_EQ(log, (std::vector<std::string>{"cleanup a"}));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(a->isUpdateScheduled());
    EXPECT_TRUE(scene->isRunning()) << "the stage exits it";
    // Takes the child off the scene, so that the drain below can release it.
    a->removeFromParent(false);
    AutoreleasePool::getInstance().drain();  // destroys it while the log still exists
}

TEST_F(NodeTree, CascadingOpacityAndColourFollowTheParentOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "off by default";
    parent->setCascadeOpacityEnabled(true);
    // Opacities multiply as fractions of 255: 128 * 128 / 255 = 64.25, shown as 64. Switching the
    // cascade on updates the children at once, without a new setOpacity.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child itself does not cascade";
    child->setCascadeOpacityEnabled(true);
    // The grandchild's own 255 times the child's displayed 64 gives 64, so a cascade passes on the
    // displayed value and not the set one.
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 64);
    parent->setOpacity(0);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 0);

    parent->setCascadeColorEnabled(true);
    parent->setColor(Color3B(255, 128, 0));
    child->setColor(Color3B(128, 255, 255));
    // Each channel multiplies on its own: 255 * 128, 128 * 255 and 0 * 255, each divided by 255,
    // give 128, 128 and 0.
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));
    child->removeFromParent();
    // Off the parent, the child shows its own values again, which the cascade never overwrote.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
}

TEST_F(NodeTree, DestroyedNodeTakesItsListenersActionsAndUpdateAlong) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    TouchListener* listener = TouchListener::create();
    EXPECT_TRUE(EventDispatcher::getInstance().addListener(listener, node));
    // Keeps the listener readable after the dispatcher and the pool have let go of it.
    RefPtr<TouchListener> keepListener(listener);
    node->runAction(MoveBy::create(1.f, Vec2(1, 0)));
    node->scheduleUpdate();
    node->removeFromParent(false);  // no cleanup: only the destructor can unhook it
    // Drains the pool, whose reference is the last one now that the scene has dropped the node.
    frames(1);
    EXPECT_FALSE(keepListener->isRegistered());
    stage().touchBegan(0, 1, 1);
    frames(3);  // stale action or update entries would touch freed memory here (asan preset)
}

// A node keeps its action runs and listeners in start order; taking one out anywhere leaves the rest.
TEST_F(NodeTree, RunsAndListenersTakenOutOfTheMiddleLeaveTheOthersInOrder) {
    Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<Action*> runs;
    std::vector<ActionHandle> handles;
    // Tag 1 is used twice, first and last, to show which of the two runs a search by tag finds.
    for (int tag : {1, 2, 3, 1}) {
        // Long enough that no run ends by itself during the test.
        runs.push_back(DelayTime::create(10));
        runs.back()->setTag(tag);
        handles.push_back(node->runAction(runs.back()));
    }
    node->stopActionByTag(2);
    node->stopActionByTag(1);  // the first run tagged 1
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    // The first run is gone, so the tag now finds the fourth.
    EXPECT_EQ(node->getActionByTag(1), runs[3]);
    EXPECT_EQ(node->getActionByTag(3), runs[2]);
    node->stopAction(handles[3]);
    EXPECT_EQ(node->getActionByTag(1), nullptr);
    // A handle stays valid while runs before and after its own are taken out.
    EXPECT_TRUE(node->isActionRunning(handles[2]));
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // stopAllActions leaves the node usable: a new run starts and its handle tests true.
    EXPECT_TRUE(static_cast<bool>(node->runAction(DelayTime::create(1))));
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    std::vector<RefPtr<KeyListener>> listeners;
    for (int i = 0; i < 4; ++i) {
        listeners.emplace_back(KeyListener::create());
        // The fourth listener is held back, to be added after the removals.
        if (i < 3) dispatcher.addListener(listeners.back().get(), node);
    }
    // Asks the dispatcher anew on each call, so every check sees the current list.
    const auto registered = [&] { return dispatcher.getListenersForNode(node); };
    dispatcher.removeListener(listeners[1].get());
    EXPECT_EQ(registered(), (std::vector<EventListener*>{listeners[0].get(), listeners[2].get()}));
    dispatcher.removeListener(listeners[0].get());
    dispatcher.addListener(listeners[3].get(), node);
    // The late listener goes to the end and does not fill a place freed by a removal.
    EXPECT_EQ(registered(), (std::vector<EventListener*>{listeners[2].get(), listeners[3].get()}));
    dispatcher.removeListenersForNode(node);
    EXPECT_TRUE(registered().empty());
    for (const RefPtr<KeyListener>& listener : listeners)
        EXPECT_FALSE(listener->isRegistered());
    frames(1);  // the pool lets go of what create() handed it
    // The one reference left is that of the RefPtr in the vector.
    EXPECT_EQ(listeners[1]->getReferenceCount(), 1u) << "the dispatcher let go of a removed listener";
}

TEST_F(NodeTree, ColorLayerSubmitsOneUntexturedQuad) {
    NullRenderer renderer;
    stage().setRenderer(&renderer);
    Scene* scene = runScene();
    ColorLayer* layer = ColorLayer::create(Color4B(10, 20, 30, 128), 100, 50);
    layer->setPosition(5, 6);
    scene->addChild(layer);
    frames(1);
    // An ASSERT, since the next line reads the first submission.
    ASSERT_EQ(renderer.submissions().size(), 1u);
    const auto& quad = renderer.submissions()[0];
    EXPECT_EQ(quad.texture, nullptr);
    EXPECT_EQ(quad.blend, BlendFunc::ALPHA);
    EXPECT_EQ(quad.vertices[0].color, Color4B(10, 20, 30, 128));
    EXPECT_FLOAT_EQ(quad.vertices[0].x, 5);
    // Vertices 0 and 3 are opposite corners: (5, 6) plus the size 100 x 50 gives (105, 56).
    EXPECT_FLOAT_EQ(quad.vertices[3].x, 105);
    EXPECT_FLOAT_EQ(quad.vertices[3].y, 56);
    // Created without a size, the layer covers the whole window.
    EXPECT_EQ(ColorLayer::create()->getContentSize(), stage().getWinSize());
}

}  // namespace

namespace {

// Removing every child at once gives each the same exit, clean-up and release as removing it alone,
// also when one child's exit removes a sibling that is leaving too.
TEST_F(NodeTree, RemoveAllChildrenExitsCleansAndReleasesEach) {
    std::vector<std::string> log;
    Scene* scene = runScene();
    Node* parent = Node::create();
    scene->addChild(parent);
    struct Remover : Tracer {
        Node* sibling = nullptr;
        void onExit() override {
            Tracer::onExit();
            // The removal happens while the parent is in the middle of removing all its children.
            // The parent check skips a sibling that has already been detached.
            if (sibling && sibling->getParent()) sibling->getParent()->removeChild(sibling, true);
        }
    };
    // Made without Tracer::make, which would create a plain Tracer, so log and label are set by
    // hand.
    auto* first = createAutoreleased<Remover>();
    first->log = &log;
    first->label = "first";
    Tracer* second = Tracer::make(log, "second");
    first->sibling = second;
    parent->addChild(first);
    parent->addChild(second);
    // An endless action cannot finish by itself, so only the clean-up can bring the count to 0.
    second->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    second->scheduleUpdate();
    // Also drains the pool, which leaves the parent as the only holder of both nodes.
    frames(1);
    log.clear();

    // The test's own hold keeps `second` readable after its parent lets go of it.
    RefPtr<Tracer> held(second);
    parent->removeAllChildren(true);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(second->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(second->isUpdateScheduled());
    // Two paths lead to this exit, the sibling's removal and the parent's, yet it may run only
    // once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit second"), 1);
    // Gives up the test's hold, so that nothing here keeps the node from being destroyed.
    held.reset();
    frames(1);  // the pool is drained: both are gone, each exactly once
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy first"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "destroy second"), 1);
}

// Updates keep their scheduling order through removals and rescheduling, whichever way the list is
// tidied up.
TEST_F(NodeTree, UpdatesKeepSchedulingOrderThroughRemovals) {
    std::vector<int> order;
    struct Counter : Node {
        std::vector<int>* order = nullptr;
        int id = 0;
        void update(float) override { order->push_back(id); }
    };
    Scene* scene = runScene();
    std::vector<Counter*> nodes;
    for (int i = 0; i < 6; ++i) {
        auto* node = createAutoreleased<Counter>();
        node->order = &order;
        node->id = i;
        scene->addChild(node);
        node->scheduleUpdate();
        nodes.push_back(node);
    }
    for (int i : {0, 2, 3, 4})
        nodes[static_cast<size_t>(i)]->unscheduleUpdate();
    // Scheduling again counts as new. Nodes 1 and 5 were never taken out and keep their order, and
    // node 2 joins behind them, which gives 1, 5, 2 and not 1, 2, 5.
    nodes[2]->scheduleUpdate();
    frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 5, 2}));
    // The new entry has to survive the tidying up of the old one that was removed for the same
    // node.
    EXPECT_TRUE(nodes[2]->isUpdateScheduled());
    EXPECT_FALSE(nodes[3]->isUpdateScheduled());
}

}  // namespace
