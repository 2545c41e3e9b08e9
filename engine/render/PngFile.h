// Pictures to and from files through SDL2_image: writes RGBA8 pixels as a
// PNG, always opaque (what a screenshot shows), and decodes any image SDL2_image
// reads into tightly packed RGBA8. Does not keep or upload pixels (Texture2D does).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class RowOrder { TopFirst, BottomFirst };

// False, with the reason on stdout, when the file cannot be written.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, RowOrder order);

// Decodes the image at a full path into `rgba` (straight alpha, top row
// first), replacing what it held. False, with the reason on stdout and
// nothing changed, when the file cannot be read or decoded.
bool readImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);

}  // namespace engine
