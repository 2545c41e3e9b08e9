/*
 * Turns interval progress into a frame index and asks the Animation to show that frame on the
 * target. Each start resets what was shown and, if restoring is enabled, remembers the current
 * frame for stop() to put back.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

namespace engine {

Animate* Animate::create(Animation* animation, float duration) {
    return createAutoreleased<Animate>(animation, duration);
}

bool Animate::init(Animation* animation, float duration) {
    if (animation == nullptr || animation->getFrameCount() == 0) return false;
    animation_ = animation;
    return initWithDuration(duration);
}

RefPtr<Ref> Animation::currentFrame(Node&) const { return nullptr; }

void Animation::restoreFrame(Node&, Ref*) const {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    anyShown_ = false;
    originalFrame_ = animation_->getRestoreOriginalFrame() && target ? animation_->currentFrame(*target) : nullptr;
}

void Animate::stop() {
    // Has to come before ActionInterval::stop(), which clears target_.
    if (originalFrame_ && target_) animation_->restoreFrame(*target_, originalFrame_.get());
    originalFrame_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const std::size_t count = animation_->getFrameCount();
    if (count == 0) return;
    // With 4 frames, t = 0.5 gives slot 2; t = 1 gives slot 4, which the next line caps to the
    // last index, 3.
    const auto slot = static_cast<std::size_t>(std::floor(std::clamp(t, 0.f, 1.f) * static_cast<float>(count)));
    const std::size_t index = std::min(count - 1, slot);
    if (anyShown_ && index == shown_) return;
    anyShown_ = true;
    shown_ = index;
    animation_->showFrame(*target_, index);
}

}  // namespace engine
