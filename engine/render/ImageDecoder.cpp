#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstring>

namespace engine {

namespace {

bool startsLikePng(const std::string& path) {
    png_byte signature[8] = {};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::fclose(file);
    return read && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

void decodePng(DecodedImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&png, image.path.c_str())) {
        png.format = PNG_FORMAT_RGBA;
        image.pixels.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            return;
        }
    }
    image.pixels.clear();
    image.error = "cannot load image '" + image.path + "': " + png.message;
    png_image_free(&png);
}

void decodeOther(DecodedImage& image) {
    SDL_Surface* loaded = image.path.empty() ? nullptr : IMG_Load(image.path.c_str());
    if (!loaded) {
        image.error = "cannot load image '" + image.path + "': " + IMG_GetError();
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        image.error = "cannot convert image '" + image.path + "': " + SDL_GetError();
        return;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    image.pixels.resize(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(image.pixels.data() + rowBytes * static_cast<std::size_t>(row),
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(row),
                    rowBytes);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

}  // namespace

DecodedImage decodeImageFile(const std::string& fullPath) {
    DecodedImage image;
    image.path = fullPath;
    if (startsLikePng(fullPath))
        decodePng(image);
    else
        decodeOther(image);
    return image;
}

}  // namespace engine
