// Pictures decoded ahead on worker threads: the loader hands each file over once, whole and equal to
// a decode on the spot, whether it is taken before, during or after its decode; the texture cache
// adopts finished preloads a byte budget at a time and never decodes a preloaded file twice.
#include "engine/base/AutoreleasePool.h"
#include "engine/render/ImageLoader.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureCache.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using engine::DecodedImage;
using engine::ImageLoader;
using engine::TextureCache;

class ImageLoaderTest : public ::testing::Test {
protected:
    void TearDown() override {
        TextureCache::getInstance().removeAllTextures();
        engine::AutoreleasePool::getInstance().drain();
    }

    // A width x 8 picture whose pixels depend on the seed, so every file decodes differently.
    std::string writePng(const std::string& name, int width, int seed) const {
        std::vector<std::uint8_t> pixels;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < width; ++x)
                pixels.insert(pixels.end(), {std::uint8_t(x + seed), std::uint8_t(y * seed), std::uint8_t(seed), 255});
        const std::string path = folder.path() + name;
        EXPECT_TRUE(engine::writePng(path, pixels.data(), width, 8, engine::RowOrder::TopFirst));
        return path;
    }

    std::vector<std::string> writePngs(int count, int width) const {
        std::vector<std::string> paths;
        for (int index = 0; index < count; ++index)
            paths.push_back(writePng("picture" + std::to_string(index) + ".png", width, index + 1));
        return paths;
    }

    TempDir folder;
};

TEST_F(ImageLoaderTest, EveryFileIsHandedOverOnceAndEqualsADecodeOnTheSpot) {
    const std::vector<std::string> paths = writePngs(24, 64);
    ImageLoader loader(3);
    // Several threads ask at once, each file more than once.
    std::vector<std::thread> askers;
    for (int asker = 0; asker < 3; ++asker)
        askers.emplace_back([&] {
            for (const std::string& path : paths)
                loader.load(path);
        });
    for (std::thread& asker : askers)
        asker.join();
    // Taken in reverse: the last ones are most likely still queued, the first ones decoding or done.
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        SCOPED_TRACE(*path);
        ASSERT_TRUE(loader.has(*path));
        std::optional<DecodedImage> image = loader.take(*path);
        ASSERT_TRUE(image && image->ok());
        const DecodedImage direct = engine::decodeImageFile(*path);
        EXPECT_EQ(image->path, *path);
        EXPECT_EQ(image->width, 64);
        EXPECT_EQ(image->height, 8);
        EXPECT_EQ(image->pixels, direct.pixels);
        EXPECT_FALSE(loader.has(*path));
        EXPECT_FALSE(loader.take(*path));
    }
    EXPECT_EQ(loader.pendingCount(), 0u);
    EXPECT_TRUE(loader.takeFinished(~std::size_t{0}).empty());
}

TEST_F(ImageLoaderTest, FinishedImagesComeOutWithinTheByteBudgetAndFailuresSayWhy) {
    const std::vector<std::string> paths = writePngs(6, 32);  // 1 KiB of pixels each
    const std::string broken = folder.write("broken.png", "not a picture");
    ImageLoader loader(2);
    for (const std::string& path : paths)
        loader.load(path);
    loader.load(broken);
    while (loader.pendingCount() > 0)
        std::this_thread::yield();

    std::vector<DecodedImage> images;
    std::vector<std::size_t> sliceSizes;
    for (;;) {
        std::vector<DecodedImage> slice = loader.takeFinished(2048);
        if (slice.empty()) break;
        std::size_t bytes = 0;
        for (const DecodedImage& image : slice)
            bytes += image.pixels.size();
        EXPECT_LE(bytes, 2048u);
        sliceSizes.push_back(slice.size());
        std::move(slice.begin(), slice.end(), std::back_inserter(images));
    }
    ASSERT_EQ(images.size(), paths.size() + 1);
    EXPECT_GE(sliceSizes.size(), 3u);
    for (const DecodedImage& image : images) {
        SCOPED_TRACE(image.path);
        EXPECT_EQ(image.ok(), image.path != broken);
        EXPECT_EQ(image.error.empty(), image.path != broken);
    }
    // A picture bigger than the budget still comes out, alone.
    loader.load(paths[0]);
    while (loader.pendingCount() > 0)
        std::this_thread::yield();
    EXPECT_EQ(loader.takeFinished(1).size(), 1u);
}

TEST_F(ImageLoaderTest, ClearForgetsQueuedAndFinishedDecodes) {
    const std::vector<std::string> paths = writePngs(16, 256);
    ImageLoader loader(1);
    for (const std::string& path : paths)
        loader.load(path);
    loader.clear();
    while (loader.pendingCount() > 0)
        std::this_thread::yield();
    EXPECT_TRUE(loader.takeFinished(~std::size_t{0}).empty());
    for (const std::string& path : paths)
        EXPECT_FALSE(loader.take(path)) << path;
}

TEST_F(ImageLoaderTest, TheCacheAdoptsPreloadsInSlicesAndHandsEachFileToOneTexture) {
    const std::vector<std::string> paths = writePngs(8, 64);  // 2 KiB of pixels each
    TextureCache& cache = TextureCache::getInstance();
    cache.preloadImages({paths[0], folder.path() + "missing.png"});
    // Asked for while (or before) a worker decodes it: the preload is taken, not decoded again.
    engine::Texture2D* first = cache.addImage(paths[0]);
    ASSERT_NE(first, nullptr);
    const engine::DecodedImage decoded = engine::decodeImageFile(paths[0]);
    EXPECT_EQ(first->getPixelsWide(), decoded.width);
    EXPECT_EQ(first->getPixelsHigh(), decoded.height);
    EXPECT_EQ(first->cpuBytes(), decoded.pixels.size()) << "no context here: the pixels wait for their upload";

    cache.preloadImages(paths);  // the first is cached: skipped
    while (cache.pendingPreloads() > 0)
        std::this_thread::yield();
    std::size_t adopted = 0;
    int frames = 0;
    while (adopted < paths.size() - 1) {
        const std::size_t slice = cache.adoptPreloaded(4096);
        ASSERT_GT(slice, 0u);
        EXPECT_LE(slice, 2u);
        adopted += slice;
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(cache.adoptPreloaded(4096), 0u);
    EXPECT_EQ(cache.addImage(paths[0]), first);
    std::set<engine::Texture2D*> textures;
    for (const std::string& path : paths) {
        engine::Texture2D* texture = cache.getTextureForKey(path);
        ASSERT_NE(texture, nullptr) << path;
        EXPECT_EQ(cache.addImage(path), texture);
        textures.insert(texture);
    }
    EXPECT_EQ(textures.size(), paths.size());
}

}  // namespace
