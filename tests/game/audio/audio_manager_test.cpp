/*
 * Tests the game's audio manager against a silent backend, which records what would be played
 * instead of making sound. Calls go to the manager, and the results are read from the backend's
 * effects and music through a pointer kept by the fixture. The cases cover the shared instance,
 * sound groups found by name or index, what is written to the caller's id, and the switches that
 * pause and resume playback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/AudioManager.h"
#include "engine/audio/SilentAudio.h"
#include "engine/files/FileUtils.h"
#include "support/TempDir.h"

namespace {

using EffectState = engine::SilentAudio::EffectState;

// A silent backend and an asset folder holding a few sounds.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<engine::SilentAudio>();
        // The engine takes ownership of the backend on the next line, so this plain pointer is
        // valid only until TearDown() replaces the backend.
        silent = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
        for (const char* name : {"Win.wav", "aww1.wav", "theme.ogg"})
            assets.write(std::string("sfx/") + name, "RIFF");
        engine::FileUtils::getInstance().setAssetRoot(assets.path());
        // Lets the tests name files without their folder: "Win.wav" is found as sfx/Win.wav.
        engine::FileUtils::getInstance().setSearchPaths({"sfx"});
    }
    void TearDown() override {
        engine::AudioEngine::setBackend(nullptr);
        engine::FileUtils::getInstance().reset();
    }

    AudioManager audio;
    engine::SilentAudio* silent = nullptr;
    TempDir assets;
};

TEST_F(AudioManagerTest, TheFirstManagerBecomesTheSharedOne) {
    EXPECT_EQ(AudioManager::getInstance(), &audio);
    {
        // Building a second manager does not take over the shared place; only updateInstance()
        // does.
        AudioManager second;
        EXPECT_EQ(AudioManager::getInstance(), &audio);
        second.updateInstance();
        EXPECT_EQ(AudioManager::getInstance(), &second);
    }
    // A destroyed shared manager does not leave the pointer dangling.
    EXPECT_EQ(AudioManager::getInstance(), nullptr);
    audio.updateInstance();
}

TEST_F(AudioManagerTest, GroupRegistrationAndLookUp) {
    SoundGroup* bigWin = audio.addSoundGroup("Big Win", {"applause1.wav", "applause2.wav", "applause3.wav"});
    ASSERT_NE(bigWin, nullptr);
    EXPECT_EQ(audio.addSoundGroup("Big Win"), nullptr);
    // Names are compared without regard to case or surrounding spaces, so this is the same group
    // as "Big Win". A name of spaces alone counts as empty and is refused.
    EXPECT_EQ(audio.addSoundGroup(" BIG WIN ", {"other.wav"}), nullptr);
    EXPECT_EQ(audio.addSoundGroup("   "), nullptr);
    // The cast picks the overload that takes a name, since a bare nullptr could also mean a group
    // pointer.
    EXPECT_EQ(audio.addSoundGroup(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(audio.getSoundGroup("  big win "), bigWin);
    EXPECT_EQ(bigWin->numberOfSounds(), 3);

    auto soClose = std::make_unique<SoundGroup>("So Close");
    EXPECT_TRUE(audio.addSoundGroup(soClose.get()));
    // Ownership is given up only after the manager has accepted the group. The duplicate below
    // lives on the stack, so a refused group must stay with its caller.
    SoundGroup* adopted = soClose.release();
    SoundGroup duplicate("so close");
    EXPECT_FALSE(audio.addSoundGroup(&duplicate));
    // Groups are matched by name and not by address: the duplicate was never added, yet it finds
    // "So Close" at index 1.
    EXPECT_EQ(audio.indexOfSoundGroup(&duplicate), 1);
    EXPECT_EQ(audio.indexOfSoundGroup(static_cast<const SoundGroup*>(nullptr)), -1);
    EXPECT_EQ(audio.getSoundGroup(1), adopted);
    EXPECT_EQ(audio.getSoundGroup(2), nullptr);

    // The copy gets group objects of its own, so emptying the first manager below leaves both
    // groups in the copy.
    AudioManager copy(audio);
    EXPECT_NE(copy.getSoundGroup(0), bigWin);
    EXPECT_EQ(copy.getSoundGroup(0)->numberOfSounds(), 3);

    EXPECT_TRUE(audio.removeSoundGroup(&duplicate));
    EXPECT_FALSE(audio.removeSoundGroup("So Close"));
    EXPECT_TRUE(audio.removeSoundGroup(0));
    EXPECT_EQ(audio.numberOfSoundGroups(), 0);
    EXPECT_EQ(copy.numberOfSoundGroups(), 2);
}

TEST_F(AudioManagerTest, PlaysExistingFilesByTheirGivenName) {
    // Starting from a value other than 0 makes it visible that a failed call writes 0.
    unsigned id = 99;
    EXPECT_TRUE(audio.playSound("Win.wav", false, &id));
    EXPECT_NE(id, 0u);
    const engine::SilentAudio::Effect* played = silent->findEffect(id);
    ASSERT_NE(played, nullptr);
    // The backend is handed the name as given, not the path it was found under.
    EXPECT_EQ(played->file, "Win.wav");
    EXPECT_EQ(played->pitch, 1.0f);
    EXPECT_EQ(played->pan, 0.0f);
    EXPECT_EQ(played->gain, 1.0f);

    const struct { const char* name; } missing[] = {{"missing.wav"}, {""}, {nullptr}};
    for (const auto& m : missing) {
        id = 99;
        EXPECT_FALSE(audio.playSound(m.name, false, &id));
        EXPECT_EQ(id, 0u);
    }
    EXPECT_EQ(silent->effects().size(), 1u);
}

TEST_F(AudioManagerTest, RandomSoundsFromGroups) {
    audio.addSoundGroup("So Close", {"aww1.wav"});
    audio.addSoundGroup("Empty");
    unsigned id = 77;
    EXPECT_FALSE(audio.playRandomSound("Empty", false, &id));
    // A group with nothing to play leaves the caller's id untouched, unlike playSound() with a
    // missing file, which sets it to 0.
    EXPECT_EQ(id, 77u);
    EXPECT_FALSE(audio.playRandomSound("Nothing", false, &id));
    EXPECT_FALSE(audio.playRandomSound(5, false, &id));
    // The group has a single member, so the random choice has one possible outcome.
    EXPECT_TRUE(audio.playRandomSound(" so close ", false, &id));
    EXPECT_EQ(silent->findEffect(id)->file, "aww1.wav");
    EXPECT_TRUE(audio.playRandomSound(0));
    EXPECT_EQ(silent->effects().size(), 2u);
    for (const bool loop : {false, true}) {
        ASSERT_TRUE(audio.playRandomSound("So Close", loop, &id));
        EXPECT_FALSE(silent->findEffect(id)->loop) << "a group member is never looped";
    }
}

TEST_F(AudioManagerTest, TheSoundSwitchPausesAndResumesEffects) {
    audio.addSoundGroup("So Close", {"aww1.wav"});
    unsigned id = 0;
    ASSERT_TRUE(audio.playSound("Win.wav", true, &id));
    audio.disableSound();
    EXPECT_EQ(silent->findEffect(id)->state, EffectState::Paused);
    unsigned other = 55;
    EXPECT_FALSE(audio.playSound("Win.wav", false, &other));
    EXPECT_EQ(other, 0u);
    other = 55;
    // With the sound switched off the id is set to 0, whereas an empty group leaves it alone.
    EXPECT_FALSE(audio.playRandomSound("So Close", false, &other));
    EXPECT_EQ(other, 0u);
    audio.toggleSoundEnabled();
    EXPECT_TRUE(audio.isSoundEnabled());
    EXPECT_EQ(silent->findEffect(id)->state, EffectState::Playing);

    // Returning from the background resumes whatever the switch says.
    audio.setSoundEnabled(false);
    // The effect was paused by the switch, which is still off, and the resume sets it playing all
    // the same.
    audio.pauseAllSoundsAndMusic();
    audio.resumeAllSoundsAndMusic();
    EXPECT_EQ(silent->findEffect(id)->state, EffectState::Playing);
}

TEST_F(AudioManagerTest, MusicNeedsItsSwitchAndAnExistingFile) {
    EXPECT_FALSE(audio.playMusic("missing.ogg"));
    EXPECT_FALSE(audio.playMusic(""));
    EXPECT_TRUE(audio.playMusic("theme.ogg", true));
    EXPECT_EQ(silent->music().file, "theme.ogg");
    EXPECT_TRUE(silent->isBackgroundMusicPlaying());
    audio.disableMusic();
    EXPECT_FALSE(silent->isBackgroundMusicPlaying());
    EXPECT_FALSE(audio.playMusic("theme.ogg"));
    // Turning the switch back on resumes the theme that was playing before, without another
    // playMusic() call.
    audio.enableMusic();
    EXPECT_TRUE(silent->isBackgroundMusicPlaying());
    audio.stopAllSoundsAndMusic();
    EXPECT_FALSE(silent->isBackgroundMusicPlaying());
}

}  // namespace
