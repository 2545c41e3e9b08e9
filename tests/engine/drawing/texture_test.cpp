// Textures and their cache with no GL context: sizes come from the decoded
// image, failures give null, sub-image updates are bounds-checked, and the
// cache drops what nothing else holds (but keeps preloads not yet asked for).
#include "engine/base/AutoreleasePool.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureCache.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using engine::Texture2D;
using engine::TextureCache;

class TextureTest : public ::testing::Test {
protected:
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::getInstance().drain();
    }

    // A 3x2 PNG whose pixel (x, y) is (10x, 100y, 7, 255).
    std::string writeSmallPng(const std::string& name) const {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x)
                pixels.insert(pixels.end(), {std::uint8_t(10 * x), std::uint8_t(100 * y), 7, 255});
        const std::string path = folder.path() + name;
        EXPECT_TRUE(engine::writePng(path, pixels.data(), 3, 2, engine::RowOrder::TopFirst));
        return path;
    }

    TempDir folder;
};

TEST_F(TextureTest, DecodedImageKnowsItsSizeAndPixelsWithoutGL) {
    const std::string path = writeSmallPng("small.png");
    const engine::DecodedImage image = engine::decodeImageFile(path);
    ASSERT_EQ(image.pixels.size(), 24u);
    // Pixel (2, 1), top row first.
    EXPECT_EQ(image.pixels[(1 * 3 + 2) * 4 + 0], 20);
    EXPECT_EQ(image.pixels[(1 * 3 + 2) * 4 + 1], 100);

    Texture2D* texture = Texture2D::createWithImageFile(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 3);
    EXPECT_EQ(texture->getPixelsHigh(), 2);
    EXPECT_EQ(texture->getName(), 0u);
    // With no context the pixels wait in main memory for their upload.
    EXPECT_EQ(texture->cpuBytes(), 24u);
}

TEST_F(TextureTest, UnreadableImagesGiveNull) {
    const std::string notAnImage = folder.path() + "not-an-image.png";
    FILE* file = std::fopen(notAnImage.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("plain text", file);
    std::fclose(file);
    for (const std::string& path : {folder.path() + "missing.png", notAnImage, std::string()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Texture2D::createWithImageFile(path), nullptr);
        EXPECT_EQ(TextureCache::getInstance().addImage(path), nullptr);
    }
}

TEST_F(TextureTest, CacheSharesOneTexturePerResolvedPath) {
    const std::string path = writeSmallPng("shared.png");
    Texture2D* first = TextureCache::getInstance().addImage(path);
    ASSERT_NE(first, nullptr);
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(TextureCache::getInstance().addImage(path), first);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey(path), first);
    TextureCache::getInstance().removeTexture(first);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey(path), nullptr);
}

TEST_F(TextureTest, PixelUpdatesMustFitInsideACodeMadeTexture) {
    Texture2D* texture = Texture2D::createWithPixels(nullptr, 4, 4);
    ASSERT_NE(texture, nullptr);
    const std::vector<std::uint8_t> patch(2 * 2 * 4, 200);
    struct Case {
        int x, y, w, h;
        bool fits;
    };
    const Case cases[] = {
        {2, 2, 2, 2, true}, {3, 0, 2, 2, false}, {0, 3, 2, 2, false}, {-1, 0, 2, 2, false}, {0, 0, 0, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        EXPECT_EQ(texture->updatePixels(c.x, c.y, c.w, c.h, patch.data()), c.fits);
    }
    EXPECT_EQ(Texture2D::createWithPixels(nullptr, 0, 4), nullptr);
    // A picture from a file would lose the change when it is read again; a render target has no pixels here.
    Texture2D* picture = Texture2D::createWithImageFile(writeSmallPng("read-only.png"));
    ASSERT_NE(picture, nullptr);
    EXPECT_FALSE(picture->updatePixels(0, 0, 2, 2, patch.data()));
    EXPECT_FALSE(Texture2D::createRenderTarget(4, 4)->updatePixels(0, 0, 2, 2, patch.data()));
}

TEST_F(TextureTest, UnusedTexturesAreEvictedAndReadAgainWhenAskedFor) {
    TextureCache& cache = TextureCache::getInstance();
    const std::string heldPath = writeSmallPng("held.png");
    const std::string unusedPath = writeSmallPng("unused.png");
    engine::RefPtr<Texture2D> held(cache.addImage(heldPath));
    ASSERT_NE(cache.addImage(unusedPath), nullptr);
    cache.addTexture("code-made", Texture2D::createWithPixels(nullptr, 2, 2));
    engine::AutoreleasePool::getInstance().drain();

    EXPECT_EQ(cache.removeUnusedTextures(), 2u);
    EXPECT_EQ(cache.getTextureForKey(heldPath), held.get());
    EXPECT_EQ(cache.getTextureForKey(unusedPath), nullptr);
    EXPECT_EQ(cache.getTextureForKey("code-made"), nullptr);

    Texture2D* again = cache.addImage(unusedPath);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 3);
    EXPECT_EQ(again->cpuBytes(), 24u);

    // A preload waits for the screen it was made for; once handed out it is like any other.
    const std::string preloadPath = writeSmallPng("preloaded.png");
    cache.preloadImages({preloadPath});
    while (cache.pendingPreloads() > 0)
        std::this_thread::yield();
    ASSERT_EQ(cache.adoptPreloaded(~std::size_t{0}), 1u);
    engine::AutoreleasePool::getInstance().drain();
    cache.removeUnusedTextures();
    ASSERT_NE(cache.getTextureForKey(preloadPath), nullptr);
    EXPECT_NE(cache.addImage(preloadPath), nullptr);
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.getTextureForKey(preloadPath), nullptr);

    // Asked for ahead while the screen being left still draws it, it stays for the coming screen.
    engine::RefPtr<Texture2D> leaving(cache.addImage(preloadPath));
    cache.preloadImages({preloadPath});
    EXPECT_EQ(cache.pendingPreloads(), 0u) << "not read again";
    leaving = nullptr;
    engine::AutoreleasePool::getInstance().drain();
    cache.removeUnusedTextures();
    ASSERT_NE(cache.getTextureForKey(preloadPath), nullptr);
}

}  // namespace
