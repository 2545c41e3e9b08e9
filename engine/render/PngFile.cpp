#include "engine/render/PngFile.h"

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
        const int source = order == RowOrder::TopFirst ? row : height - 1 - row;
        uint8_t* out = rows.data() + rowBytes * static_cast<size_t>(row);
        std::memcpy(out, rgba + rowBytes * static_cast<size_t>(source), rowBytes);
        for (size_t alpha = 3; alpha < rowBytes; alpha += 4)
            out[alpha] = 255;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), width, height, 32,
                                                              static_cast<int>(rowBytes), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        std::printf("CAPTURE: cannot wrap pixels: %s\n", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) std::printf("CAPTURE: cannot write '%s': %s\n", path.c_str(), IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

bool readImage(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
    SDL_Surface* loaded = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!loaded) {
        std::printf("TEXTURE: cannot load image '%s': %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    // Most pictures decode as RGBA already: then they are copied once, not converted first.
    SDL_Surface* converted = loaded;
    if (loaded->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!converted) {
            std::printf("TEXTURE: cannot convert image '%s': %s\n", path.c_str(), SDL_GetError());
            return false;
        }
    }
    width = converted->w;
    height = converted->h;
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    rgba.resize(rowBytes * static_cast<size_t>(height));
    rgba.shrink_to_fit();
    SDL_LockSurface(converted);
    for (int row = 0; row < height; ++row)
        std::memcpy(rgba.data() + rowBytes * static_cast<size_t>(row),
                    static_cast<const uint8_t*>(converted->pixels) +
                        static_cast<size_t>(converted->pitch) * static_cast<size_t>(row),
                    rowBytes);
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace engine
