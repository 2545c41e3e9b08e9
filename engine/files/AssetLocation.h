// Where the packaged assets of a program are. The folder named by $ENGINE_ASSET_PATH wins; otherwise
// the folders beside the binary that holds the engine (the program, or the phone library) are tried:
// "../assets/" as the build tree lays them out, then the installed tree's data folder (for example
// "../share/baccarat/", set by the build). Does not check what a folder holds.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Environment variable naming the asset folder; a relative folder is taken from the working directory.
inline constexpr const char* ASSET_PATH_VARIABLE = "ENGINE_ASSET_PATH";

// The folders looked at, in order, each absolute and ending in "/": just the named one when
// $ENGINE_ASSET_PATH is set, else the build tree's and the installed tree's beside the binary.
std::vector<std::string> assetRootCandidates();

// The first candidate that is a folder, else the first candidate (so what fails names a real place).
std::string defaultAssetRoot();

// The folder of the executable or shared library this code is linked into, ending in "/"; "" when
// the system does not tell.
std::string binaryFolder();

}  // namespace engine
