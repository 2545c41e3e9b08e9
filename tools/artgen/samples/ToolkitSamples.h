// Sample files for the shared sprite tools: a packed sheet of a spinning coin
// with its frame list, single-file sparkle frames, and the sheet and
// animation collection files that name them, all under
// <root>/ToolkitSamples/. No screen of the game uses them; the gallery and
// the tool tests load them as real files.
#pragma once

#include <filesystem>

namespace artgen {

inline constexpr const char* kToolkitSamplesFolder = "ToolkitSamples";

// False, with a line printed, when a file cannot be written.
bool writeToolkitSamples(const std::filesystem::path& assetRoot);

}  // namespace artgen
