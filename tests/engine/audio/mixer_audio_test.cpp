#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundOutput.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A mono 16-bit WAV of `seconds` of a quiet square wave.
void writeWav(const fs::path& path, float seconds) {
    const std::uint32_t rate = 22050;
    // For 0.2 seconds this is 4410 frames, and so 8820 bytes of samples at two bytes each.
    const auto frames = static_cast<std::uint32_t>(static_cast<float>(rate) * seconds);
    const std::uint32_t dataBytes = frames * 2;
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian and these helpers write the bytes as they lie in memory, so
    // the file is right on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 bytes of header less 8 is 36, plus the
    // samples.
    u32(36 + dataBytes);
    // Two four-letter tags in one write; the space at the end belongs to the "fmt " tag.
    out.write("WAVEfmt ", 8);
    // The length of the format block: the six fields that follow take 2 + 2 + 4 + 4 + 2 + 2 bytes.
    // They say PCM, one channel, the rate, bytes per second, bytes per frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // The sign changes every 50 frames, so one wave takes 100 frames, about 220 Hz at this rate.
    // The cast keeps the 16-bit pattern of -1000.
    for (std::uint32_t i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 1000 : -1000));
}

class MixerAudioTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps test processes that run side by side out of each other's folder,
        // which matters because the tear-down deletes it whole.
        dir() = fs::temp_directory_path() / ("mixer_audio_" + std::to_string(::getpid()));
        fs::create_directories(dir());
        writeWav(dir() / "tick.wav", 0.2f);
        writeWav(dir() / "loop.wav", 1.0f);
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(dir() / "broken.wav") << "not a sound";
    }
    static void TearDownTestSuite() { fs::remove_all(dir()); }
    // A static inside a function needs no definition outside the class, and returning a reference
    // lets SetUpTestSuite assign the path.
    static fs::path& dir() {
        static fs::path path;
        return path;
    }
    static std::string file(const char* name) { return (dir() / name).string(); }

    // The backend the given SDL audio driver gives, with what it printed.
    static std::unique_ptr<engine::AudioEngine> openWith(const char* driver, std::string& printed) {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        engine::forgetWarnings();
        ::testing::internal::CaptureStderr();
        // The capture spans the opening alone. GoogleTest allows one stderr capture at a time, so
        // it must be collected before another begins.
        auto backend = engine::MixerAudio::open();
        printed = ::testing::internal::GetCapturedStderr();
        return backend;
    }
};

TEST_F(MixerAudioTest, NoDeviceFallsBackToSilentWithOneLine) {
    std::string printed;
    auto backend = openWith("no-such-driver", printed);
    ASSERT_NE(dynamic_cast<engine::SilentAudio*>(backend.get()), nullptr);
    EXPECT_EQ(printed.rfind("Audio: no sound device", 0), 0u) << printed;
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1);
    // The silent backend still hands out an id other than 0, the value that marks a failed start.
    EXPECT_NE(backend->playEffect(file("tick.wav"), false, 1, 0, 1), 0u);
}

TEST_F(MixerAudioTest, NoSoundCardIsFoundBeforeTheDeviceOpens) {
    // The case can be seen only where the probe finds no sound output, so other machines skip it.
    // openWith is not used here because it would name a driver, and the variable has to be unset.
    if (engine::hasSoundOutput(engine::SoundOutputProbe::ofThisProcess()))
        GTEST_SKIP() << "this machine has a sound card or server";
    ::unsetenv("SDL_AUDIODRIVER");
    engine::forgetWarnings();
    ::testing::internal::CaptureStderr();
    std::string printed;
    ::testing::internal::CaptureStdout();
    auto backend = engine::MixerAudio::open();
    printed = ::testing::internal::GetCapturedStdout();
    // Both captures end before the first check, so a failure report is not swallowed by them.
    const std::string complained = ::testing::internal::GetCapturedStderr();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(dynamic_cast<engine::SilentAudio*>(backend.get()), nullptr);
    EXPECT_EQ(complained, "Audio: no sound device (no sound card); sounds are silent\n");
    EXPECT_EQ(printed, "");
}

