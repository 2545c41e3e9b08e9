/*
 * Checks two scene graph helpers on a live scene: the search for the highest z-order among
 * children, and the fade applied down a subtree. The fixture runs a new scene on the shared Stage
 * for each test, because fades advance when the stage steps, and resets the stage afterwards.
 */
#include <gtest/gtest.h>

#include "engine/host/Stage.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "platform/GWSceneHelpers.h"

namespace {

using namespace GWHelperFunctions;

class SceneHelpers : public ::testing::Test {
protected:
    void SetUp() override { stage.runWithScene(scene); }
    void TearDown() override { stage.reset(); }

    engine::Stage& stage = engine::Stage::getInstance();
    engine::Scene* scene = engine::Scene::create();
};

TEST_F(SceneHelpers, HighestZOrderIgnoresNegativeChildren) {
    EXPECT_EQ(getHighestZOrder(scene), 0);
    scene->addChild(engine::Node::create(), -5);
    // The result has a floor of 0: a lone child at -5 gives the same answer as no children or a
    // null node.
    EXPECT_EQ(getHighestZOrder(scene), 0);
    scene->addChild(engine::Node::create(), 7);
    scene->addChild(engine::Node::create(), 3);
    EXPECT_EQ(getHighestZOrder(scene), 7);
    EXPECT_EQ(getHighestZOrder(nullptr), 0);
}

TEST_F(SceneHelpers, FadeReachesEveryDescendantAndReplacesAnEarlierFade) {
    engine::Node* parent = engine::Node::create();
    engine::Node* child = engine::Node::create();
    engine::Node* grandchild = engine::Node::create();
    scene->addChild(parent);
    parent->addChild(child);
    child->addChild(grandchild);

    // With false the parent itself gets no fade. The second call passes true and includes it, and
    // the child still has one running action, so the two fades do not pile up.
    applyFadeToAllDescendants(parent, 1.0f, 0, false);
    EXPECT_EQ(parent->getActionByTag(FADE_ACTION_TAG), nullptr);
    applyFadeToAllDescendants(parent, 1.0f, 0, true);
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);
    EXPECT_NE(grandchild->getActionByTag(FADE_ACTION_TAG), nullptr);

    stage.step(0.0f);
    // 1.5 seconds overshoots the one-second fade, so opacity must stop at the target 0 and the
    // finished action must be gone.
    stage.step(1.5f);
    for (const engine::Node* node : {parent, child, grandchild})
        EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(grandchild->getNumberOfRunningActions(), 0u);
}

}  // namespace
