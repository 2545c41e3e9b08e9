#include "engine/scene/ClippingRectangleNode.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchClipping.h"

#include <gtest/gtest.h>

namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

// A leaf under two clips: an outer rectangle clip at (100, 0) clipping its own (0, 0, 200, 200) and
// an inner scroll view at (50, 50) in it, 100 x 100, that clips its children when told to.
struct Tree {
    engine::RefPtr<engine::ClippingRectangleNode> outer = engine::ClippingRectangleNode::create(Rect(0, 0, 200, 200));
    engine::RefPtr<engine::ScrollView> inner = engine::ScrollView::create();
    engine::RefPtr<Node> leaf = Node::create();
    Tree() {
        outer->setPosition(100, 0);
        inner->setPosition(50, 50);
        inner->setContentSize(engine::Size(100, 100));
        outer->addChild(inner.get());
        inner->addChild(leaf.get());
    }
};

TEST(TouchClipping, APointIsClippedWhenAnyEnclosingClipLeavesItOut) {
    const struct {
        const char* what;
        bool outerOn, innerOn;
        Vec2 point;
        bool clipped;
    } cases[] = {
        {"inside both", true, true, {200, 100}, false},
        {"inside the outer only", true, true, {120, 20}, true},
        {"inside the outer only, inner clip off", true, false, {120, 20}, false},
        {"outside both", true, true, {50, 100}, true},
        {"outside both, both off", false, false, {50, 100}, false},
        {"on the inner edge", true, true, {250, 150}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        tree.outer->setClippingEnabled(c.outerOn);
        tree.inner->setClippingEnabled(c.innerOn);
        EXPECT_EQ(engine::isPointClippedByAncestors(*tree.leaf, c.point), c.clipped);
    }
}

TEST(TouchClipping, OnlyAncestorsCountNotTheNodeItself) {
    Tree tree;
    // The outer clip's own rectangle does not clip the outer node.
    EXPECT_FALSE(engine::isPointClippedByAncestors(*tree.outer, Vec2(0, 0)));
    EXPECT_TRUE(engine::isPointClippedByAncestors(*tree.inner, Vec2(0, 0)));
}

}  // namespace
