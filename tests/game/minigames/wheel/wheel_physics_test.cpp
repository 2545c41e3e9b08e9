#include "minigames/wheel/SpinTheWheelPhysics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// A 768-point-high window: dynamicSize(x) is x.
constexpr SpinTheWheelSpeeds SPEEDS{35.f, 275.f};
constexpr float FRAME = 1.f / 60.f;

bool onSegmentCentre(float rotation) {
    const float k = (rotation - SpinTheWheelPhysics::HALF_SEGMENT) / SpinTheWheelPhysics::SEGMENT_ANGLE;
    return std::fabs(k - std::round(k)) < 1e-6f;
}

struct SpinResult {
    int frames = 0;
    int ticks = 0;
    double turned = 0;  // signed
    bool reversed = false;
    bool stopped = false;
};

// Runs a paid spin from `rotation` at `speed` until it stops (or 5000 frames pass).
SpinResult spin(SpinTheWheelPhysics& wheel, float rotation, float speed, const std::function<float(int)>& dt) {
    wheel.rotation = rotation;
    wheel.speed = speed;
    wheel.spinning = true;
    SpinResult result;
    while (result.frames < 5000 && !result.stopped) {
        const float before = wheel.rotation;
        const SpinTheWheelPhysics::Frame frame = wheel.step(dt(result.frames));
        float delta = wheel.rotation - before;
        if (delta > 180.f) delta -= 360.f;
        if (delta < -180.f) delta += 360.f;
        if (delta * speed < 0) result.reversed = true;
        result.turned += delta;
        result.ticks += frame.tick ? 1 : 0;
        result.stopped = frame.stopped;
        ++result.frames;
    }
    return result;
}

TEST(WheelPhysics, EverySpinSettlesOnASegmentCentreTurningOnlyInItsDirection) {
    const std::function<float(int)> steady = [](int) { return FRAME; };
    const std::function<float(int)> thirty = [](int) { return 1.f / 30.f; };
    // Frames of 4 to 40 ms in a repeating pattern, with a zero-length frame among them.
    const std::function<float(int)> variable = [](int i) {
        const float pattern[] = {0.016f, 0.004f, 0.033f, 0.0f, 0.040f, 0.011f};
        return pattern[i % 6];
    };
    // Every other frame has no length (as the first frame after each pause has): settling must
    // not finish on one, where no prize could follow.
    const std::function<float(int)> alternating = [](int i) { return i % 2 ? 0.f : FRAME; };
    // A pause of half a second in the middle of settling overshoots no centre.
    const std::function<float(int)> hitch = [](int i) { return i == 64 ? 0.5f : FRAME; };
    const struct {
        float start, speed;
        const std::function<float(int)>* dt;
    } cases[] = {
        {5.625f, 275.f, &steady},
        {5.625f, -275.f, &steady},
        {100.f, 400.f, &steady},
        {359.9f, 176.f, &steady},
        {0.f, -180.f, &thirty},
        {200.3f, 250.f, &variable},
        {17.f, -230.f, &variable},
        {5.625f, 275.f, &hitch},
        {73.125f, -200.f, &steady},
        {5.625f, 275.f, &alternating},
        {40.f, -275.f, &alternating},
        // Already slow enough to settle, right on a centre, both ways: the next centre is a whole
        // segment ahead (a distance of 0 backwards would be measured again every frame).
        {5.625f, -20.f, &steady},
        {5.625f, 20.f, &steady},
    };
    for (const auto& c : cases) {
        SpinTheWheelPhysics wheel(SPEEDS);
        const SpinResult result = spin(wheel, c.start, c.speed, *c.dt);
        SCOPED_TRACE(testing::Message() << "start " << c.start << " speed " << c.speed);
        ASSERT_TRUE(result.stopped);
        EXPECT_TRUE(onSegmentCentre(wheel.rotation)) << wheel.rotation;
        EXPECT_FALSE(result.reversed);
        EXPECT_GT(result.turned * c.speed, 0);
        EXPECT_EQ(wheel.speed, 0);
        EXPECT_EQ(wheel.snapDirection, 0);
    }
}

