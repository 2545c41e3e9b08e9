/*
 * Copies the caller's pixels into a top-first, opaque buffer, wraps it in an SDL surface and saves
 * that, leaving the input untouched.
 */
#include "engine/render/PngFile.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, RowOrder order) {
    if (!rgba || width < 1 || height < 1) return false;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(height));
    for (int row = 0; row < height; ++row) {
        // For BottomFirst and height 3, output rows 0, 1, 2 come from source rows 2, 1, 0.
        const int source = order == RowOrder::TopFirst ? row : height - 1 - row;
        uint8_t* out = rows.data() + rowBytes * static_cast<size_t>(row);
        std::memcpy(out, rgba + rowBytes * static_cast<size_t>(source), rowBytes);
        // Alpha is the fourth byte of each pixel: offsets 3, 7, 11 and so on.
        for (size_t alpha = 3; alpha < rowBytes; alpha += 4)
            out[alpha] = 255;
    }
    // The surface borrows the memory of rows without copying it, so rows must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32,
                                                              static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        logWarningf("CAPTURE", "cannot wrap pixels: %s", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) logWarningf("CAPTURE", "cannot write '%s': %s", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
