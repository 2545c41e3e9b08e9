/*
 * Checks the synthesised sound files by writing the whole set to disk and measuring what comes
 * back. The fixture writes them once per suite into a temporary folder, and its tests share that
 * folder and the success flag, which each asserts before reading. A small WAV parser independent
 * of the mixer turns the bytes into samples for the level, edge and likeness checks, and SDL_mixer
 * then loads the same files. Two tests need no fixture: one runs the room effect in memory, the
 * other provokes a failed write.
 */
#include "sound/SoundAssets.h"
#include "sound/WavFile.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using artgen::sound::soundAssets;
using artgen::sound::writeSounds;

namespace {

// Reads a little-endian number from its highest byte down: 44 AC 00 00 in hex becomes 0xAC44, or
// 44100. The unsigned cast stops bytes above 0x7F from being sign-extended into the value. An
// offset past the end throws through at().
std::uint32_t le(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    }
    return value;
}

// The header fields a 44-byte mono PCM WAV must carry, and its samples scaled to [-1, 1].
struct Wav {
    bool wellFormed = false;
    std::vector<float> samples;
};

// Expects the fixed layout with "data" at byte 36, so a file with an extra chunk before it comes
// back not well formed and without samples. Wrong numbers behind correct markers clear wellFormed
// too, but the samples are still read.
Wav parseWav(const std::string& bytes) {
    Wav wav;
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 8, "WAVEfmt ") != 0 ||
        bytes.compare(36, 4, "data") != 0) {
        return wav;
    }
    const std::uint32_t dataBytes = le(bytes, 40, 4);
    // The RIFF size leaves out its own first 8 bytes. The byte rate follows from the other fields:
    // 44100 samples of one channel at 2 bytes each make 88200.
    wav.wellFormed = le(bytes, 4, 4) == bytes.size() - 8 && le(bytes, 16, 4) == 16 && le(bytes, 20, 2) == 1 &&
                     le(bytes, 22, 2) == 1 && le(bytes, 24, 4) == 44100 && le(bytes, 28, 4) == 88200 &&
                     le(bytes, 32, 2) == 2 && le(bytes, 34, 2) == 16 && dataBytes == bytes.size() - 44;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The 16-bit cast brings the sign back: 0xFFFF is read as 65535 and becomes -1.
        wav.samples.push_back(static_cast<std::int16_t>(le(bytes, at, 2)) / 32767.0f);
    }
    return wav;
}

class SoundAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps suites running in parallel apart; a folder left under the same id
        // is cleared first so stale files cannot pass for new ones.
        root_ = fs::temp_directory_path() / ("artgen-sound-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        written_ = writeSounds(root_);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    static fs::path root_;
    static bool written_;
};

fs::path SoundAssetsTest::root_;
bool SoundAssetsTest::written_ = false;

}  // namespace

TEST_F(SoundAssetsTest, EveryFileIsCleanNormalisedPcm) {
    ASSERT_TRUE(written_);
    for (const auto& asset : soundAssets()) {
        SCOPED_TRACE(asset.path);
        const Wav wav = parseWav(readFile(root_ / asset.path));
        ASSERT_TRUE(wav.wellFormed);
        const double seconds = static_cast<double>(wav.samples.size()) / 44100.0;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 3.0);
        float peak = 0.0f;
        double sumSquares = 0.0;
        for (float sample : wav.samples) {
            peak = std::max(peak, std::fabs(sample));
            sumSquares += static_cast<double>(sample) * sample;
        }
        const double rms = std::sqrt(sumSquares / static_cast<double>(wav.samples.size()));
        // Every limit scales with the asset's level: at level 0.5 the peak may reach 0.4455, and
        // either the RMS must lie near 0.09 or the peak near 0.445.
        EXPECT_LE(peak, 0.891f * asset.level) << "clipped or above -1 dBFS";
        // Normalised to its level: either the loudness reached its target or the peak hit the ceiling.
        EXPECT_TRUE(std::fabs(rms - 0.18 * asset.level) < 0.01 || std::fabs(peak - 0.89f * asset.level) < 0.01f)
            << "rms " << rms << " peak " << peak;
        // A wave that begins or stops far from zero makes a jump, which is heard as a click.
        EXPECT_LT(std::fabs(wav.samples.front()), 0.01f) << "starts with a click";
        EXPECT_LT(std::fabs(wav.samples.back()), 0.01f) << "ends with a click";
    }
}

TEST_F(SoundAssetsTest, SynthesisIsDeterministicAndVariantsDiffer) {
    ASSERT_TRUE(written_);
    // Lies under root_, so the suite's teardown removes the second set as well.
    const fs::path again = root_ / "again";
    ASSERT_TRUE(writeSounds(again));
    std::map<std::string, std::vector<std::string>> byRecipeFamily;
    for (const auto& asset : soundAssets()) {
        const std::string bytes = readFile(root_ / asset.path);
        EXPECT_EQ(bytes, readFile(again / asset.path)) << asset.path;
        const std::string file = fs::path(asset.path).filename().string();
        // Cuts the name at its first digit, underscore or dot, so "cardPlace2.wav" and
        // "cardPlace3.wav" both fall under "cardPlace". Neighbours in each group are then compared
        // in list order.
        const std::string stem = file.substr(0, file.find_first_of("0123456789_."));
        byRecipeFamily[stem].push_back(bytes);
    }
    for (const auto& [stem, files] : byRecipeFamily) {
        for (std::size_t i = 1; i < files.size(); ++i) {
            if (stem != "Win") {  // the two mini-games share one win jingle
                EXPECT_NE(files[i], files[i - 1]) << stem << " variant " << i;
            }
        }
    }
}

