// The wheel's motion, one frame at a time: clamping, per-frame (not per-second) deceleration, and
// the settling phase that always ends exactly on a segment centre in the direction of travel. It
// knows nothing of pictures, sounds, tickets or prizes: the scene plays a tick when a step reports
// one and pays when a paid spin reports its stop.
#pragma once

struct SpinTheWheelSpeeds {
    // Below this (degrees per second) a paid spin settles: dynamicSize(35).
    float settle;
    // The fastest the wheel turns once released: dynamicSize(275).
    float maximum;
};

class SpinTheWheelPhysics {
public:
    static constexpr float SEGMENT_ANGLE = 11.25f;
    static constexpr float HALF_SEGMENT = 5.625f;
    // The settling phase covers this share of the remaining distance per second.
    static constexpr float SNAP_RATE = 4.5f;
    // Closer than this the settling phase finishes in one step.
    static constexpr float SNAP_FINISH = 0.18f;
    static constexpr float TOUCH_DAMPING = 0.9f;
    // Per frame, whatever the frame's length.
    static constexpr float SPIN_DECELERATION = 3.95f;
    static constexpr float COAST_DECELERATION = 6.5f;

    struct Frame {
        // A segment's worth of turning gathered: one tick sound.
        bool tick = false;
        // A paid spin came to rest this frame; the prize is due.
        bool stopped = false;
    };

    explicit SpinTheWheelPhysics(const SpinTheWheelSpeeds& speeds) : speeds(speeds) {}

    // Turns by `degrees`, keeping the rotation in [0, 360); true when the turning gathered since the
    // last tick passed one segment (at most one tick per call).
    bool rotate(float degrees);
    Frame step(float dt);

    // The segment under the pointer (3 o'clock) at `rotation` degrees in [0, 360).
    static int segmentAt(float rotation);
    // The rotation that puts segment centre k (counted clockwise from 5.625°) under the pointer.
    static float segmentCentre(int k);

    SpinTheWheelSpeeds speeds;
    float rotation = 0;
    // Degrees per second; positive turns clockwise.
    float speed = 0;
    float snapDistance = 0;
    int snapDirection = 0;
    float beepDistance = 0;
    bool touching = false;
    bool spinning = false;

private:
    // One step of the settling phase; true when it has finished.
    bool settle(float dt, Frame& frame);
};
