/*
 * Each action does its whole work in a single update() and ignores the progress value passed to
 * it. The init() functions that take an argument store it for that update.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createAutoreleased<Show>(); }

void Show::update(float) { target_->setVisible(true); }

Hide* Hide::create() { return createAutoreleased<Hide>(); }

void Hide::update(float) { target_->setVisible(false); }

SetOpacity* SetOpacity::create(std::uint8_t opacity) { return createAutoreleased<SetOpacity>(opacity); }

bool SetOpacity::init(std::uint8_t opacity) {
    opacity_ = opacity;
    return true;
}

void SetOpacity::update(float) { target_->setOpacity(opacity_); }

CallFunc* CallFunc::create(std::function<void()> function) { return createAutoreleased<CallFunc>(std::move(function)); }

bool CallFunc::init(std::function<void()> function) {
    function_ = std::move(function);
    return true;
}

void CallFunc::update(float) { execute(); }

void CallFunc::execute() {
    // Calling an empty std::function throws std::bad_function_call, so an action made without a
    // function does nothing.
    if (function_) function_();
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }

bool RemoveSelf::init(bool cleanup) {
    cleanup_ = cleanup;
    return true;
}

// Removal with cleanup can stop this very action, so nothing here may use target_ after the call.
void RemoveSelf::update(float) { target_->removeFromParent(cleanup_); }

}  // namespace engine
