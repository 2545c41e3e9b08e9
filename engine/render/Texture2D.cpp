/*
 * Holds a texture's pixels until GL needs them and makes the GL texture on demand. The factories
 * only fill in the size and either pixels, a source or the render target flag; no GL call happens
 * there. getName() does the upload, taking its data from pixelsForUpload(), and remembers the name
 * with the context generation it belongs to. When the generation changes, isUploaded() turns false
 * and the next getName() goes through the same path again.
 */
#include "engine/render/Texture2D.h"

#include "engine/base/PictureChanges.h"
#include "engine/render/GLFunctions.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {}

std::size_t Texture2D::byteSize() const {
    // Each side is widened before multiplying, so the product is not computed in int.
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * bytesPerPixel();
}

namespace {
GLenum glFormat(PixelFormat format) { return format == PixelFormat::Alpha8 ? GL_ALPHA : GL_RGBA; }
}  // namespace

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    return createWithDecodedImage(decodeImageFile(fullPath));
}

Texture2D* Texture2D::createWithDecodedImage(DecodedImage&& image) {
    if (!image.ok()) {
        logWarning("TEXTURE", image.error);
        return nullptr;
    }
    auto* texture = new Texture2D(image.width, image.height);
    texture->path_ = std::move(image.path);
    texture->pixels_ = std::move(image.pixels);
    // The path is copied from texture->path_ because image.path has been moved from by now. The
    // closure captures values and not the texture, so it creates no reference back to its owner.
    texture->source_ = [path = texture->path_, width = image.width,
                        height = image.height](std::vector<std::uint8_t>& again) {
        DecodedImage fresh = decodeImageFile(path);
        if (!fresh.ok()) {
            logWarning("TEXTURE", fresh.error);
            return false;
        }
        // The texture's size is fixed at creation and sprites may already rely on it, so a file
        // that now decodes to another size is refused.
        if (fresh.width != width || fresh.height != height) {
            logWarningf("TEXTURE", "'%s' changed size (%dx%d, was %dx%d)", path.c_str(), fresh.width, fresh.height,
                        width, height);
            return false;
        }
        again = std::move(fresh.pixels);
        return true;
    };
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithPixels(const void* pixels, int width, int height, PixelFormat format) {
    if (width < 1 || height < 1) return nullptr;
    auto* texture = new Texture2D(width, height);
    texture->format_ = format;
    if (pixels) {
        const auto* bytesIn = static_cast<const std::uint8_t*>(pixels);
        texture->pixels_.assign(bytesIn, bytesIn + texture->byteSize());
    } else {
        texture->pixels_.assign(texture->byteSize(), 0);
    }
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithSource(int width, int height, PixelSource source, PixelFormat format) {
    if (width < 1 || height < 1 || !source) return nullptr;
    auto* texture = new Texture2D(width, height);
    texture->format_ = format;
    texture->source_ = std::move(source);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createRenderTarget(int width, int height) {
    if (width < 1 || height < 1) return nullptr;
    auto* texture = new Texture2D(width, height);
    texture->renderTarget_ = true;
    texture->autorelease();
    return texture;
}

bool Texture2D::isUploaded() const { return name_ != 0 && generation_ == gl::contextGeneration() && gl::isAvailable(); }

bool Texture2D::updatePixels(int x, int y, int width, int height, const void* pixels) {
    // The bounds are tested by subtraction, which cannot overflow as x + width could. In a texture
    // 100 wide, x = 90 with width = 20 fails because 90 > 80.
    if (renderTarget_ || !path_.empty() || !pixels || width < 1 || height < 1 || x < 0 || y < 0 || x > width_ - width ||
        y > height_ - height)
        return false;
    PictureChanges::note();
    const auto* source = static_cast<const std::uint8_t*>(pixels);
    // The held copy must follow the change, since a later upload reads it. When there is neither a
    // held copy nor an upload, nothing is written and the source supplies the new pixels later.
    if (!pixels_.empty()) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * bytesPerPixel();
        for (int row = 0; row < height; ++row) {
            // Rows of the rectangle are contiguous in the input but width_ apart in the texture:
            // for RGBA8, 100 wide, x = 10 and y + row = 2 give (200 + 10) * 4 = 840.
            const std::size_t offset =
                (static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) *
                bytesPerPixel();
            std::memcpy(pixels_.data() + offset, source + rowBytes * static_cast<std::size_t>(row), rowBytes);
        }
    }
    if (isUploaded()) {
        gl::BindTexture(GL_TEXTURE_2D, name_);
        // Rows are tightly packed. GL's default alignment of 4 would expect an Alpha8 row of 3
        // pixels to take 4 bytes and read the later rows shifted.
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format_), GL_UNSIGNED_BYTE, pixels);
    }
    return true;
}

// The result points into pixels_ or into fresh, so the caller keeps fresh alive and leaves both
// unchanged until the upload is done.
const std::uint8_t* Texture2D::pixelsForUpload(std::vector<std::uint8_t>& fresh) const {
    if (!pixels_.empty()) return pixels_.data();
    // A cleared render target, never whatever the driver's new storage held.
    if (renderTarget_ || !source_ || !source_(fresh) || fresh.size() != byteSize()) {
        if (!renderTarget_) logWarningf("TEXTURE", "cannot make the pixels of '%s' again", path_.c_str());
        // Also replaces a source's result of the wrong length, so TexImage2D has byteSize() bytes
        // to read whatever the source did.
        fresh.assign(byteSize(), 0);
    }
    return fresh.data();
}

unsigned Texture2D::getName() const {
    if (!gl::isAvailable()) return 0;
    if (isUploaded()) return name_;
    std::vector<std::uint8_t> fresh;
    const std::uint8_t* pixels = pixelsForUpload(fresh);
    GLuint name = 0;
    gl::GenTextures(1, &name);
    gl::BindTexture(GL_TEXTURE_2D, name);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = glFormat(format_);
    // GL copies the pixels during this call, which is why the held copy can be released and fresh
    // can go out of scope afterwards.
    gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE, pixels);
    name_ = name;
    generation_ = gl::contextGeneration();
    // The GL copy is the only one now; a new context gets the pixels from the source again.
    if (source_) std::vector<std::uint8_t>().swap(pixels_);
    return name_;
}

Texture2D::~Texture2D() {
    if (isUploaded()) gl::DeleteTextures(1, &name_);
}

}  // namespace engine
