/*
 * Checks that the silent backend keeps a record of what it was asked to play and follows the same
 * state rules as real playback. Requests go through the AudioEngine singleton, while a raw pointer
 * to the same object reads the recorded effects. Removing the backend at the end must leave a
 * usable silent default.
 */
#include "engine/audio/SilentAudio.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SilentAudio, RecordsEffectsAndTheirStates) {
    auto owned = std::make_unique<SilentAudio>();
    // Taken before the move, because the unique_ptr is empty once the engine owns the backend.
    SilentAudio* audio = owned.get();
    AudioEngine::setBackend(std::move(owned));
    AudioEngine& engine = AudioEngine::getInstance();
    EXPECT_EQ(&engine, audio);

    const unsigned tick = engine.playEffect("tick.wav", false, 1.5f, -0.5f, 0.25f);
    const unsigned loop = engine.playEffect("loop.wav", true);
    EXPECT_EQ(engine.playEffect(""), 0u) << "failure is id 0";
    EXPECT_NE(tick, 0u);
    EXPECT_NE(tick, loop);
    ASSERT_NE(audio->findEffect(tick), nullptr);
    EXPECT_EQ(audio->findEffect(tick)->pitch, 1.5f);
    EXPECT_EQ(audio->findEffect(tick)->pan, -0.5f);

    // Stopping one effect before pausing all sets up the check that the resume touches paused
    // effects only.
    engine.stopEffect(tick);
    engine.pauseAllEffects();
    EXPECT_EQ(audio->findEffect(loop)->state, SilentAudio::EffectState::Paused);
    engine.resumeAllEffects();
    EXPECT_EQ(audio->findEffect(tick)->state, SilentAudio::EffectState::Stopped) << "a stopped effect stays stopped";
    EXPECT_EQ(audio->findEffect(loop)->state, SilentAudio::EffectState::Playing);
    engine.stopAllEffects();
    EXPECT_EQ(audio->findEffect(loop)->state, SilentAudio::EffectState::Stopped);

    engine.playBackgroundMusic("music.ogg", true);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.pauseBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying());
    engine.resumeBackgroundMusic();
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.stopBackgroundMusic();
    engine.resumeBackgroundMusic();
    EXPECT_FALSE(engine.isBackgroundMusicPlaying()) << "resume does not restart stopped music";
    // Volumes are clamped to 1, so 3 reads back as 1.
    engine.setEffectsVolume(3.f);
    EXPECT_EQ(engine.getEffectsVolume(), 1.f);

    AudioEngine::setBackend(nullptr);
    // The instance is fetched anew, since the earlier reference belongs to the backend just given
    // up.
    EXPECT_NE(&AudioEngine::getInstance(), nullptr);
    EXPECT_NE(dynamic_cast<SilentAudio*>(&AudioEngine::getInstance()), nullptr);
}

}  // namespace
