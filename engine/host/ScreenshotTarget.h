// How a program with several screens reads --screenshot PATH: a name ending in ".png" (any letter
// case) is one picture of the first screen, anything else a folder for one picture per screen. It
// creates nothing; the program writes the pictures.
#pragma once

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

}  // namespace engine