namespace {

std::vector<float> samplesOf(const fs::path& file) { return parseWav(readFile(file)).samples; }

double rmsOf(const std::vector<float>& samples, std::size_t from = 0) {
    double sum = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        sum += static_cast<double>(samples[i]) * samples[i];
    // Nothing left after `from` counts as silence instead of dividing by zero.
    return samples.size() > from ? std::sqrt(sum / static_cast<double>(samples.size() - from)) : 0;
}

// Likeness of two sounds laid over each other from their starts: 1 for the same wave.
double likeness(const std::vector<float>& a, const std::vector<float>& b) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        ab += static_cast<double>(a[i]) * b[i];
        aa += static_cast<double>(a[i]) * a[i];
        bb += static_cast<double>(b[i]) * b[i];
    }
    // Dividing by both energies cancels volume, and fabs() cancels polarity, so a quieter or
    // inverted copy still scores 1. Silent or unreadable input also scores 1, which makes the
    // distinctness test fail rather than pass on a missing file.
    return aa > 0 && bb > 0 ? std::fabs(ab) / std::sqrt(aa * bb) : 1;
}

}  // namespace

TEST_F(SoundAssetsTest, GroupMembersSoundDistinct) {
    ASSERT_TRUE(written_);
    const struct {
        const char* a;
        const char* b;
    } pairs[] = {{"CardResources/sfx/cardPlace2.wav", "CardResources/sfx/cardPlace3.wav"},
                 {"CardResources/sfx/cardPlace2.wav", "CardResources/sfx/cardPlace4.wav"},
                 {"CardResources/sfx/cardPlace3.wav", "CardResources/sfx/cardPlace4.wav"}};
    for (const auto& pair : pairs)
        EXPECT_LT(likeness(samplesOf(root_ / pair.a), samplesOf(root_ / pair.b)), 0.5) << pair.a << " " << pair.b;
}

TEST_F(SoundAssetsTest, TheSighSitsWellBelowTheFanfare) {
    ASSERT_TRUE(written_);
    const double fanfare = rmsOf(samplesOf(root_ / "FrameworkResources/sfx/winner.wav"));
    // Half the RMS is 20 * log10(0.5), about -6 dB.
    for (const char* sigh : {"aww1.wav", "aww2.wav", "aww3.wav"})
        EXPECT_LT(rmsOf(samplesOf(root_ / "FrameworkResources/sfx" / sigh)), 0.5 * fanfare) << sigh << " (6 dB)";
}

TEST(Room, AClickRingsOnAndDiesAwayOverTheDecay) {
    artgen::sound::Samples click(artgen::sound::sampleCount(0.01), 0.0f);
    click[0] = 1.0f;
    artgen::sound::addRoom(click, 0.7, 0.35f);
    // The buffer grows by the decay: 0.01 s of click plus 0.7 s of tail.
    ASSERT_EQ(click.size(), artgen::sound::sampleCount(0.71));
    // Peak of the 20 ms window starting at `seconds`, in dB relative to full scale. The floor of
    // 1e-9 gives -180 dB for silence, where log10(0) would be minus infinity.
    const auto levelAt = [&click](double seconds) {
        const std::size_t from = artgen::sound::sampleCount(seconds), to = from + artgen::sound::sampleCount(0.02);
        float peak = 0;
        for (std::size_t i = from; i < to && i < click.size(); ++i)
            peak = std::max(peak, std::fabs(click[i]));
        return 20 * std::log10(std::max(peak, 1e-9f));
    };
    EXPECT_GT(levelAt(0.1), -45) << "echoes after the click";
    EXPECT_LT(levelAt(0.1), levelAt(0.03));
    EXPECT_LT(levelAt(0.68), -50) << "gone by the end of the decay";
}

TEST_F(SoundAssetsTest, MixerLoadsEveryFile) {
    ASSERT_TRUE(written_);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);  // no sound card needed to decode
    // The driver variable has to be set before this call, which reads it; the 0 above keeps a
    // driver already chosen in the environment.
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    for (const auto& asset : soundAssets()) {
        // Loading converts to the format of the opened device, so it must follow Mix_OpenAudio,
        // and each chunk is freed before the mixer closes.
        Mix_Chunk* chunk = Mix_LoadWAV((root_ / asset.path).c_str());
        EXPECT_NE(chunk, nullptr) << asset.path << ": " << Mix_GetError();
        if (chunk != nullptr) {
            EXPECT_GT(chunk->alen, 0u);
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_Quit();
}

TEST(WavFile, ReportsAFolderThatCannotBeMade) {
    const TempDir folder;
    // A plain file standing where a parent folder is needed makes the write fail whatever the
    // user's permissions, even for root.
    const fs::path blocker = folder.write("blocker", "a file, not a folder");
    EXPECT_FALSE(artgen::sound::writeWav(blocker / "sfx" / "x.wav", {0.0f, 0.5f}, 44100));
}
