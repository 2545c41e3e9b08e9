// A review sheet: every picture of one size class laid out in a grid with its name,
// module and pixel size under it, over a checkerboard that shows transparency. A non-empty
// match keeps only the pictures whose "module/name" contains it, ignoring letter case; when none
// does, nothing is written, the reason goes to standard error and the answer is false.
#pragma once

#include "core/SizeClass.h"

#include <filesystem>
#include <string_view>

namespace artgen {

bool writeContactSheet(const std::filesystem::path& file, const SizeClass& size, std::string_view match = {});

}  // namespace artgen
