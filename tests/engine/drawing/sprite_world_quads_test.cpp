// A sprite keeps its quads in world space between frames. Whatever moves it, recolours it or changes
// its picture must show in the next frame: each case replays its steps on a tree that has drawn before
// every step and on a tree built fresh with those steps, and the two must submit the same vertices.
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Sprite.h"
#include "support/DrawOnce.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Node;
using engine::NullRenderer;
using engine::Rect;
using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

using Step = std::function<void(Node& parent, Sprite& sprite)>;

// Both trees of a comparison share one texture and one renderer, so a difference in their vertices
// comes from the nodes alone.
class SpriteWorldQuads : public ::testing::Test {
protected:
    void SetUp() override { texture_ = engine::Texture2D::createWithPixels(nullptr, 64, 32); }
    void TearDown() override { engine::AutoreleasePool::getInstance().drain(); }

    // Only the root is held by a reference. The other two are plain pointers into the tree, good
    // while it lives.
    struct Tree {
        RefPtr<Node> root;
        Node* parent = nullptr;
        Sprite* sprite = nullptr;
    };

    // root > parent (moved, turned) > sprite (a part of the texture, off the parent's origin).
    Tree build() {
        Tree tree{RefPtr<Node>(Node::create())};
        tree.parent = Node::create();
        tree.parent->setPosition(100, 50);
        // The turn and the offset make the order in which transforms combine matter: a sprite that
        // used only its own or only its parent's would land elsewhere.
        tree.parent->setRotation(30);
        // A quarter of the 64 x 32 texture, which leaves room for a case to switch to another
        // quarter.
        tree.sprite = Sprite::createWithTexture(texture_.get(), Rect(0, 0, 32, 16));
        tree.sprite->setPosition(10, 20);
        tree.parent->addChild(tree.sprite);
        tree.root->addChild(tree.parent);
        return tree;
    }

    // Joins the vertices of all submissions in drawing order. They are copied, so the result of
    // one draw can still be compared after the renderer has drawn again.
    std::vector<engine::Vertex> draw(Node& root) {
        std::vector<engine::Vertex> vertices;
        for (const NullRenderer::Submission& submission : drawOnce(renderer_, root))
            vertices.insert(vertices.end(), submission.vertices.begin(), submission.vertices.end());
        return vertices;
    }

    static void expectSame(const std::vector<engine::Vertex>& actual, const std::vector<engine::Vertex>& expected,
                           const std::string& where) {
        // A different count ends this comparison before an index could run past the shorter list.
        // It leaves only this function, so the caller's remaining steps still run.
        ASSERT_EQ(actual.size(), expected.size()) << where;
        // The corner number runs on through all quads: corner 4 is the first one of the second
        // quad. Positions and texture coordinates allow for rounding, colours must be equal.
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << where << ", corner " << i;
            EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << where << ", corner " << i;
            EXPECT_FLOAT_EQ(actual[i].u, expected[i].u) << where << ", corner " << i;
            EXPECT_FLOAT_EQ(actual[i].v, expected[i].v) << where << ", corner " << i;
            EXPECT_EQ(actual[i].color, expected[i].color) << where << ", corner " << i;
        }
    }

    RefPtr<engine::Texture2D> texture_;
    NullRenderer renderer_;
};

TEST_F(SpriteWorldQuads, EveryChangeShowsInTheNextFrame) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // A case with several steps has a frame drawn after each one. The hidden parent is moved in a
    // step of its own, so the kept tree passes through a frame at the new position while hidden
    // and must still show the move in step 3.
    const Case cases[] = {
        {"parent moves", {[](Node& p, Sprite&) { p.setPosition(300, 200); }}},
        {"parent scales", {[](Node& p, Sprite&) { p.setScale(2.5f); }}},
        {"parent turns", {[](Node& p, Sprite&) { p.setRotation(-75); }}},
        {"parent's anchor moves", {[](Node& p, Sprite&) {
             // The anchor is a fraction of the content size, so without a size moving it would
             // change nothing. At 40 x 40 the anchor (1, 1) stands for an offset of 40 each way.
             p.setContentSize(engine::Size(40, 40));
             p.setAnchorPoint(Vec2(1, 1));
         }}},
        {"parent moves while hidden, then shows",
         {[](Node& p, Sprite&) { p.setVisible(false); }, [](Node& p, Sprite&) { p.setPosition(-40, 10); },
          [](Node& p, Sprite&) { p.setVisible(true); }}},
        {"sprite moves and turns", {[](Node&, Sprite& s) {
             s.setPosition(0, 0);
             s.setRotation(90);
         }}},
        {"sprite shows another frame", {[](Node&, Sprite& s) { s.setTextureRect(Rect(32, 16, 32, 16)); }}},
        {"sprite gets another texture",
         {[](Node&, Sprite& s) { s.setTexture(engine::Texture2D::createWithPixels(nullptr, 8, 8)); }}},
        {"sprite flips",
         {[](Node&, Sprite& s) { s.setFlippedX(true); }, [](Node&, Sprite& s) { s.setFlippedY(true); }}},
        {"sprite is tinted", {[](Node&, Sprite& s) { s.setColor(engine::Color3B(255, 0, 0)); }}},
        {"sprite fades", {[](Node&, Sprite& s) { s.setOpacity(40); }}},
        {"cascading parent fades", {[](Node& p, Sprite&) {
             // The parent's opacity reaches the sprite only when cascading is on.
             p.setCascadeOpacityEnabled(true);
             p.setOpacity(128);
         }}},
        {"sprite repeats its picture", {[](Node&, Sprite& s) { s.setTextureRect(Rect(0, 0, 100, 16)); }}},
    };
    for (const Case& c : cases) {
        Tree kept = build();
        // This first frame gives the sprite quads to keep; without it step 1 would be tested on a
        // tree that has never drawn.
        draw(*kept.root);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i](*kept.parent, *kept.sprite);
            const std::vector<engine::Vertex> drawn = draw(*kept.root);
            // The fresh tree takes steps 0 to i with no frame between them. For the second flip,
            // the kept tree has already drawn twice, the fresh one gets both flips and then draws
            // for the first time.
            Tree fresh = build();
            for (std::size_t j = 0; j <= i; ++j)
                c.steps[j](*fresh.parent, *fresh.sprite);
            expectSame(drawn, draw(*fresh.root), std::string(c.name) + ", step " + std::to_string(i + 1));
        }
    }
}

TEST_F(SpriteWorldQuads, AnUnchangedSpriteSubmitsTheSameQuadEveryFrame) {
    Tree tree = build();
    const std::vector<engine::Vertex> first = draw(*tree.root);
    // One quad has four corners. The check also guards the use of first[0] below.
    ASSERT_EQ(first.size(), 4u);
    expectSame(draw(*tree.root), first, "second frame");
    // Drawn under another transform (a render texture, a second pass) and back.
    EXPECT_FLOAT_EQ(drawOnce(renderer_, *tree.root, engine::AffineTransform::translation(5, 5)).at(0).vertices[0].x,
                    first[0].x + 5);
    // Quads kept from the shifted frame would still be 5 to the right here, so the kept quads must
    // follow the transform they are drawn under, not only changes to the nodes.
    expectSame(draw(*tree.root), first, "back under the identity");
}

}  // namespace
