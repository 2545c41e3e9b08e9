/*
 * Holds the table that pairs each output path with a recipe, a variant and a level, and turns it
 * into WAV files. The table is built once, on first use; writeSounds then walks it, and each entry
 * is synthesised, faded, brought to its loudness and written before the next begins. One recipe
 * may serve several paths, as winJingle does.
 */
#include "SoundAssets.h"

#include "WavFile.h"

namespace artgen::sound {
namespace {

// One common loudness for every effect: RMS about -15 dBFS, peaks never above -1 dBFS.
constexpr float kTargetRms = 0.18f;
constexpr float kPeakCeiling = 0.89f;
constexpr float kSighLevel = 0.4f;

// The number goes into the file name, while the variant counts from 0 in list order: {40, 41}
// gives Error40.wav variant 0 and Error41.wav variant 1. Inserting a number therefore shifts the
// variants after it.
void addNumbered(std::vector<SoundAsset>& list, const std::string& folder, const std::string& stem,
                 std::initializer_list<int> numbers, Recipe recipe) {
    int variant = 0;
    for (int number : numbers) {
        list.push_back({folder + stem + std::to_string(number) + ".wav", recipe, variant++});
    }
}

std::vector<SoundAsset> buildList() {
    const std::string game = "GameResources/sfx/";
    const std::string framework = "FrameworkResources/sfx/";
    const std::string cards = "CardResources/sfx/";
    std::vector<SoundAsset> list;
    // Chip files skip number 2, as the game's sound groups list them.
    addNumbered(list, game, "chipsHandle", {1, 3, 4}, chipsHandle);
    addNumbered(list, game, "chipsStack", {1, 3, 4, 5, 6}, chipsStack);
    addNumbered(list, game, "Error", {40, 41}, errorBuzz);
    list.push_back({game + "table_selected.wav", tableSelectedChime, 0});
    addNumbered(list, cards, "cardPlace", {2, 3, 4}, cardPlace);
    addNumbered(list, cards, "cardSlide", {1, 2, 3, 4, 5, 6, 7, 8}, cardSlide);
    list.push_back({framework + "Press_button.wav", buttonPress, 0});
    list.push_back({framework + "Release_button.wav", buttonRelease, 0});
    list.push_back({framework + "Press_button_alt.wav", buttonPress, 1});
    list.push_back({framework + "Release_button_alt.wav", buttonRelease, 1});
    list.push_back({framework + "playAgain.wav", playAgainJingle, 0});
    list.push_back({framework + "winner.wav", winnerFanfare, 0});
    addNumbered(list, framework, "aww", {1, 2, 3}, aww);
    // The "so close" sigh sits well below the win fanfare (about -8 dB).
    for (SoundAsset& asset : list)
        if (asset.recipe == aww) asset.level = kSighLevel;
    addNumbered(list, framework, "applause", {1, 2, 3}, applause);
    list.push_back({"SpinTheWheelResources/sfx/slot_beep.wav", slotBeep, 0});
    list.push_back({"SpinTheWheelResources/sfx/Win.wav", winJingle, 0});
    list.push_back({"ScratchCardResources/sfx/Win.wav", winJingle, 0});
    return list;
}

}  // namespace

const std::vector<SoundAsset>& soundAssets() {
    static const std::vector<SoundAsset> list = buildList();
    return list;
}

bool writeSounds(const std::filesystem::path& assetRoot) {
    bool ok = true;
    for (const SoundAsset& asset : soundAssets()) {
        Samples samples = asset.recipe(asset.variant);
        // Fading comes first because it changes both RMS and peak, which normalise measures.
        // Scaling target and ceiling together keeps a quiet effect in proportion even when its
        // peak sets the gain.
        fadeEdges(samples, 0.0015, 0.01);
        normalise(samples, kTargetRms * asset.level, kPeakCeiling * asset.level);
        // writeWav stands before && so that the remaining files are still written after a failure.
        ok = writeWav(assetRoot / asset.path, samples, kSampleRate) && ok;
    }
    return ok;
}

}  // namespace artgen::sound
