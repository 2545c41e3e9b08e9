// How a program with several screens reads --screenshot PATH: a name ending in ".png" (any letter
// case) is one picture of the first screen, anything else a folder for one picture per screen. It
// creates nothing; the program writes the pictures.
#pragma once

#include <optional>
#include <string>

namespace engine {

enum class ScreenshotTarget {
    File,     // one PNG
    Folder,   // one PNG per screen inside
    Refused,  // names a file where a folder is needed; the reason says which
};

// Refused when the path is an existing file, or names a picture of another kind (".jpg", ".bmp" and
// the like), which would otherwise become a folder of that name.
ScreenshotTarget screenshotTarget(const std::string& path, std::string* reason = nullptr);

// For a program's main once the flags are parsed: whether the pictures go into a --screenshot folder
// (false without --screenshot or for a .png file). Nothing, after printing "PROGRAM: reason" on
// standard error, for a refused name; the program then exits with 2.
std::optional<bool> screenshotsIntoFolder(const std::string& program, const std::string& path);

}  // namespace engine
