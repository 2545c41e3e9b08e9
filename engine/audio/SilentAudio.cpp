/*
 * Records audio requests instead of playing them. Each accepted effect is appended to effects_
 * under a new id, and the stop, pause and resume calls only change its state; entries are not
 * removed, so a one-shot effect stays Playing until it is stopped.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

namespace engine {

unsigned SilentAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    if (file.empty()) return 0;
    effects_.push_back(Effect{nextId_, file, loop, pitch, pan, gain, EffectState::Playing});
    return nextId_++;
}

// The result points into effects_, so it is valid only until the next playEffect(), which may move
// the vector's storage.
SilentAudio::Effect* SilentAudio::effect(unsigned id) {
    auto found = std::find_if(effects_.begin(), effects_.end(), [id](const Effect& e) { return e.id == id; });
    return found == effects_.end() ? nullptr : &*found;
}

const SilentAudio::Effect* SilentAudio::findEffect(unsigned id) const {
    return const_cast<SilentAudio*>(this)->effect(id);
}

void SilentAudio::stopEffect(unsigned id) {
    if (Effect* e = effect(id)) e->state = EffectState::Stopped;
}

void SilentAudio::stopAllEffects() {
    for (Effect& e : effects_)
        e.state = EffectState::Stopped;
}

// Stopped effects are passed over, so that resumeAllEffects() cannot bring them back.
void SilentAudio::pauseAllEffects() {
    for (Effect& e : effects_)
        if (e.state == EffectState::Playing) e.state = EffectState::Paused;
}

void SilentAudio::resumeAllEffects() {
    for (Effect& e : effects_)
        if (e.state == EffectState::Paused) e.state = EffectState::Playing;
}

void SilentAudio::preloadEffect(const std::string& file) { preloaded_.push_back(file); }

void SilentAudio::setEffectsVolume(float volume) { effectsVolume_ = std::clamp(volume, 0.f, 1.f); }

void SilentAudio::playBackgroundMusic(const std::string& file, bool loop) {
    musicHistory_.push_back(file);
    // An empty name still enters the history but leaves the music not playing.
    music_ = Music{file, loop, !file.empty(), false};
}

void SilentAudio::stopBackgroundMusic() {
    music_.playing = false;
    music_.paused = false;
}

void SilentAudio::pauseBackgroundMusic() {
    if (music_.playing) music_.paused = true;
}

void SilentAudio::resumeBackgroundMusic() { music_.paused = false; }

void SilentAudio::setBackgroundMusicVolume(float volume) { musicVolume_ = std::clamp(volume, 0.f, 1.f); }

}  // namespace engine
