// Writes RGBA8 pixels to a PNG file through SDL2_image, always opaque (what a
// screenshot shows). Does not read images (Texture2D does).
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class RowOrder { TopFirst, BottomFirst };

// False, with the reason on stdout, when the file cannot be written.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, RowOrder order);

}  // namespace engine
