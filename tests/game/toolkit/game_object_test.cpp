/*
 * Checks the collision circles and offsets of game objects and the way a camera follows one of
 * them. The collision tests place bare objects and need no stage, while the camera test runs a
 * scene and steps it frame by frame, because the offset is updated as frames pass. Objects are
 * held in RefPtr so that they stay alive for as long as the test uses them.
 */
#include <gtest/gtest.h>

#include "engine/base/Ref.h"
#include "support/StageFixture.h"
#include "toolkit/Camera2D.h"
#include "toolkit/GameObject.h"

namespace {

class Ball : public GameObject {
public:
    static Ball* create() { return engine::createAutoreleased<Ball>(); }
    // Does nothing per tick, so an object moves only when a test moves it.
    void tick(float) override {}
};

engine::RefPtr<Ball> ball(float x, float y, float radius, float scale = 1) {
    engine::RefPtr<Ball> object(Ball::create());
    object->setPosition(engine::Vec2(x, y));
    // Passing true sets the spawn radius as well, which lets the same distances serve both
    // collision checks.
    object->setCollisionRadius(radius, true);
    object->setScale(scale);
    return object;
}

TEST(GameObject, CollisionCircles) {
    struct Case {
        const char* name;
        float distance, radiusA, radiusB, scaleB;
        bool collide;
    };
    // Circles that just touch do collide. The scale multiplies the radius, so in the last case 10
    // + 10 * 1.5 = 25 reaches exactly the distance of 25.
    const Case cases[] = {
        {"touching at 20", 20, 10, 10, 1, true},
        {"apart at 20.01", 20.01f, 10, 10, 1, false},
        {"a zero radius never collides", 1, 0, 50, 1, false},
        {"the other's scale counts", 25, 10, 10, 1.5f, true},
    };
    for (const Case& c : cases) {
        auto a = ball(0, 0, c.radiusA);
        auto b = ball(c.distance, 0, c.radiusB, c.scaleB);
        EXPECT_EQ(a->checkCollision(b.get()), c.collide) << c.name;
        EXPECT_EQ(a->checkSpawnCollision(b.get()), c.collide) << c.name;
    }
    auto a = ball(0, 0, 10);
    EXPECT_FALSE(a->checkCollision(a.get()));
    EXPECT_FALSE(a->checkCollision(nullptr));
    EXPECT_FALSE(a->checkCollision(0, 0, 0));
}

// The relative offset is a share of the content size: half of 100 by 40 is (50, 20). Scale 2 makes
// that (100, 40) in world units, and the position (10, 20) added gives (110, 60). The spawn circle
// has its own offset, which stays at zero.
TEST(GameObject, OffsetsAndRefusedRadii) {
    auto object = ball(10, 20, 5);
    object->setContentSize(engine::Size(100, 40));
    object->setScale(2);
    object->setRelativeCollisionOffset(0.5f, 0.5f);
    EXPECT_EQ(object->getLocalCollisionOffset(), engine::Vec2(50, 20));
    EXPECT_EQ(object->getWorldCollisionOffset(), engine::Vec2(100, 40));
    EXPECT_EQ(object->getWorldCollisionPosition(), engine::Vec2(110, 60));
    EXPECT_EQ(object->getWorldSpawnCollisionOffset(), engine::Vec2(0, 0));

    // A negative radius is refused as a whole, leaving both radii at 5.
    EXPECT_FALSE(object->setCollisionRadius(-1, true));
    EXPECT_EQ(object->getCollisionRadius(), 5);
    EXPECT_EQ(object->getSpawnCollisionRadius(), 5);

    object->pause();
    EXPECT_TRUE(object->isPaused());
    // Toggling returns the new state: the object was paused, so the answer is false.
    EXPECT_FALSE(object->togglePaused());
    EXPECT_FALSE(object->toggleEnabled());
}

class CameraTest : public StageFixture {};

TEST_F(CameraTest, KeepsItsTargetAtTheFixedScreenPoint) {
    engine::Scene* scene = runScene();
    auto target = ball(300, 900, 1);
    Camera2D* camera = Camera2D::create(target.get());
    ASSERT_NE(camera, nullptr);
    scene->addChild(camera);
    camera->addChild(target.get());
    frames(2);
    const engine::Size window = stage().getWinSize();
    // The target is held at half the window's width and 0.6 of its height, so the offset is that
    // point minus the target's position.
    EXPECT_EQ(camera->getOffset(), engine::Vec2(window.width * 0.5f - 300, window.height * 0.6f - 900));
    EXPECT_EQ(camera->getScreenPointFromWorldPosition(target->getPosition()),
              engine::Vec2(window.width * 0.5f, window.height * 0.6f));
    const engine::Vec2 point(17, -4);
    EXPECT_EQ(camera->getScreenPointFromWorldPosition(camera->getWorldPositionFromScreenPoint(point)), point);

    const engine::Vec2 before = camera->getOffset();
    // Moving the target makes the next checks meaningful: a camera that still followed would
    // change its offset. First it is disabled, then enabled again but without a target.
    target->setPosition(engine::Vec2(0, 0));
    camera->disable();
    frames(1);
    EXPECT_EQ(camera->getOffset(), before);
    camera->enable();
    camera->clearTarget();
    frames(1);
    EXPECT_EQ(camera->getOffset(), before);
    camera->reset();
    EXPECT_EQ(camera->getOffset(), engine::Vec2());
    // The reset clears the offset at once, while the node's own position keeps its last value.
    EXPECT_EQ(camera->getPosition(), before);
    EXPECT_EQ(Camera2D::getInstance(), camera);
}

}  // namespace
