#include "engine/render/Texture2D.h"

#include "engine/render/GLFunctions.h"

#include <cstdio>
#include <cstring>

namespace engine {

Texture2D::Texture2D(int width, int height) : width_(width), height_(height) {}

Texture2D* Texture2D::createWithImageFile(const std::string& fullPath) {
    return createWithDecodedImage(decodeImageFile(fullPath));
}

Texture2D* Texture2D::createWithDecodedImage(DecodedImage&& image) {
    if (!image.ok()) {
        std::printf("TEXTURE: %s\n", image.error.c_str());
        return nullptr;
    }
    auto* texture = new Texture2D(image.width, image.height);
    texture->path_ = std::move(image.path);
    texture->pixels_ = std::move(image.pixels);
    texture->autorelease();
    return texture;
}

Texture2D* Texture2D::createWithPixels(const void* pixels, int width, int height, PixelFormat format) {
    if (width < 1 || height < 1) return nullptr;
    auto* texture = new Texture2D(width, height);
    texture->format_ = format;
    const size_t bytes = texture->byteSize();
    if (pixels) {
        const auto* bytesIn = static_cast<const uint8_t*>(pixels);
        texture->pixels_.assign(bytesIn, bytesIn + bytes);
    } else {
        texture->pixels_.assign(bytes, 0);
    }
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

std::size_t Texture2D::byteSize() const {
    return static_cast<size_t>(width_) * static_cast<size_t>(height_) * bytesPerPixel();
}

namespace {
GLenum glFormat(PixelFormat format) { return format == PixelFormat::Alpha8 ? GL_ALPHA : GL_RGBA; }
}  // namespace

bool Texture2D::updatePixels(int x, int y, int width, int height, const void* pixels) {
    if (renderTarget_ || !pixels || width < 1 || height < 1 || x < 0 || y < 0 || x > width_ - width ||
        y > height_ - height)
        return false;
    const auto* source = static_cast<const uint8_t*>(pixels);
    const size_t rowBytes = static_cast<size_t>(width) * bytesPerPixel();
    for (int row = 0; row < height; ++row) {
        size_t offset =
            (static_cast<size_t>(y + row) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * bytesPerPixel();
        std::memcpy(pixels_.data() + offset, source + rowBytes * static_cast<size_t>(row), rowBytes);
    }
    if (isUploaded()) {
        gl::BindTexture(GL_TEXTURE_2D, name_);
        gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
        gl::TexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat(format_), GL_UNSIGNED_BYTE, pixels);
    }
    return true;
}

unsigned Texture2D::getName() const {
    if (!gl::isAvailable()) return 0;
    if (isUploaded()) return name_;
    GLuint name = 0;
    gl::GenTextures(1, &name);
    gl::BindTexture(GL_TEXTURE_2D, name);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = glFormat(format_);
    gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width_, height_, 0, format, GL_UNSIGNED_BYTE,
                   renderTarget_ ? nullptr : pixels_.data());
    name_ = name;
    generation_ = gl::contextGeneration();
    return name_;
}

Texture2D::~Texture2D() {
    if (isUploaded()) gl::DeleteTextures(1, &name_);
}

}  // namespace engine
