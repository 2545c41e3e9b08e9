// The benchmark scene shared by every renderer under comparison: N 32x32
// sprites bouncing in a 1024x768 field, from a seeded generator so each
// renderer moves the same sprites. Draws nothing itself.
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace bench {

constexpr int kFieldWidth = 1024;
constexpr int kFieldHeight = 768;
constexpr int kSpriteSize = 32;
constexpr int kAtlasTiles = 4;

struct MovingSprite {
    float x, y, vx, vy;
    float rotation;
    int tile;  // which of the atlas's tiles it shows
};

class SpriteField {
public:
    SpriteField(int count, int tiles) {
        std::mt19937 random(12345);
        std::uniform_real_distribution<float> px(0, kFieldWidth), py(0, kFieldHeight), speed(-120, 120);
        sprites_.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            sprites_.push_back({px(random), py(random), speed(random), speed(random), 0, i % tiles});
    }

    void step(float dt) {
        for (MovingSprite& s : sprites_) {
            s.x += s.vx * dt;
            s.y += s.vy * dt;
            if (s.x < 0 || s.x > kFieldWidth) s.vx = -s.vx;
            if (s.y < 0 || s.y > kFieldHeight) s.vy = -s.vy;
            s.rotation += 90 * dt;
        }
    }

    const std::vector<MovingSprite>& sprites() const { return sprites_; }

private:
    std::vector<MovingSprite> sprites_;
};

// A kAtlasTiles x 1 strip of soft-edged 32x32 discs, RGBA8 straight alpha,
// top row first; tile t is tinted differently so the tiles are told apart.
inline std::vector<uint8_t> makeAtlasPixels() {
    const int w = kSpriteSize * kAtlasTiles, h = kSpriteSize;
    std::vector<uint8_t> pixels(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int tile = x / kSpriteSize;
            const float dx = static_cast<float>(x % kSpriteSize) - 15.5f, dy = static_cast<float>(y) - 15.5f;
            const float edge = 16.0f - std::sqrt(dx * dx + dy * dy);
            uint8_t* p = &pixels[static_cast<size_t>((y * w + x) * 4)];
            p[0] = static_cast<uint8_t>(tile == 0 || tile == 3 ? 255 : 60);
            p[1] = static_cast<uint8_t>(tile == 1 || tile == 3 ? 255 : 60);
            p[2] = static_cast<uint8_t>(tile == 2 ? 255 : 60);
            p[3] = static_cast<uint8_t>(edge <= 0 ? 0 : edge >= 2 ? 200 : 100 * edge);
        }
    }
    return pixels;
}

}  // namespace bench
