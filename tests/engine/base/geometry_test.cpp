/*
 * Checks the value types for rectangles, affine transforms and colours with hand-computed results.
 * Rectangles start at their lower corner with y pointing up, and positive rotation turns
 * clockwise.
 */
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Rect, ContainsIntersectsAndUnion) {
    const Rect r(10, 20, 30, 40);  // x 10..40, y 20..60
    struct Case {
        Vec2 point;
        bool inside;
    } points[] = {{{10, 20}, true}, {{40, 60}, true}, {{25, 40}, true}, {{9.9f, 30}, false}, {{20, 60.1f}, false}};
    for (const Case& c : points)
        EXPECT_EQ(r.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

    // Edges belong to the rectangle, so sharing the single point (40, 60) counts as intersecting.
    EXPECT_TRUE(r.intersectsRect(Rect(40, 60, 5, 5)));  // touching corner
    EXPECT_FALSE(r.intersectsRect(Rect(41, 20, 5, 5)));
    // Spans x -5..40 and y 20..70, hence width 45 and height 50.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 50, 10, 20)), Rect(-5, 20, 45, 50));
    EXPECT_EQ(r.intersection(Rect(30, 50, 100, 100)), Rect(30, 50, 10, 10));
    // Disjoint rectangles give a zero size, not a negative one. The origin is left unchecked.
    EXPECT_EQ(r.intersection(Rect(100, 100, 1, 1)).size, Size(0, 0));
    EXPECT_FLOAT_EQ(r.getMidX(), 25);
    EXPECT_FLOAT_EQ(r.getMaxY(), 60);
}

TEST(AffineTransform, OrderInverseAndRotationSense) {
    const AffineTransform move = AffineTransform::translation(100, 0);
    const AffineTransform quarter = AffineTransform::rotation(90);
    // outer * inner applies inner first.
    expectNear((move * quarter).apply(Vec2(1, 0)), Vec2(100, -1));
    // The move gives (101, 0), and the clockwise quarter turn sends that to (0, -101). In the
    // other order the turn comes first: (0, -1), then (100, -1).
    expectNear((quarter * move).apply(Vec2(1, 0)), Vec2(0, -101));
    // Clockwise with y up.
    expectNear(AffineTransform::rotation(30).apply(Vec2(0, 1)), Vec2(0.5f, 0.8660254f));

    const AffineTransform any = move * AffineTransform::rotation(33) * AffineTransform::scaling(2, -3);
    expectNear(any.inverted().apply(any.apply(Vec2(7, -4))), Vec2(7, -4));
    // A zero scale flattens one axis and cannot be undone, so inverted() answers the identity.
    EXPECT_FALSE(AffineTransform::scaling(0, 1).isInvertible());
    EXPECT_EQ(AffineTransform::scaling(0, 1).inverted(), AffineTransform::identity());

    // The result is the bounding box of the turned corners: (x, y) goes to (y, -x), so x covers
    // 0..20 and y covers -10..0.
    const Rect box = quarter.apply(Rect(0, 0, 10, 20));
    EXPECT_EQ(box, Rect(0, -10, 20, 10));
}

TEST(Color, ConversionsRoundAndClamp) {
    // 0.5 * 255 is 127.5 and rounds up to 128; 2 is clamped to 255.
    EXPECT_EQ(Color4B(Color4F(1.f, 0.5f, 0.f, 2.f)), Color4B(255, 128, 0, 255));
    EXPECT_EQ(Color4B(Color4F(-1.f, 0.f, 0.f, 0.f)), Color4B(0, 0, 0, 0));
    const Color4B original(12, 34, 56, 78);
    EXPECT_EQ(Color4B(Color4F(original)), original);
    EXPECT_EQ(Color3B(original), Color3B(12, 34, 56));
    EXPECT_EQ(Color4B(Color3B(1, 2, 3), 4), Color4B(1, 2, 3, 4));
}

}  // namespace
