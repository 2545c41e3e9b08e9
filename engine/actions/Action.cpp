/*
 * Turns frame time into progress: startWithTarget() resets a run, and step() converts elapsed time
 * into a fraction that it hands to the virtual update(), where subclasses do their work.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) { target_ = target; }

void Action::update(float) {}

void Action::stop() { target_ = nullptr; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    update(1.f);
    done_ = true;
}

bool ActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.f;
    firstStep_ = true;
}

void ActionInterval::step(float dt) {
    if (firstStep_) {
        // The first step reads the start state: it counts as elapsed 0 whatever the frame's dt.
        firstStep_ = false;
        elapsed_ = 0.f;
    } else {
        elapsed_ += dt;
    }
    const float duration = getDuration();
    // A zero duration goes straight to 1, which avoids the division; with duration 2, elapsed 0.5
    // gives 0.25 and elapsed 3 is capped at 1.
    update(duration <= 0.f ? 1.f : std::min(1.f, elapsed_ / duration));
}

float ActionInterval::secondsUntilChange() const {
    if (firstStep_ || !onlyWaits()) return 0.f;
    return std::max(0.f, getDuration() - elapsed_);
}

// Without the firstStep_ test a zero-length action would count as done before its first update.
bool ActionInterval::isDone() const { return !firstStep_ && elapsed_ >= getDuration(); }

}  // namespace engine
