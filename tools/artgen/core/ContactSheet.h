// A review sheet: every picture of one size class laid out in a grid with its name,
// module and pixel size under it, over a checkerboard that shows transparency.
#pragma once

#include "core/SizeClass.h"

#include <filesystem>

namespace artgen {

bool writeContactSheet(const std::filesystem::path& file, const SizeClass& size);

}  // namespace artgen
