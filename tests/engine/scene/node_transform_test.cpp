/*
 * Checks how a node's position, anchor, rotation and scale combine into its parent and world
 * transforms, and what bounding box results. Expected values come from hand arithmetic or from a
 * matrix rebuilt out of the node's getters. Later tests read a transform, change something it
 * depends on and read again, because the node keeps the result between reads.
 */
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"

#include "support/StageFixture.h"

#include <cmath>

using namespace engine;

namespace {

// Rotations and divisions leave rounding errors in float, so points are compared within a
// thousandth of a unit.
void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class NodeTransform : public StageFixture {};

TEST_F(NodeTransform, AnchorPlacesContentUnlessIgnored) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(node->getTag(), -1);
    node->setContentSize(Size(100, 50));
    node->setPosition(200, 300);
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The anchor sits half the size in from the corner, so the box starts at 200 - 50 = 150 and
    // 300 - 25 = 275.
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));
    node->setIgnoreAnchorForPosition(true);
    EXPECT_EQ(node->getBoundingBox(), Rect(200, 300, 100, 50));
    // Ignoring the anchor makes its offset in points read as zero, although the node was given an
    // anchor of (0.5, 0.5).
    EXPECT_EQ(node->getAnchorPointInPoints(), Vec2(0, 0));

    // Layers (and scenes) have a centred anchor that is ignored until asked for.
    Layer* layer = Layer::create();
    layer->setContentSize(Size(40, 20));
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 10, 40, 20));
    layer->setIgnoreAnchorForPosition(false);
    // With the anchor in force the box moves back by half its size: 10 - 20 = -10 and 10 - 10 = 0.
    EXPECT_EQ(layer->getBoundingBox(), Rect(-10, 0, 40, 20));
}

TEST_F(NodeTransform, RotatedScaledBoundingBox) {
    Node* node = Node::create();
    node->setContentSize(Size(100, 50));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(0, 0);
    node->setRotation(90);
    node->setScale(2);
    // A quarter turn swaps the sides: the doubled size of 200 x 100 spans 100 across and 200 up,
    // centred on the origin because the anchor is the middle.
    const Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), -50, 1e-3f);
    EXPECT_NEAR(box.getMaxX(), 50, 1e-3f);
    EXPECT_NEAR(box.getMinY(), -100, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 100, 1e-3f);

    node->setRotation(45);
    node->setScale(1);
    // At 45 degrees both sides project onto the x axis by 1 / sqrt(2), so the full width is 150 /
    // 1.414, about 106.07.
    const float half = (100 + 50) / 2 / std::sqrt(2.f);
    EXPECT_NEAR(node->getBoundingBox().size.width, 2 * half, 1e-3f);
}

TEST_F(NodeTransform, WorldAndLocalConversionsRoundTrip) {
    Node* outer = Node::create();
    Node* inner = Node::create();
    outer->addChild(inner);
    outer->setPosition(100, 50);
    outer->setRotation(30);
    outer->setScaleX(2);
    inner->setContentSize(Size(10, 10));
    // An anchor of (1, 1) on a 10 x 10 node lies at local (10, 10), the point the AR checks below
    // rely on.
    inner->setAnchorPoint(Vec2(1, 1));
    inner->setPosition(5, -7);
    inner->setRotation(-75);
    inner->setScaleY(0.5f);

    for (const Vec2& local : {Vec2(0, 0), Vec2(3, 4), Vec2(-20, 11)}) {
        const Vec2 world = inner->convertToWorldSpace(local);
        expectNear(inner->convertToNodeSpace(world), local);
        // The world transform must equal applying the inner node's parent transform first and the
        // outer one's second; with rotation and uneven scale the order matters.
        expectNear(inner->getNodeToWorldTransform().apply(local),
                   outer->getNodeToParentTransform().apply(inner->getNodeToParentTransform().apply(local)));
    }
    // The AR forms measure from the anchor: the anchor itself is the origin.
    expectNear(inner->convertToWorldSpaceAR(Vec2(0, 0)), inner->convertToWorldSpace(Vec2(10, 10)));
    expectNear(inner->convertToNodeSpaceAR(inner->convertToWorldSpace(Vec2(10, 10))), Vec2(0, 0));
    // An unrotated chain is plain arithmetic.
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    a->setPosition(10, 20);
    a->setScale(3);
    b->setPosition(1, 2);
    // Local (1, 1) becomes (2, 3) in the parent after b's offset, then (6, 9) after the scale of
    // 3, and ends at (16, 29).
    expectNear(b->convertToWorldSpace(Vec2(1, 1)), Vec2(10 + 3 * 2, 20 + 3 * 3));
}

// The parent transform is kept between reads: every part of it, changed after a read, must show.
TEST_F(NodeTransform, KeptTransformFollowsEveryChange) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(Node&);
    };
    const Case cases[] = {
        {"position", [](Node& n) { n.setPosition(-3, 8); }},
        {"anchor", [](Node& n) { n.setAnchorPoint(Vec2(1, 0)); }},
        {"content size", [](Node& n) { n.setContentSize(Size(7, 90)); }},
        {"anchor ignored", [](Node& n) { n.setIgnoreAnchorForPosition(true); }},
        {"scale", [](Node& n) { n.setScale(3); }},
        {"x scale", [](Node& n) { n.setScaleX(-1); }},
        {"y scale", [](Node& n) { n.setScaleY(0.25f); }},
        {"rotation", [](Node& n) { n.setRotation(200); }},
    };
    // Rebuilds the matrix from the getters, independently of the one the node keeps. Read right to
    // left: move the anchor to the origin, scale, rotate, then move to the position.
    const auto expected = [](const Node& n) {
        const Vec2 anchor = n.getAnchorPointInPoints();
        return AffineTransform::translation(n.getPositionX(), n.getPositionY()) *
               AffineTransform::rotation(n.getRotation()) * AffineTransform::scaling(n.getScaleX(), n.getScaleY()) *
               AffineTransform::translation(-anchor.x, -anchor.y);
    };
    for (const Case& c : cases) {
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(10, 10);
        node->setRotation(30);
        // This read makes the node compute and keep its transform; without it a change that fails
        // to discard the kept one would go unnoticed.
        const AffineTransform before = node->getNodeToParentTransform();
        c.change(*node);
        const AffineTransform after = node->getNodeToParentTransform();
        EXPECT_NE(after, before) << c.name;
        const AffineTransform want = expected(*node);
        for (const Vec2& p : {Vec2(0, 0), Vec2(40, 20)})
            expectNear(after.apply(p), want.apply(p));
    }
}

// A label works its size out lazily; its anchor offset must follow a new text.
TEST_F(NodeTransform, LabelTransformFollowsItsText) {
    Label* label = Label::create("ab", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 20);
    ASSERT_NE(label, nullptr);
    // The first read settles the size for the short text, so the next one has something stale to
    // replace.
    const float narrow = label->getNodeToParentTransform().tx;
    label->setString("a much longer text");
    EXPECT_LT(label->getNodeToParentTransform().tx, narrow);
    // The label stays at position zero with its anchor in the middle, so the x offset is minus
    // half the width and grows more negative with longer text.
    EXPECT_NEAR(label->getNodeToParentTransform().tx, -label->getContentSize().width / 2, 1e-3f);
}

}  // namespace
