/*
 * Plays effects and one music track through SDL2_mixer. An effect's name becomes a full path, the
 * path a decoded chunk kept for reuse, and the chunk plays on a mixer channel whose slot holds the
 * effect's id and gain; later calls search those slots for the id. open() must have the SDL audio
 * subsystem and the device up before the constructor runs, and the destructor takes both down
 * again.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundOutput.h"
#include "engine/files/FileUtils.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string>

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kBufferFrames = 1024;

// Maps 0..1 to 0..128, rounded to the nearest step: 0.3 gives 38.4 and so 38. The clamp keeps a
// gain above 1 from making a sound louder than its file.
int mixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// Pan −1 (left) .. 1 (right) as the two channel levels SDL2_mixer takes; centre leaves both full.
void applyPan(int channel, float pan) {
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: 0.5 gives left 128 and right 255, while -1 gives
    // 255 and 0.
    const auto left = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f - pan) + 0.5f);
    const auto right = static_cast<Uint8>(255.0f * std::min(1.0f, 1.0f + pan) + 0.5f);
    Mix_SetPanning(channel, left, right);
}

std::unique_ptr<AudioEngine> silentBecause(const char* error) {
    logWarning("Audio", std::string("no sound device (") + error + "); sounds are silent");
    return std::make_unique<SilentAudio>();
}

}  // namespace

std::unique_ptr<AudioEngine> MixerAudio::open() {
    // A driver named outright (dummy, disk) needs no card; otherwise look before the sound library complains.
    const char* named = SDL_getenv("SDL_AUDIODRIVER");
    if ((!named || !*named) && !hasSoundOutput(SoundOutputProbe::ofThisProcess()))
        return silentBecause("no sound card");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return silentBecause(SDL_GetError());
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        // The error is read while the subsystem is still up.
        std::unique_ptr<AudioEngine> silent = silentBecause(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return silent;
    }
    // Compressed music formats are optional: WAV effects and music work without them.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return std::unique_ptr<AudioEngine>(new MixerAudio());
}

MixerAudio::MixerAudio() : m_channelIds(CHANNELS, 0), m_channelGains(CHANNELS, 1.0f) { Mix_AllocateChannels(CHANNELS); }

MixerAudio::~MixerAudio() {
    // Playback stops before the chunks and the music it reads from are freed, and they are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& entry : m_chunks)
        Mix_FreeChunk(entry.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerAudio::continueFrom(const SilentAudio& before) {
    setEffectsVolume(before.getEffectsVolume());
    setBackgroundMusicVolume(before.getBackgroundMusicVolume());
    // Short effects are over by now; loops go on under the ids their callers hold.
    for (const SilentAudio::Effect& effect : before.effects()) {
        // Raised for finished effects too, so a new effect does not get an id that a caller may
        // still hold: after ids 1 to 5 the next is 6.
        m_nextId = std::max(m_nextId, effect.id + 1);
        if (!effect.loop || effect.state == SilentAudio::EffectState::Stopped) continue;
        const int channel = startEffect(effect.file, true, effect.id, effect.pan, effect.gain);
        if (channel >= 0 && effect.state == SilentAudio::EffectState::Paused) Mix_Pause(channel);
    }
    const SilentAudio::Music& music = before.music();
    if (music.playing) {
        playBackgroundMusic(music.file, music.loop);
        if (music.paused) pauseBackgroundMusic();
    }
}

void MixerAudio::reportOnce(const std::string& file, const char* what) {
    // The file name alone is the key, so a broken file asked for again and again is logged once.
    if (m_reported.insert(file).second) {
        logWarning("Audio", std::string(what) + " " + file);
    }
}

// The chunk belongs to m_chunks until the destructor, so callers must not free it. Failures are
// not remembered: the next call tries the file again.
Mix_Chunk* MixerAudio::chunkFor(const std::string& file) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "cannot find");
        return nullptr;
    }
    auto found = m_chunks.find(path);
    if (found != m_chunks.end()) return found->second;
    // The stream is closed here rather than by the mixer: its failure path for unknown formats leaks it.
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!chunk) {
        reportOnce(file, "cannot decode");
        return nullptr;
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

// An id stays in its slot after the effect ends, so Mix_Playing decides. It counts a paused
// channel as playing, which lets a paused effect be stopped or queried.
int MixerAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (int channel = 0; channel < CHANNELS; ++channel)
        if (m_channelIds[static_cast<std::size_t>(channel)] == id) return Mix_Playing(channel) ? channel : -1;
    return -1;
}

int MixerAudio::startEffect(const std::string& file, bool loop, unsigned id, float pan, float gain) {
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return -1;
    // Takes any free channel; when all 128 are busy the result is -1 and the effect is dropped.
    // The last argument counts repeats: 0 plays once, -1 loops without end.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= CHANNELS) return -1;
    m_channelIds[static_cast<std::size_t>(channel)] = id;
    m_channelGains[static_cast<std::size_t>(channel)] = gain;
    // A channel keeps the volume of its previous effect, so it is set again at each start.
    Mix_Volume(channel, mixerVolume(gain * m_effectsVolume));
    applyPan(channel, pan);
    return channel;
}

unsigned MixerAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    const unsigned id = m_nextId;
    if (startEffect(file, loop, id, pan, gain) < 0) return 0;
    // An id is used up only when the effect started. The largest value is followed by 1, because 0
    // means failure.
    m_nextId = m_nextId == ~0u ? 1 : m_nextId + 1;
    return id;
}

void MixerAudio::stopEffect(unsigned id) {
    const int channel = channelOf(id);
    if (channel >= 0) Mix_HaltChannel(channel);
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

void MixerAudio::pauseAllEffects() { Mix_Pause(-1); }

void MixerAudio::resumeAllEffects() { Mix_Resume(-1); }

void MixerAudio::preloadEffect(const std::string& file) { chunkFor(file); }

void MixerAudio::setEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    // The stored gains let a new volume reach effects already playing: gain 0.5 at volume 0.5
    // gives 32 of 128.
    for (int channel = 0; channel < CHANNELS; ++channel)
        Mix_Volume(channel, mixerVolume(m_channelGains[static_cast<std::size_t>(channel)] * m_effectsVolume));
}

bool MixerAudio::isEffectPlaying(unsigned id) const { return channelOf(id) >= 0; }

bool MixerAudio::isEffectPaused(unsigned id) const {
    const int channel = channelOf(id);
    return channel >= 0 && Mix_Paused(channel);
}

void MixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    const std::string path = FileUtils::getInstance().fullPathForFilename(file);
    if (path.empty()) {
        reportOnce(file, "cannot find");
        return;
    }
    // The same path reuses the loaded track and starts it from the beginning. A failed load leaves
    // m_musicPath empty, so the next request loads again.
    if (path != m_musicPath) {
        Mix_HaltMusic();
        if (m_music) Mix_FreeMusic(m_music);
        m_music = Mix_LoadMUS(path.c_str());
        m_musicPath = m_music ? path : std::string();
        if (!m_music) {
            reportOnce(file, "cannot decode");
            return;
        }
    }
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void MixerAudio::stopBackgroundMusic() { Mix_HaltMusic(); }

void MixerAudio::pauseBackgroundMusic() { Mix_PauseMusic(); }

void MixerAudio::resumeBackgroundMusic() { Mix_ResumeMusic(); }

// Mix_PlayingMusic stays true while music is paused, hence the second test.
bool MixerAudio::isBackgroundMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }

void MixerAudio::setBackgroundMusicVolume(float volume) {
    m_musicVolume = std::clamp(volume, 0.0f, 1.0f);
    Mix_VolumeMusic(mixerVolume(m_musicVolume));
}

}  // namespace engine
