// The audio interface the game talks to: short effects (many at once, by id) and one background music
// track. A process-wide backend answers: SilentAudio by default, the SDL2_mixer one on real hosts.
// Main thread only.
#pragma once

#include <memory>
#include <string>

namespace engine {

class AudioEngine {
public:
    virtual ~AudioEngine() = default;

    // The current backend (SilentAudio until a host sets another).
    static AudioEngine& getInstance();
    // Null restores a SilentAudio. The previous backend is destroyed.
    static void setBackend(std::unique_ptr<AudioEngine> backend);

    // A non-zero id, or 0 when the sound cannot be played. Pitch 1 = unchanged; pan −1..1; gain 0..1.
    virtual unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                                float gain = 1.f) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    // Resumes the effects that pauseAllEffects paused.
    virtual void resumeAllEffects() = 0;
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual float getEffectsVolume() const = 0;

    virtual void playBackgroundMusic(const std::string& file, bool loop = true) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual bool isBackgroundMusicPlaying() const = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
};

}  // namespace engine
