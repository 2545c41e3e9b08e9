// The SDL2_mixer audio backend: effects on 128 mixer channels (so a wheel can
// tick once per segment) with per-effect ids, looping, pan and gain; one music
// track; decoded effects cached by full path. Pitch is accepted and ignored:
// SDL2_mixer cannot resample a single channel. Opening the backend does not
// fail: with no sound device (or no sound card and no sound server, looked
// for before the device is opened) the silent backend takes its place.
#pragma once

#include "engine/audio/AudioEngine.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class SilentAudio;

class MixerAudio : public AudioEngine {
public:
    static constexpr int CHANNELS = 128;

    // The mixer backend, or a SilentAudio (after one line on stdout) when no device opens.
    static std::unique_ptr<AudioEngine> open();
    ~MixerAudio() override;
    // Takes over from the silent backend that stood in while the device opened:
    // volumes, the music and the looping effects (under the same ids) go on here.
    void continueFrom(const SilentAudio& before);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void preloadEffect(const std::string& file) override;
    void setEffectsVolume(float volume) override;
    float getEffectsVolume() const override { return m_effectsVolume; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;
    float getBackgroundMusicVolume() const override { return m_musicVolume; }

    // State of one effect by id: false once it ended, was stopped or its channel was reused.
    bool isEffectPlaying(unsigned id) const;
    bool isEffectPaused(unsigned id) const;
    std::size_t cachedEffectCount() const { return m_chunks.size(); }

private:
    MixerAudio();
    Mix_Chunk* chunkFor(const std::string& file);
    // The channel the effect started on under `id`, or -1.
    int startEffect(const std::string& file, bool loop, unsigned id, float pan, float gain);
    int channelOf(unsigned id) const;
    void reportOnce(const std::string& file, const char* what);

    std::map<std::string, Mix_Chunk*> m_chunks;  // by full path
    std::vector<unsigned> m_channelIds;          // id of the effect last started on each channel
    std::vector<float> m_channelGains;
    std::set<std::string> m_reported;
    unsigned m_nextId = 1;
    float m_effectsVolume = 1.0f;
    float m_musicVolume = 1.0f;
    Mix_Music* m_music = nullptr;
    std::string m_musicPath;
};

}  // namespace engine
