// The incoming scene of a fade is readied behind the black: each visible node's draw runs once, in
// draw order and with its world transform, against a renderer that draws nothing, from the frame
// after the replace until the incoming scene shows; hidden and removed nodes are left alone.
#include "engine/host/ScenePrewarm.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PrewarmRenderer.h"

#include "support/StageFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> drawn;

struct NamedNode : Node {
    std::string name;
    AffineTransform lastTransform;
    bool lastWasPrewarm = false;
    static NamedNode* make(std::string name) {
        NamedNode* node = createAutoreleased<NamedNode>();
        node->name = std::move(name);
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        drawn.push_back(name);
        lastTransform = nodeToWorld;
        lastWasPrewarm = dynamic_cast<PrewarmRenderer*>(&renderer) != nullptr;
    }
};

class Prewarm : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        drawn.clear();
    }
};

TEST_F(Prewarm, TheIncomingSceneIsDrawnOnceBehindTheBlackInDrawOrder) {
    NullRenderer renderer;
    stage().setRenderer(&renderer);
    runScene();
    frames(1);
    Scene* incoming = Scene::create();
    NamedNode* back = NamedNode::make("back");
    NamedNode* parent = NamedNode::make("parent");
    NamedNode* child = NamedNode::make("child");
    NamedNode* hidden = NamedNode::make("hidden");
    NamedNode* hiddenChild = NamedNode::make("hidden child");
    incoming->addChild(parent, 1);
    incoming->addChild(back, -1);
    incoming->addChild(hidden, 2);
    parent->addChild(child);
    hidden->addChild(hiddenChild);
    hidden->setVisible(false);
    parent->setPosition(30, 40);
    child->setPosition(5, 6);

    // The replace happens inside a frame's actions; that frame readies nothing.
    stage().replaceScene(incoming);
    EXPECT_TRUE(drawn.empty());
    frames(1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "parent", "child"}));
    EXPECT_TRUE(child->lastWasPrewarm);
    EXPECT_EQ(child->lastTransform.tx, 35.f);
    EXPECT_EQ(child->lastTransform.ty, 46.f);

    // Nothing more until the incoming scene shows, half a second later; then it is drawn for real.
    drawn.clear();
    int blackFrames = 0;
    for (; drawn.empty() && blackFrames < 60; ++blackFrames)
        frames(1);
    EXPECT_GE(blackFrames, 30);
    EXPECT_EQ(drawn, (std::vector<std::string>{"back", "parent", "child"}));
    EXPECT_FALSE(child->lastWasPrewarm);
}

TEST_F(Prewarm, ASliceReadiesAtLeastOneNodeAndSkipsNodesTakenOffTheScene) {
    RefPtr<Scene> scene(Scene::create());
    NamedNode* a = NamedNode::make("a");
    NamedNode* b = NamedNode::make("b");
    NamedNode* c = NamedNode::make("c");
    for (Node* node : {static_cast<Node*>(a), static_cast<Node*>(b), static_cast<Node*>(c)})
        scene->addChild(node);
    scene->onEnter();
    ScenePrewarm prewarm;
    prewarm.start(scene.get());
    EXPECT_TRUE(prewarm.isRunning());
    EXPECT_FALSE(prewarm.run(0));  // the scene itself
    EXPECT_FALSE(prewarm.run(0));
    EXPECT_EQ(drawn, (std::vector<std::string>{"a"}));
    b->removeFromParent();
    EXPECT_FALSE(prewarm.run(0));  // b, no longer on the scene
    EXPECT_TRUE(prewarm.run(0));
    EXPECT_EQ(drawn, (std::vector<std::string>{"a", "c"}));
    EXPECT_FALSE(prewarm.isRunning());
    scene->onExit();
}

}  // namespace
