// Writes mono 16-bit PCM WAV files (RIFF header written by hand, little-endian).
// Does not resample, mix or normalise: samples arrive finished, in [-1, 1].
#pragma once

#include <filesystem>
#include <vector>

namespace artgen::sound {

// Writes the samples, clamped to [-1, 1], as 16-bit PCM at the given rate.
// Creates the parent folders. Returns false (and prints a line) when any write fails.
bool writeWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);

}  // namespace artgen::sound
