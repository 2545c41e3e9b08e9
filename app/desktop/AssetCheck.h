// Before the window opens: whether the asset folder holds what the game cannot start without,
// each file read as the game reads it. Pictures and sounds a screen loads later are not checked.
#pragma once

#include <optional>
#include <string>

namespace desktop {

// Points the file utilities at the named asset folder (relative to the working directory), if one is
// named, else keeps the one found beside the program, and checks it. False, after one line on standard
// error that says what is wrong and where it looked, when the game cannot start from it.
bool prepareAssets(const std::optional<std::string>& namedFolder);

}  // namespace desktop
