/*
 * Re-times an interval by bending its progress. The easing action keeps the clock and passes
 * curve(t) to the inner action's update(); the inner step() is never called, so start and stop
 * must be forwarded by hand.
 */
#include "engine/actions/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

float easeIn(float t, float rate) { return std::pow(t, rate); }

float easeOut(float t, float rate) { return std::pow(t, 1.f / rate); }

float easeElasticOut(float t, float period) {
    if (t <= 0.f) return 0.f;
    // The formula only comes close to 1 here: with period 0.3 it gives about 1.0005, so the end is
    // returned exactly.
    if (t >= 1.f) return 1.f;
    const float twoPi = 2.f * std::numbers::pi_v<float>;
    return std::pow(2.f, -10.f * t) * std::sin((t - period / 4.f) * twoPi / period) + 1.f;
}

bool EaseAction::init(ActionInterval* inner) {
    if (inner == nullptr) return false;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseAction::stop() {
    inner_->stop();
    ActionInterval::stop();
}

bool EaseCurve::init(ActionInterval* inner, Curve curve, float parameter) {
    curve_ = curve;
    parameter_ = parameter;
    return EaseAction::init(inner);
}

// The elastic curve overshoots, so the inner action can receive progress above 1 before settling.
void EaseCurve::update(float t) { inner_->update(curve_(t, parameter_)); }

EaseIn* EaseIn::create(ActionInterval* inner, float rate) { return createAutoreleased<EaseIn>(inner, easeIn, rate); }

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return createAutoreleased<EaseOut>(inner, easeOut, rate);
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* inner, float period) {
    return createAutoreleased<EaseElasticOut>(inner, easeElasticOut, period);
}

}  // namespace engine
