// An RGBA8 texture with straight alpha, or a one-channel Alpha8 one (glyph
// coverage: it samples as black with that alpha, and the default program
// draws it as white), clamped to its edges and filtered linearly (safe for any size, power of two or not). Its size is
// known with no GL context. Once uploaded it keeps no pixels in main memory unless nothing else could make them again:
// a picture from a file is decoded again, a texture with a pixel source asks the source, and a render target comes back
// cleared, when a new context replaces a lost one. Does not resolve file names (TextureCache does) and does not repeat:
// Sprite splits wide rectangles into quads instead.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/ImageDecoder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class PixelFormat : std::uint8_t { RGBA8, Alpha8 };

class Texture2D : public Ref {
public:
    // Fills `pixels` with the texture's width x height pixels in its format,
    // top row first; false when it cannot (the texture then shows transparent).
    using PixelSource = std::function<bool(std::vector<std::uint8_t>& pixels)>;

    // Decodes an image (any SDL2_image format) at a full path; autoreleased,
    // or null when the file cannot be read or decoded. The file stays the
    // pixels' source: it is read again after a lost context.
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // Takes over an image decoded elsewhere (a worker's); autoreleased, or null (the reason on stdout)
    // when the decode failed.
    static Texture2D* createWithDecodedImage(DecodedImage&& image);
    // Copies width x height pixels of `format`, top row first; null pixels
    // give a transparent texture. The copy stays, as nothing else could remake
    // the pixels: use createWithSource for big textures made in code. Null for
    // a size below 1.
    static Texture2D* createWithPixels(const void* pixels, int width, int height,
                                       PixelFormat format = PixelFormat::RGBA8);
    // Pixels asked of `source` when first drawn and after a lost context,
    // dropped once uploaded. Null for a size below 1 or no source.
    static Texture2D* createWithSource(int width, int height, PixelSource source,
                                       PixelFormat format = PixelFormat::RGBA8);
    // GPU-only storage for a framebuffer to draw into (its rows come out
    // bottom first); transparent until drawn into, and again after a lost
    // context. Null for a size below 1.
    static Texture2D* createRenderTarget(int width, int height);

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // The whole texture, (0, 0) to its size in pixels.
    Rect getPixelRect() const { return {0, 0, static_cast<float>(width_), static_cast<float>(height_)}; }
    // The file the pixels come from; "" for textures made in code.
    const std::string& getPath() const { return path_; }
    bool isRenderTarget() const { return renderTarget_; }
    PixelFormat getPixelFormat() const { return format_; }
    // Bytes of one copy of the pixels (what the GPU holds).
    std::size_t byteSize() const;

    // Replaces a sub-rectangle (top-left origin, rows top first, tightly
    // packed, in the texture's format). The pixel source of a texture that has one must already give
    // the new pixels. False, with nothing changed, when it does not fit, and
    // for render targets and pictures from files (they are read-only).
    bool updatePixels(int x, int y, int width, int height, const void* pixels);
    // Bytes of pixels held in main memory: waiting for their upload, or kept
    // by a texture from createWithPixels.
    std::size_t cpuBytes() const { return pixels_.capacity(); }

    // GL name in the current context, uploading or allocating on first use
    // and again in a new context; 0 when no context is current.
    unsigned getName() const;

    ~Texture2D() override;

private:
    Texture2D(int width, int height);
    bool isUploaded() const;
    std::size_t bytesPerPixel() const { return format_ == PixelFormat::Alpha8 ? 1 : 4; }
    // The pixels to upload now: the held ones, or fresh ones from the source
    // (transparent when it fails) in `fresh`.
    const std::uint8_t* pixelsForUpload(std::vector<std::uint8_t>& fresh) const;

    int width_;
    int height_;
    std::string path_;
    // Pending upload, or for good when there is no source.
    mutable std::vector<std::uint8_t> pixels_;
    PixelSource source_;
    PixelFormat format_ = PixelFormat::RGBA8;
    bool renderTarget_ = false;
    mutable unsigned name_ = 0;
    mutable unsigned generation_ = 0;
};

}  // namespace engine