TEST(WheelPhysics, AFullSpeedSpinAtSixtyFramesTurnsFourteenSegmentsThenSettlesOnTheNextCentre) {
    SpinTheWheelPhysics wheel(SPEEDS);
    const SpinResult result = spin(wheel, 5.625f, 275.f, [](int) { return FRAME; });
    // 61 frames bring 275 down to the settling speed, about 159 degrees on; the next centre ahead
    // is 14 segments (157.5) plus one more.
    EXPECT_NEAR(result.turned, 15 * SpinTheWheelPhysics::SEGMENT_ANGLE, 1e-3);
    EXPECT_NEAR(wheel.rotation, 5.625f + 15 * 11.25f, 1e-4f);
    // One tick each time the turning passes more than a segment: the fifteenth segment ends exactly
    // on a whole segment's worth, so its tick waits for the next turn.
    EXPECT_EQ(result.ticks, 14);
}

TEST(WheelPhysics, TheFrameRateChangesHowFarASpinGoes) {
    SpinTheWheelPhysics at60(SPEEDS), at30(SPEEDS);
    const SpinResult fast = spin(at60, 5.625f, 275.f, [](int) { return FRAME; });
    const SpinResult slow = spin(at30, 5.625f, 275.f, [](int) { return 1.f / 30.f; });
    // The deceleration is per frame: half the frames per second turn the wheel about twice as far.
    EXPECT_GT(slow.turned, 1.8 * fast.turned);
}

TEST(WheelPhysics, ReleasedSpeedIsClampedAndACoastStopsWithoutAPrizeOrSettling) {
    SpinTheWheelPhysics wheel(SPEEDS);
    wheel.rotation = 10.f;
    wheel.speed = -900.f;
    SpinTheWheelPhysics::Frame frame = wheel.step(FRAME);
    EXPECT_FLOAT_EQ(wheel.speed, -275.f + SpinTheWheelPhysics::COAST_DECELERATION);
    EXPECT_NEAR(wheel.rotation, 10.f - 275.f * FRAME, 1e-4f);
    int frames = 1;
    while (wheel.speed != 0 && frames < 1000) {
        frame = wheel.step(FRAME);
        EXPECT_FALSE(frame.stopped);
        ++frames;
    }
    EXPECT_EQ(frames, static_cast<int>(std::ceil(275.f / SpinTheWheelPhysics::COAST_DECELERATION)));
    EXPECT_EQ(wheel.snapDirection, 0);
}

TEST(WheelPhysics, AHeldWheelFollowsTheFingerAndLosesATenthOfItsSpeedPerFrame) {
    SpinTheWheelPhysics wheel(SPEEDS);
    wheel.touching = true;
    wheel.speed = 600.f;  // not clamped while held
    wheel.step(0.01f);
    EXPECT_NEAR(wheel.rotation, 6.f, 1e-5f);
    EXPECT_FLOAT_EQ(wheel.speed, 540.f);
}

TEST(WheelPhysics, RotationStaysInOneTurnAndTicksOncePerSegmentAtMostOncePerCall) {
    SpinTheWheelPhysics wheel(SPEEDS);
    EXPECT_FALSE(wheel.rotate(11.25f));
    EXPECT_TRUE(wheel.rotate(0.01f));
    EXPECT_TRUE(wheel.rotate(-400.f));  // many segments, one tick
    EXPECT_GE(wheel.rotation, 0.f);
    EXPECT_LT(wheel.rotation, 360.f);
    EXPECT_NEAR(wheel.rotation, 11.26f - 400.f + 720.f, 1e-3f);
}

TEST(WheelPhysics, TheSegmentUnderThePointerOnAndNearBoundaries) {
    const struct {
        float rotation;
        int segment;
    } cases[] = {
        {0.f, 31},      {5.625f, 31},  {11.2499f, 31}, {11.25f, 30},  {11.2501f, 30}, {16.875f, 30}, {180.f, 15},
        {185.625f, 15}, {191.25f, 14}, {348.75f, 0},   {354.375f, 0}, {359.999f, 0},  {168.75f, 16}, {174.375f, 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpinTheWheelPhysics::segmentAt(c.rotation), c.segment) << c.rotation;
    // Every centre reads the segment whose label the layout puts under the pointer there.
    for (int k = 0; k < 32; ++k)
        EXPECT_EQ(SpinTheWheelPhysics::segmentAt(SpinTheWheelPhysics::segmentCentre(k)), 31 - k) << k;
}

}  // namespace
