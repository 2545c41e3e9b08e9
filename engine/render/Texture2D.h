// An RGBA8 texture with straight alpha, or a one-channel Alpha8 one (glyph
// coverage: it samples as black with that alpha, and the default program
// draws it as white), clamped to its edges and filtered linearly (safe for any size, power of two or not). Keeps the
// decoded pixels, so its size is known with no GL context and it uploads itself again in a new context. Does not
// resolve file names (TextureCache does) and does not repeat: Sprite splits wide rectangles into quads instead.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat : std::uint8_t { RGBA8, Alpha8 };

class Texture2D : public Ref {
public:
    // Decodes a PNG (any SDL2_image format) at a full path; autoreleased, or
    // null when the file cannot be read or decoded.
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // Takes over an image decoded elsewhere (a worker's); autoreleased, or null (the reason on stdout)
    // when the decode failed.
    static Texture2D* createWithDecodedImage(DecodedImage&& image);
    // Copies width x height pixels of `format`, top row first; null pixels give a
    // transparent texture. Null for a size below 1.
    static Texture2D* createWithPixels(const void* pixels, int width, int height,
                                       PixelFormat format = PixelFormat::RGBA8);
    // GPU-only storage for a framebuffer to draw into (its rows come out
    // bottom first). Null for a size below 1.
    static Texture2D* createRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    const std::string& getPath() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }
    PixelFormat getPixelFormat() const { return format_; }
    // Bytes of one copy of the pixels (what the GPU holds).
    std::size_t byteSize() const;

    // Replaces a sub-rectangle (top-left origin, rows top first, tightly
    // packed, in the texture's format). False, with nothing changed, when it
    // does not fit.
    bool updatePixels(int x, int y, int width, int height, const void* pixels);
    // The pixels as last set; empty for a render target.
    const std::vector<uint8_t>& getPixels() const { return pixels_; }

    // GL name in the current context, uploading or allocating on first use;
    // 0 when no context is current.
    unsigned getName() const;

    ~Texture2D() override;

private:
    Texture2D(int width, int height);
    bool isUploaded() const;
    std::size_t bytesPerPixel() const { return format_ == PixelFormat::Alpha8 ? 1 : 4; }

    int width_;
    int height_;
    std::string path_;
    std::vector<uint8_t> pixels_;
    PixelFormat format_ = PixelFormat::RGBA8;
    bool renderTarget_ = false;
    mutable unsigned name_ = 0;
    mutable unsigned generation_ = 0;
};

}  // namespace engine
