// Easing curves as functions of t in 0..1 (exact at both ends), and actions that re-time an interval.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

float easeIn(float t, float rate);            // t^rate
float easeOut(float t, float rate);           // t^(1/rate)
float easeElasticOut(float t, float period);  // 2^(−10t)·sin((t − p/4)·2π/p) + 1

// Base of the easing actions: runs the inner action with a re-timed progress.
class EaseAction : public ActionInterval {
public:
    bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    RefPtr<ActionInterval> inner_;
};

// An easing action whose curve takes one parameter (a rate or a period).
class EaseCurve : public EaseAction {
public:
    using Curve = float (*)(float t, float parameter);
    bool init(ActionInterval* inner, Curve curve, float parameter);
    void update(float t) override;

private:
    Curve curve_ = nullptr;
    float parameter_ = 0.f;
};

class EaseIn : public EaseCurve {
public:
    static EaseIn* create(ActionInterval* inner, float rate);
};

class EaseOut : public EaseCurve {
public:
    static EaseOut* create(ActionInterval* inner, float rate);
};

class EaseElasticOut : public EaseCurve {
public:
    static constexpr float DEFAULT_PERIOD = 0.3f;
    static EaseElasticOut* create(ActionInterval* inner, float period = DEFAULT_PERIOD);
};

}  // namespace engine
