/*
 * Plays a list of sprite frames on a sprite that is created when the first frame is added. play()
 * builds the engine animation once, wraps it in a new action for every run and keeps the handle
 * with which stop() and update() end that run. The playing flag ties this together: setPlaying()
 * changes it and makes the sprite's visibility follow. A Single run clears the flag through a
 * callback at its end, while a Loop run goes on until it is stopped. Without a sprite play()
 * refuses, so frames have to be added first.
 */
#include "toolkit/SpriteAnimation.h"

#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/SpriteFrameCache.h"
#include "platform/OVUtilities.h"

namespace {

std::string trimmed(TextArg text) { return OVUtilities::trimString(text.str()); }

}  // namespace

const float SpriteAnimation::minimumDuration = 1.0f / 30.0f;

SpriteAnimation::SpriteAnimation(TextArg name, TextArg spriteFileName, float duration, int type,
                                 const std::vector<engine::SpriteFrame*>& frames)
    : name(trimmed(name)), spriteFileName(trimmed(spriteFileName)),
      type(SpriteAnimationTypes::isValid(type) ? static_cast<SpriteAnimationTypes::SpriteAnimationType>(type)
                                               : SpriteAnimationTypes::defaultSpriteAnimationType),
      duration(duration < minimumDuration ? minimumDuration : duration) {
    // Runs after the initialisers because the first frame creates the sprite from spriteFileName.
    addSpriteFrames(frames);
}

SpriteAnimation::SpriteAnimation(const SpriteAnimation& other) { copyFrom(other); }

SpriteAnimation& SpriteAnimation::operator=(const SpriteAnimation& other) {
    if (this == &other) return *this;
    releaseAll();
    copyFrom(other);
    return *this;
}

SpriteAnimation::~SpriteAnimation() { releaseAll(); }

// Frames are shared by reference, but the copy gets a sprite of its own and starts neither playing
// nor paused. The sprite file name and the visibility setting are copied before the frames, since
// adding the first frame already uses both.
void SpriteAnimation::copyFrom(const SpriteAnimation& other) {
    name = other.name;
    spriteFileName = other.spriteFileName;
    type = other.type;
    duration = other.duration;
    automaticVisibility = other.automaticVisibility;
    for (const auto& frame : other.frames)
        addSpriteFrame(frame.get());
}

void SpriteAnimation::releaseAll() {
    // Stopping needs the sprite and the action handle, so it comes before the references are
    // dropped.
    if (playing) stop();
    action = nullptr;
    animation = nullptr;
    sprite = nullptr;
    frames.clear();
    playing = false;
    paused = false;
}

void SpriteAnimation::setName(TextArg text) { name = trimmed(text); }

void SpriteAnimation::setSpriteFileName(TextArg text) { spriteFileName = trimmed(text); }

void SpriteAnimation::setType(int value) {
    if (SpriteAnimationTypes::isValid(value)) type = static_cast<SpriteAnimationTypes::SpriteAnimationType>(value);
}

void SpriteAnimation::setType(const char* text) {
    if (text == nullptr || *text == '\0') return;
    // A parse result that is not a valid type is ignored by setType(int), which keeps the current
    // type.
    setType(SpriteAnimationTypes::parseFrom(text));
}

// Unlike the constructor, which raises a short duration to the minimum, this keeps the old value:
// 0.01 is refused here but becomes 1/30 there.
bool SpriteAnimation::setDuration(float seconds) {
    if (seconds < minimumDuration) return false;
    duration = seconds;
    return true;
}

void SpriteAnimation::setAutomaticVisibilityEnabled(bool enabled) {
    automaticVisibility = enabled;
    updateVisibility();
}

void SpriteAnimation::updateVisibility() {
    if (automaticVisibility && sprite) sprite->setVisible(playing);
}

int SpriteAnimation::indexOfSpriteFrame(const engine::SpriteFrame* frame) const {
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].get() == frame) return static_cast<int>(i);
    return -1;
}

engine::SpriteFrame* SpriteAnimation::getSpriteFrame(int index) const {
    return index < 0 || index >= numberOfSpriteFrames() ? nullptr : frames[static_cast<size_t>(index)].get();
}

bool SpriteAnimation::addSpriteFrame(engine::SpriteFrame* frame) {
    if (frame == nullptr) return false;
    // Duplicates are kept, so a frame can show more than once in a run; indexOfSpriteFrame() finds
    // the first.
    frames.emplace_back(frame);
    if (!sprite) sprite = engine::Sprite::createWithSpriteFrameName(spriteFileName);
    updateVisibility();
    return true;
}

bool SpriteAnimation::addSpriteFrames(const std::vector<engine::SpriteFrame*>& list) {
    bool added = false;
    // The call stands left of the || so that a frame is still added after an earlier one has
    // succeeded.
    for (engine::SpriteFrame* frame : list)
        added = addSpriteFrame(frame) || added;
    return added;
}

bool SpriteAnimation::play() {
    if (playing || !sprite) return false;
    if (!animation) {
        std::vector<engine::SpriteFrame*> list;
        for (const auto& frame : frames)
            list.push_back(frame.get());
        animation = engine::SpriteAnimation::create(list);
        if (!animation) return false;
        // A finished Single run stays on its last frame.
        animation->setRestoreOriginalFrame(type == SpriteAnimationTypes::Loop);
    }
    action = nullptr;
    engine::Animate* animate = engine::Animate::create(animation.get(), duration);
    if (type == SpriteAnimationTypes::Loop) {
        action = engine::RepeatForever::create(animate);
    } else if (type == SpriteAnimationTypes::Single) {
        // The callback holds a plain this pointer, so the action must not outlive this object;
        // releaseAll() stops a run that is still playing.
        action = engine::Sequence::create({animate, engine::CallFunc::create([this] { animationFinished(); })});
    } else {
        return false;
    }
    // The handle identifies this run for stopAction() later.
    actionRun = sprite->runAction(action.get());
    setPlaying(true);
    return true;
}

bool SpriteAnimation::isFinished() const {
    // No run at all counts as finished, so this is also true before the first play().
    if (!playing || !action) return true;
    if (type == SpriteAnimationTypes::Loop) return false;
    return action->isDone();
}

void SpriteAnimation::stop() {
    if (!playing) return;
    if (sprite) sprite->stopAction(actionRun);
    setPlaying(false);
}

void SpriteAnimation::update(float) {
    // Catches a run whose action is done while the flag is still set, and clears the flag when
    // there is no sprite to play on.
    if (!sprite || (playing && isFinished())) {
        if (sprite) sprite->stopAction(actionRun);
        setPlaying(false);
    }
}

void SpriteAnimation::setPlaying(bool value) {
    playing = value;
    updateVisibility();
}

void SpriteAnimation::setPaused(bool value) {
    if (value == paused) return;
    paused = value;
    if (!sprite) return;
    if (paused)
        sprite->pause();
    else
        sprite->resume();
}

bool SpriteAnimation::togglePaused() {
    setPaused(!paused);
    return paused;
}

bool SpriteAnimation::operator==(const SpriteAnimation& other) const {
    return OVUtilities::compareStringsIgnoreCase(name, other.name) == 0;
}
