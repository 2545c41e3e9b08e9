// The program's icon for desktops and its window: two fanned cards, a natural nine over an ace, and a
// chip on a gold-rimmed felt tile, drawn at each size of the desktops' icon theme into
// <root>/icons/app-<size>.png. Installing them under the theme's folders is the build's business.
#pragma once

#include <array>
#include <filesystem>

namespace artgen {

// Pixel sizes drawn: the usual sizes of the hicolor theme.
inline constexpr std::array<int, 4> kAppIconSizes{48, 64, 128, 256};

// False, after a printed line, if a file could not be written.
bool writeAppIcons(const std::filesystem::path& assetRoot);

}  // namespace artgen
