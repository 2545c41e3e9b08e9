// An audio backend that plays nothing and records what was asked, for tests and hosts without sound.
// Every effect with a non-empty name gets a fresh id.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <string>
#include <vector>

namespace engine {

class SilentAudio : public AudioEngine {
public:
    enum class EffectState { Playing, Paused, Stopped };

    struct Effect {
        unsigned id = 0;
        std::string file;
        bool loop = false;
        float pitch = 1.f, pan = 0.f, gain = 1.f;
        EffectState state = EffectState::Playing;
    };

    struct Music {
        std::string file;
        bool loop = false;
        bool playing = false;
        bool paused = false;
    };

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return effectsVolume_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override { return music_.playing && !music_.paused; }
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }

    // Every effect asked for, in order (looping effects stay Playing until stopped).
    const std::vector<Effect>& effects() const { return effects_; }
    const Effect* findEffect(unsigned id) const;
    const std::vector<std::string>& preloaded() const { return preloaded_; }
    const Music& music() const { return music_; }
    // Every music file asked for, in order.
    const std::vector<std::string>& musicHistory() const { return musicHistory_; }

private:
    Effect* effect(unsigned id);

    std::vector<Effect> effects_;
    std::vector<std::string> preloaded_;
    std::vector<std::string> musicHistory_;
    Music music_;
    unsigned nextId_ = 1;
    float effectsVolume_ = 1.f;
    float musicVolume_ = 1.f;
};

}  // namespace engine
