/*
 * Opens a file once, checks its first eight bytes for the PNG signature and passes the same FILE
 * to one of two decoders that fill one DecodedImage. A failed open or decode ends as an error
 * message with empty pixels, which is what ok() tests. The path is stored before the open, so a
 * failed result still says which file it belongs to. Closing the FILE differs by branch:
 * decodeImageFile does it after decodePng, while decodeOther takes the FILE over.
 */
#include "engine/render/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// A file shorter than eight bytes counts as not PNG. The rewind matters because the decoder that
// follows reads from the current position.
bool startsLikePng(std::FILE* file) {
    png_byte signature[8] = {};
    const bool read = std::fread(signature, 1, sizeof signature, file) == sizeof signature;
    std::rewind(file);
    return read && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

void decodePng(DecodedImage& image, std::FILE* file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_stdio(&png, file)) {
        png.format = PNG_FORMAT_RGBA;
        // The size macro reads png.format, so the format has to be set first: 100 x 50 in RGBA
        // gives 20000 bytes.
        image.pixels.resize(PNG_IMAGE_SIZE(png));
        if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
            image.width = static_cast<int>(png.width);
            image.height = static_cast<int>(png.height);
            return;
        }
    }
    // The buffer may already have been sized when the read failed; left full, it would make ok()
    // true.
    image.pixels.clear();
    image.error = "cannot load image '" + image.path + "': " + png.message;
    png_image_free(&png);
}

// Other formats through SDL_image, which closes `file`.
void decodeOther(DecodedImage& image, std::FILE* file) {
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) std::fclose(file);
    SDL_Surface* loaded = stream ? IMG_Load_RW(stream, 1) : nullptr;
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
    // Rows are copied one at a time because a surface's pitch may be larger than width * 4, and
    // the result has no padding.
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
    // One open for the signature and the decode.
    std::FILE* file = fullPath.empty() ? nullptr : std::fopen(fullPath.c_str(), "rb");
    if (!file) {
        image.error = "cannot load image '" + fullPath + "': " + std::strerror(fullPath.empty() ? ENOENT : errno);
    } else if (startsLikePng(file)) {
        decodePng(image, file);
        std::fclose(file);
    } else {
        decodeOther(image, file);
    }
    return image;
}

}  // namespace engine
