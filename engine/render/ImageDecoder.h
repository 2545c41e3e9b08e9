// Image files to RGBA8 pixels in memory. PNG goes straight through libpng into the result (one
// buffer, no conversion pass); other formats through SDL2_image. Safe on any thread: no GL, no shared
// state. Does not resolve file names and does not upload (Texture2D does).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An image file decoded to tightly packed RGBA8 rows (straight alpha), top row first.
struct DecodedImage {
    std::string path;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::string error;  // why it failed; empty pixels then

    bool ok() const { return !pixels.empty(); }
};

DecodedImage decodeImageFile(const std::string& fullPath);

}  // namespace engine
