/*
 * Paints small square RGBA pictures in code, one pixel at a time, and turns them into textures.
 * Each public function hands a key, a size and a painter to one shared helper, which runs the
 * painter only when the texture cache has nothing under that key. Keys must therefore differ
 * between pictures, and a changed painter shows only once the old entry is gone.
 */
#include "Pictures.h"

#include "engine/render/TextureCache.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gallery {

namespace {

using Painter = std::function<void(int x, int y, std::uint8_t* rgba)>;

// Made once and kept in the texture cache under `key`.
engine::Texture2D* cachedPicture(const std::string& key, int size, const Painter& paint) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    if (engine::Texture2D* texture = cache.getTextureForKey(key)) return texture;
    std::vector<std::uint8_t> pixels(static_cast<size_t>(size * size * 4));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            paint(x, y, &pixels[static_cast<size_t>((y * size + x) * 4)]);
    engine::Texture2D* texture = engine::Texture2D::createWithPixels(pixels.data(), size, size);
    cache.addTexture(key, texture);
    return texture;
}

// The casts keep just the low byte, so callers must stay within 0 to 255; 256 would become 0.
void set(std::uint8_t* p, int r, int g, int b, int a) {
    p[0] = static_cast<std::uint8_t>(r);
    p[1] = static_cast<std::uint8_t>(g);
    p[2] = static_cast<std::uint8_t>(b);
    p[3] = static_cast<std::uint8_t>(a);
}

}  // namespace

engine::Texture2D* badgeTexture() {
    return cachedPicture("gallery:badge", 96, [](int x, int y, std::uint8_t* p) {
        if (x < 32 && y < 32) return set(p, 255, 220, 0, 255);
        // Scales columns 0 to 95 onto 0 to 255; beside the square, x = 32 gives 85.
        const int t = x * 255 / 95;
        set(p, t, 40, 255 - t, 255);
    });
}

engine::Texture2D* checkerTexture() {
    return cachedPicture("gallery:checker", 64, [](int x, int y, std::uint8_t* p) {
        const int shade = ((x / 16 + y / 16) % 2) ? 200 : 90;
        set(p, shade, shade, shade, 255);
    });
}

engine::Texture2D* discTexture() {
    return cachedPicture("gallery:disc", 32, [](int x, int y, std::uint8_t* p) {
        const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
        // Opacity ramps over the outer 1.5 pixels and meets full strength without a step, as 170 *
        // 1.5 = 255. One pixel inside the edge it is 170.
        const float edge = 16.0f - std::sqrt(dx * dx + dy * dy);
        set(p, 255, 255, 255, edge <= 0 ? 0 : edge >= 1.5f ? 255 : static_cast<int>(170 * edge));
    });
}

}  // namespace gallery
