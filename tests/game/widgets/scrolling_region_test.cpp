/*
 * Exercises GWScrollingRegion with simulated touches and stepped frames: children set the
 * content's extents, drags move the content, and later frames slow it down or bring it back inside
 * its bounds. The movement checks compare positions and velocities frame by frame, so they depend
 * on how many frames the helpers run. Content positions are offsets from the resting place at (0,
 * 0), with y growing upwards.
 */
#include "support/StageFixture.h"
#include "support/Touches.h"
#include "widgets/GWScrollingRegion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Size;
using engine::Vec2;

// A 200 x 100 region at (100, 100) on a 960 x 640 window.
class ScrollingRegionTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        scene = runScene();
        region = GWScrollingRegion::create(Vec2(100, 100), Size(200, 100));
        scene->addChild(region);
    }
    // Adds through the region, which places the node in its content and widens the extents. Size
    // and position are set beforehand because the extents are expected to be right as soon as the
    // child is added.
    engine::Node* block(float x, float y, float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(Size(width, height));
        node->setPosition(x, y);
        region->addChild(node);
        return node;
    }
    // Runs one frame per touch event, so the region's update sees the phases one at a time.
    void touch(engine::TouchPhase phase, Vec2 at) {
        sendTouch(phase, at);
        frames(1);
    }
    void drag(Vec2 from, Vec2 to) {
        touch(engine::TouchPhase::Began, from);
        touch(engine::TouchPhase::Moved, to);
        touch(engine::TouchPhase::Ended, to);
    }

    engine::Scene* scene = nullptr;
    GWScrollingRegion* region = nullptr;
};

TEST_F(ScrollingRegionTest, ExtentsGrowWithChildrenAndResetWhenEmptied) {
    EXPECT_EQ(region->getContentTop(), 100);
    EXPECT_EQ(region->getContentRight(), 200);
    // The block spans -300.5 to 299.5 vertically, and both ends lose their fraction towards zero.
    // Horizontally it spans 10.7 to 60.7, inside the region's own 0 to 200, so those extents stay.
    engine::Node* tall = block(10.7f, -300.5f, 50, 600);
    EXPECT_EQ(tall->getParent(), region->getContent());
    EXPECT_EQ(region->getContentTop(), 299);  // truncated
    EXPECT_EQ(region->getContentBottom(), -300);
    EXPECT_EQ(region->getContentLeft(), 0);
    EXPECT_EQ(region->getContentRight(), 200);

    region->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(region->getContent()->getChildrenCount(), 0u);
    EXPECT_EQ(region->getContentTop(), 100);
    EXPECT_EQ(region->getContentBottom(), 0);
    block(0, 0, 50, 150);
    EXPECT_EQ(region->getContentTop(), 150);
    EXPECT_EQ(region->getContentBottom(), 0);
}

TEST_F(ScrollingRegionTest, ContentNoLargerThanTheRegionNeverMovesAlongThatAxis) {
    block(0, -400, 200, 500);  // taller than the region, exactly as wide
    // Moves 40 across and 20 up. The content is as wide as the region, so only the vertical part
    // may show.
    drag(Vec2(150, 150), Vec2(190, 170));
    EXPECT_EQ(region->getContent()->getPositionX(), 0);
    EXPECT_GT(region->getContent()->getPositionY(), 0);
    region->setVerticalLocked(true);
    const float y = region->getContent()->getPositionY();
    drag(Vec2(150, 150), Vec2(150, 100));
    // The extra frames would reveal any coasting left over from the drags; the lock has to stop
    // that too.
    frames(30);
    EXPECT_EQ(region->getContent()->getPositionY(), y);
}

TEST_F(ScrollingRegionTest, DraggedPastItsEndTheContentCreepsBackWithStrongerFriction) {
    block(0, -400, 200, 500);  // content from -400 to 100: it may rise up to 400
    // Pull the content down by 60: its top end comes 60 below the region's top.
    drag(Vec2(150, 150), Vec2(150, 90));
    // Friction per frame outside the bounds is ten times this value, as the velocity check below
    // expects.
    const float friction = FRAME * (640.f / 960.f) * 10;
    float previous = region->getContent()->getPositionY();
    ASSERT_LT(previous, 0);
    int correctedFrames = 0;
    // The frame cap ends the loop if the content never returns; the position check after it would
    // then fail.
    for (int i = 0; i < 600 && region->getContent()->getPositionY() < -0.01f; ++i) {
        // A gap of more than half the screen halves the speed first.
        const float gap = -previous;
        const float speedBefore = region->getVelocity().y * (gap > 320 ? 0.5f : 1.f);
        frames(1);
        const float now = region->getContent()->getPositionY();
        // The content moved by the correction, then by the remaining velocity.
        const float correction = now - previous - region->getVelocity().y;
        previous = now;
        // A frame that ends back inside the bounds is left out, since the limits below describe
        // content still outside.
        if (!region->isOutOfBounds()) continue;
        ++correctedFrames;
        EXPECT_GT(correction, 0);
        EXPECT_LE(correction, FRAME * GWScrollingRegion::BOUNDS_CORRECTION_SPEED + 1e-3f);
        // Only a speed larger than one frame's friction can lose all of it; a smaller one would
        // not follow this sum.
        if (speedBefore < -10 * friction) {
            EXPECT_NEAR(region->getVelocity().y, speedBefore + 10 * friction, 1e-3f);
        }
    }
    // Proves that the checks in the loop really ran.
    EXPECT_GT(correctedFrames, 3);
    EXPECT_NEAR(region->getContent()->getPositionY(), 0, 0.5f);
    frames(60);
    EXPECT_EQ(region->getVelocity(), Vec2(0, 0));
    EXPECT_FALSE(region->isOutOfBounds());
}

TEST_F(ScrollingRegionTest, ReleasedContentCoastsAndSlowsDown) {
    block(0, -400, 200, 500);
    touch(engine::TouchPhase::Began, Vec2(150, 110));
    touch(engine::TouchPhase::Moved, Vec2(150, 130));
    EXPECT_TRUE(region->isTouching());
    touch(engine::TouchPhase::Ended, Vec2(150, 130));
    EXPECT_FALSE(region->isTouching());
    const float speed = region->getVelocity().y;
    ASSERT_GT(speed, 0);
    frames(1);
    // Friction per frame: dt × (640 / 960) × 10.
    EXPECT_NEAR(region->getVelocity().y, speed - FRAME * (640.f / 960.f) * 10, 1e-3f);
    const float y = region->getContent()->getPositionY();
    frames(600);
    EXPECT_GT(region->getContent()->getPositionY(), y);
    EXPECT_EQ(region->getVelocity().y, 0);
}

TEST_F(ScrollingRegionTest, TouchesOutsideTheRegionAreNotTaken) {
    block(0, -400, 200, 500);
    touch(engine::TouchPhase::Began, Vec2(50, 150));
    EXPECT_FALSE(region->isTouching());
    // Ends the refused touch, so the next one begins afresh. That one lies inside the region and
    // is refused only because the region is hidden.
    touch(engine::TouchPhase::Ended, Vec2(50, 150));
    region->setVisible(false);
    touch(engine::TouchPhase::Began, Vec2(150, 150));
    EXPECT_FALSE(region->isTouching());
}

}  // namespace
