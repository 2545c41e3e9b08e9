// The game's sound files: which recipe makes each name and which module's "sfx" folder
// it goes to, and the one entry artgen calls to write them all under the asset root.
// Pictures are not made here.
#pragma once

#include "Recipes.h"

#include <filesystem>
#include <string>
#include <vector>

namespace artgen::sound {

struct SoundAsset {
    std::string path;  // relative to the asset root, e.g. "GameResources/sfx/Error40.wav"
    Recipe recipe;
    int variant;
    float level = 1.0f;  // loudness relative to the common level, e.g. 0.4 for a quiet effect
};

const std::vector<SoundAsset>& soundAssets();

// Synthesises, normalises and writes every sound under assetRoot. Returns false when
// any file could not be written (each failure prints a line).
bool writeSounds(const std::filesystem::path& assetRoot);

}  // namespace artgen::sound
