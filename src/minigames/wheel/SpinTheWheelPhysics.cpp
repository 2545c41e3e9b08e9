#include "minigames/wheel/SpinTheWheelPhysics.h"

#include "minigames/wheel/SpinTheWheelPrizes.h"

#include <algorithm>
#include <cmath>

bool SpinTheWheelPhysics::rotate(float degrees) {
    rotation += degrees;
    while (rotation >= 360.f)
        rotation -= 360.f;
    while (rotation < 0.f)
        rotation += 360.f;
    beepDistance += std::fabs(degrees);
    if (beepDistance <= SEGMENT_ANGLE) return false;
    while (beepDistance > SEGMENT_ANGLE)
        beepDistance -= SEGMENT_ANGLE;
    return true;
}

int SpinTheWheelPhysics::segmentAt(float rotation) {
    const int passed = static_cast<int>(std::fabs(rotation) / 360.f * NUMBER_OF_WHEEL_SEGMENTS);
    const int segment = (NUMBER_OF_WHEEL_SEGMENTS - 1 - passed) % NUMBER_OF_WHEEL_SEGMENTS;
    return segment < 0 ? segment + NUMBER_OF_WHEEL_SEGMENTS : segment;
}

float SpinTheWheelPhysics::segmentCentre(int k) {
    const int wrapped = ((k % NUMBER_OF_WHEEL_SEGMENTS) + NUMBER_OF_WHEEL_SEGMENTS) % NUMBER_OF_WHEEL_SEGMENTS;
    return SEGMENT_ANGLE * static_cast<float>(wrapped) + HALF_SEGMENT;
}

bool SpinTheWheelPhysics::settle(float dt, Frame& frame) {
    if (snapDirection == 0) snapDirection = speed < 0 ? -1 : 1;
    speed = speeds.settle * static_cast<float>(snapDirection);
    if (snapDistance <= 0.f) {
        const float f = std::fmod(rotation + HALF_SEGMENT, SEGMENT_ANGLE);
        // Already on a centre: the next one ahead is a whole segment away in either direction
        // (a distance of 0 would be measured again every frame and never finish).
        if (snapDirection > 0)
            snapDistance = SEGMENT_ANGLE - f;
        else
            snapDistance = f > 0.f ? f : SEGMENT_ANGLE;
        return false;
    }
    // A zero-length frame (the first after a pause) moves nothing; finishing on one would skip the prize.
    if (dt == 0.f) return false;
    const float step = dt * snapDistance * SNAP_RATE;
    // A frame long enough to cover the rest finishes here instead of overshooting the centre.
    if (snapDistance > SNAP_FINISH && step < snapDistance) {
        frame.tick = rotate(static_cast<float>(snapDirection) * step);
        snapDistance -= step;
        return false;
    }
    frame.tick = rotate(static_cast<float>(snapDirection) * snapDistance);
    // Float sums drift by a few millionths of a degree; rest on the centre itself.
    const float centre = std::round((rotation - HALF_SEGMENT) / SEGMENT_ANGLE);
    rotation = segmentCentre(static_cast<int>(centre));
    snapDistance = 0;
    snapDirection = 0;
    speed = 0;
    return true;
}

SpinTheWheelPhysics::Frame SpinTheWheelPhysics::step(float dt) {
    Frame frame;
    if (!touching) speed = std::clamp(speed, -speeds.maximum, speeds.maximum);
    const float startSpeed = speed;

    if (speed != 0.f && std::fabs(speed) <= speeds.settle && !touching && spinning)
        settle(dt, frame);
    else
        frame.tick = rotate(dt * speed);

    if (touching) {
        speed *= TOUCH_DAMPING;
        return frame;
    }
    const float deceleration = spinning ? SPIN_DECELERATION : COAST_DECELERATION;
    if (speed > 0.f)
        speed = std::max(0.f, speed - deceleration);
    else if (speed < 0.f)
        speed = std::min(0.f, speed + deceleration);

    frame.stopped = spinning && dt != 0.f && startSpeed != 0.f && speed == 0.f;
    return frame;
}
