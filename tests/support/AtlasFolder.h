// Atlas test support: a folder with one picture file and an atlas page that carries the same
// picture at an offset, its edge pixels repeated twice around it and a magenta neighbour beyond,
// so a sprite that samples outside its frame shows it (pictures are opaque, engine::writePng);
// and forgetPictures, which undoes what such a test set up.
#pragma once

#include "engine/files/FileUtils.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

struct AtlasFolder {
    static constexpr int kWidth = 12, kHeight = 8;  // the picture
    static constexpr int kX = 6, kY = 4;            // where it sits on the page
    static constexpr int kPageWidth = 40, kPageHeight = 20;
    static constexpr int kPadding = 2;

    // Red across, green down, blue on a checker: every pixel of the picture differs.
    static std::vector<std::uint8_t> picturePixel(int x, int y) {
        return {static_cast<std::uint8_t>(20 + 20 * x), static_cast<std::uint8_t>(30 + 25 * y),
                static_cast<std::uint8_t>((x + y) % 2 ? 200 : 40), 255};
    }

    // Writes `name` and, unless withAtlas is false, atlas0.png with atlas0.txt naming it.
    explicit AtlasFolder(const std::string& name = "a.png", bool withAtlas = true) : name_(name) {
        std::vector<std::uint8_t> picture;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = picturePixel(x, y);
                picture.insert(picture.end(), p.begin(), p.end());
            }
        engine::writePng(dir.path() + name, picture.data(), kWidth, kHeight, engine::RowOrder::TopFirst);
        if (!withAtlas) return;
        std::vector<std::uint8_t> page;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                const int px = x - kX, py = y - kY;
                const bool inRing =
                    px >= -kPadding && px < kWidth + kPadding && py >= -kPadding && py < kHeight + kPadding;
                const auto p = inRing ? picturePixel(std::clamp(px, 0, kWidth - 1), std::clamp(py, 0, kHeight - 1))
                                      : std::vector<std::uint8_t>{255, 0, 255, 255};
                page.insert(page.end(), p.begin(), p.end());
            }
        engine::writePng(dir.path() + "atlas0.png", page.data(), kPageWidth, kPageHeight, engine::RowOrder::TopFirst);
        dir.write("atlas0.txt", "# page of one\n" + name + " " + std::to_string(kX) + " " + std::to_string(kY) + " " +
                                    std::to_string(kWidth) + " " + std::to_string(kHeight) + "\n");
    }

    std::string picturePath() const { return dir.path() + name_; }

    TempDir dir;

private:
    std::string name_;
};

// Forgets every atlas page, texture and search path a test set up, so the next starts bare.
inline void forgetPictures() {
    engine::SpriteFrameCache::getInstance().removeAllPictureAtlases();
    engine::TextureCache::getInstance().removeAllTextures();
    engine::FileUtils::getInstance().setSearchPaths({});
}