TEST_F(MixerAudioTest, TakesOverWhatTheStandInWasAskedToPlay) {
    engine::SilentAudio standIn;
    standIn.setEffectsVolume(0.5f);
    standIn.setBackgroundMusicVolume(0.25f);
    // Four effects cover the hand-over: one too short to last, one loop kept, one loop stopped
    // early, and one loop started after that stop, so the ids still in use have a gap.
    const unsigned shortOne = standIn.playEffect(file("tick.wav"), false, 1, 0, 1);
    const unsigned looping = standIn.playEffect(file("loop.wav"), true, 1, 0, 1);
    const unsigned stopped = standIn.playEffect(file("loop.wav"), true, 1, 0, 1);
    standIn.stopEffect(stopped);
    const unsigned laterLoop = standIn.playEffect(file("loop.wav"), true, 1, 0, 1);
    standIn.playBackgroundMusic(file("loop.wav"), true);

    std::string printed;
    auto backend = openWith("dummy", printed);
    auto* mixer = dynamic_cast<engine::MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << printed;
    mixer->continueFrom(standIn);
    EXPECT_FLOAT_EQ(mixer->getEffectsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(mixer->getBackgroundMusicVolume(), 0.25f);
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
    EXPECT_FALSE(mixer->isEffectPlaying(shortOne)) << "a short effect is over by the hand-over";
    EXPECT_FALSE(mixer->isEffectPlaying(stopped)) << "stopped before the hand-over";
    EXPECT_TRUE(mixer->isEffectPlaying(looping));
    EXPECT_TRUE(mixer->isEffectPlaying(laterLoop));
    // The caller's id still stops its loop, and new effects get ids of their own.
    const unsigned fresh = mixer->playEffect(file("tick.wav"), false, 1, 0, 1);
    EXPECT_GT(fresh, laterLoop);
    mixer->stopEffect(looping);
    EXPECT_FALSE(mixer->isEffectPlaying(looping));
    EXPECT_TRUE(mixer->isEffectPlaying(laterLoop));
}

TEST_F(MixerAudioTest, AStandInsPausedLoopStaysPaused) {
    engine::SilentAudio standIn;
    const unsigned id = standIn.playEffect(file("loop.wav"), true, 1, 0, 1);
    standIn.pauseAllEffects();
    standIn.playBackgroundMusic(file("loop.wav"), true);
    standIn.pauseBackgroundMusic();
    std::string printed;
    auto backend = openWith("dummy", printed);
    auto* mixer = dynamic_cast<engine::MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << printed;
    mixer->continueFrom(standIn);
    // Paused sounds must be carried over as paused, not dropped: the resume calls below have to
    // bring both back.
    EXPECT_TRUE(mixer->isEffectPaused(id));
    EXPECT_FALSE(mixer->isBackgroundMusicPlaying());
    mixer->resumeAllEffects();
    mixer->resumeBackgroundMusic();
    EXPECT_TRUE(mixer->isEffectPlaying(id));
    EXPECT_TRUE(mixer->isBackgroundMusicPlaying());
}

TEST_F(MixerAudioTest, EffectsGetIdsAndStopOneOrAll) {
    std::string printed;
    auto backend = openWith("dummy", printed);
    auto* mixer = dynamic_cast<engine::MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << printed;

    // A missing file and a file that is no sound both give id 0.
    EXPECT_EQ(mixer->playEffect(file("missing.wav"), false, 1, 0, 1), 0u);
    EXPECT_EQ(mixer->playEffect(file("broken.wav"), false, 1, 0, 1), 0u);

    const unsigned looping = mixer->playEffect(file("loop.wav"), true, 1.5f, -1, 0.5f);
    const unsigned once = mixer->playEffect(file("tick.wav"), false, 1, 1, 1);
    ASSERT_NE(looping, 0u);
    ASSERT_NE(once, 0u);
    EXPECT_NE(looping, once);
    EXPECT_TRUE(mixer->isEffectPlaying(looping));

    mixer->stopEffect(looping);
    EXPECT_FALSE(mixer->isEffectPlaying(looping));
    mixer->stopEffect(looping);  // already stopped: harmless
    mixer->stopEffect(0);
    // Stopping id 0 must not act as "stop all". The effect lasts 0.2 seconds, so this check counts
    // on being reached within that time.
    EXPECT_TRUE(mixer->isEffectPlaying(once));
    mixer->stopAllEffects();
    EXPECT_FALSE(mixer->isEffectPlaying(once));
    // One decode per full path, however often it plays.
    EXPECT_EQ(mixer->cachedEffectCount(), 2u);
}

TEST_F(MixerAudioTest, AWheelCanTickOncePerSegmentAtOnce) {
    std::string printed;
    auto backend = openWith("dummy", printed);
    auto* mixer = dynamic_cast<engine::MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << printed;
    std::vector<unsigned> ids;
    // Loops are used because a short tick could end before the check. All 64 must still play once
    // the last has started, so a new effect may not take the place of an older one.
    for (int i = 0; i < 64; ++i)
        ids.push_back(mixer->playEffect(file("loop.wav"), true, 1, 0, 1));
    for (unsigned id : ids)
        EXPECT_TRUE(mixer->isEffectPlaying(id)) << id;
}

TEST_F(MixerAudioTest, PauseAllThenResumeAll) {
    std::string printed;
    auto backend = openWith("dummy", printed);
    auto* mixer = dynamic_cast<engine::MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << printed;
    const unsigned id = mixer->playEffect(file("loop.wav"), true, 1, 0, 1);
    mixer->pauseAllEffects();
    EXPECT_TRUE(mixer->isEffectPaused(id));
    mixer->resumeAllEffects();
    // Playing and paused are asked separately: a resumed effect must have left the paused state
    // and also be running.
    EXPECT_FALSE(mixer->isEffectPaused(id));
    EXPECT_TRUE(mixer->isEffectPlaying(id));
}

TEST_F(MixerAudioTest, MusicPlaysPausesResumesAndStops) {
    std::string printed;
    auto backend = openWith("dummy", printed);
    ASSERT_NE(dynamic_cast<engine::MixerAudio*>(backend.get()), nullptr) << printed;
    backend->playBackgroundMusic(file("missing.wav"), true);
    // Music has no id to return, so a failed start shows only in this query. The same query is
    // false while music is paused, which is why the resume below has to turn it true again.
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
    backend->playBackgroundMusic(file("loop.wav"), true);
    EXPECT_TRUE(backend->isBackgroundMusicPlaying());
    backend->pauseBackgroundMusic();
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
    backend->resumeBackgroundMusic();
    EXPECT_TRUE(backend->isBackgroundMusicPlaying());
    backend->stopBackgroundMusic();
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
}

}  // namespace
