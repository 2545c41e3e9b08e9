/*
 * Implements the timed actions: startWithTarget() captures where the node is, and update() sets a
 * blend of start and end for progress t. Because values are computed from t and not added up per
 * frame, uneven frames cause no drift. Sequence spreads its own progress over its parts, calling
 * their update() directly and never their step(), while RepeatForever has no duration and drives
 * its inner action through step().
 */
#include "engine/actions/IntervalActions.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// std::lerp gives exactly its end values at t = 0 and t = 1, so a move lands without rounding
// error.
Vec2 lerp(const Vec2& from, const Vec2& to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}
}  // namespace

MoveTo* MoveTo::create(float duration, const Vec2& position) { return createAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float t) { target_->setPosition(lerp(start_, end_, t)); }

MoveBy* MoveBy::create(float duration, const Vec2& delta) { return createAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, const Vec2& delta) {
    delta_ = delta;
    // The end set here is a placeholder until startWithTarget() knows the start position.
    return MoveTo::init(duration, delta);
}

void MoveBy::startWithTarget(Node* target) {
    MoveTo::startWithTarget(target);
    // Recomputed at every start, so repeated runs add up: from x = 10 with a delta of 5, the first
    // run ends at 15 and the next at 20.
    end_ = start_ + delta_;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return createAutoreleased<ScaleTo>(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(std::lerp(startX_, endX_, t));
    target_->setScaleY(std::lerp(startY_, endY_, t));
}

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return createAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    const float opacity = std::lerp(static_cast<float>(start_), static_cast<float>(end_), t);
    // Rounds to nearest, since a bare cast would truncate: halfway from 255 to 0 is 127.5, which
    // becomes 128.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(std::clamp(opacity, 0.f, 255.f))));
}

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration, std::uint8_t{255}); }

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration, std::uint8_t{0}); }

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

bool DelayTime::init(float duration) { return initWithDuration(duration); }

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    return createAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, const Vec2& position, float height, int jumps) {
    end_ = position;
    height_ = height;
    // With 0 jumps, hops would stay 0 and the target would slide along the line without rising.
    jumps_ = std::max(1, jumps);
    return initWithDuration(duration);
}

void JumpTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpTo::update(float t) {
    const float hops = t * static_cast<float>(jumps_);
    // Position within the current hop: with 2 jumps, t = 0.25 gives f = 0.5, the peak, where
    // 4f(1−f) is 1. At t = 1 it is 0, so the target lands on end_.
    const float f = hops - std::floor(hops);
    Vec2 position = lerp(start_, end_, t);
    position.y += height_ * 4.f * f * (1.f - f);
    target_->setPosition(position);
}

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float total = 0.f;
    for (FiniteTimeAction* action : actions) {
        if (action == nullptr) continue;
        actions_.emplace_back(action);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Rewinds to the first part, so that the same sequence can run again inside RepeatForever.
    current_ = 0;
    currentStarted_ = false;
    currentStart_ = 0.f;
}

void Sequence::update(float t) {
    // Same accumulation as init(), so the last part ends exactly at t = 1.
    const float now = t * getDuration();
    // One call may pass through several parts. With durations 0.2, 0 and 1 and now = 0.5, the
    // first two get progress 1 and the third starts at once with (0.5 − 0.2) / 1 = 0.3.
    while (current_ < actions_.size()) {
        // This extra reference keeps the part alive through its own update, whatever that does to
        // the sequence.
        const RefPtr<FiniteTimeAction> action = actions_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        const float duration = action->getDuration();
        const float end = currentStart_ + duration;
        const bool finishes = now >= end;
        action->update(finishes || duration <= 0.f ? 1.f : std::clamp((now - currentStart_) / duration, 0.f, 1.f));
        // A part may stop the whole sequence (stopAllActions, removal with cleanup).
        if (target_ == nullptr || !finishes) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
        // The next part starts at the planned end, not at now, so a late frame does not delay the
        // parts that follow.
        currentStart_ = end;
    }
}

float Sequence::secondsUntilChange() const {
    // Before its first step, or past its last part, it acts at the next.
    if (!hasStepped() || current_ >= actions_.size() || !actions_[current_]->onlyWaits()) return 0.f;
    // A delay of 2 that began at 1 ends at 3, so with 1.5 elapsed this returns 1.5.
    return std::max(0.f, currentStart_ + actions_[current_]->getDuration() - getElapsed());
}

void Sequence::stop() {
    if (current_ < actions_.size() && currentStarted_) {
        // Cleared before the call, so a stop() that re-enters here does not stop the same part
        // twice.
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    inner_ = action;
    // The other methods use inner_ without a null test, so a null action has to fail here.
    return action != nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    // This step may stop the repeat itself, for instance by removing the node; target_ is then
    // null and the loop below does not restart anything.
    inner_->step(dt);
    // A zero-length action restarts once per frame; longer ones carry the excess into the next run.
    for (int restarts = 0; target_ != nullptr && inner_->isDone() && restarts < 1000; ++restarts) {
        // An inner action of 1 second that has reached 1.3 leaves 0.3 for its next run.
        const float excess = inner_->getElapsed() - inner_->getDuration();
        Node* target = target_;
        inner_->stop();
        inner_->startWithTarget(target);
        // The first step after a start ignores its dt, so it is spent on 0 and the excess goes
        // into a second step.
        inner_->step(0.f);
        if (excess <= 0.f || inner_->getDuration() <= 0.f) break;
        inner_->step(excess);
    }
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

}  // namespace engine
