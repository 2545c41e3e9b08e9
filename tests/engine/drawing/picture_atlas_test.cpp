// Pictures on atlas pages: a sprite made by file name draws the file's piece of the page and
// behaves exactly as the file would (size, crops, repeats, flips, copies), names are resolved
// in search order, broken atlases fall back to the files, the script player still finds
// the sprite by its file, and a page no sprite shows can be evicted.
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/host/ScriptTargets.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/AtlasFolder.h"
#include "support/DrawOnce.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using engine::Rect;
using engine::Sprite;
using engine::SpriteFrameCache;

// Search paths, atlases and cached textures live in singletons shared by the whole process, so
// each test must leave them empty for the next one.
class PictureAtlas : public ::testing::Test {
protected:
    void TearDown() override {
        forgetPictures();
        engine::AutoreleasePool::getInstance().drain();
    }

    // The search paths must be set first, because loadPictureAtlases() takes no folders and works
    // from the paths in force. The result is the number of frames loaded: 1 for a folder with a
    // good atlas, 0 for an empty list, which also drops the atlases loaded before.
    static std::size_t useFolders(const std::vector<std::string>& folders) {
        engine::FileUtils::getInstance().setSearchPaths(folders);
        return SpriteFrameCache::getInstance().loadPictureAtlases();
    }

    std::vector<engine::NullRenderer::Submission> draw(engine::Node& node) {
        return drawOnce(renderer_, node);
    }

    engine::NullRenderer renderer_;
};

TEST_F(PictureAtlas, AFrameDrawsExactlyWhatItsFileDraws) {
    const AtlasFolder folder;
    // Each case is a function rather than a ready sprite because it is run twice, once while the
    // name leads to the file and once while it leads to the page.
    struct Case {
        const char* name;
        std::function<Sprite*()> make;
    };
    const Case cases[] = {
        {"whole picture", [] { return Sprite::create("a.png"); }},
        {"crop", [] { return Sprite::create("a.png", Rect(2, 1, 5, 4)); }},
        {"repeat across", [] { return Sprite::create("a.png", Rect(3, 0, 30, 8)); }},
        {"repeat down", [] { return Sprite::create("a.png", Rect(0, 0, 12, 20)); }},
        {"flipped both ways",
         [] {
             Sprite* s = Sprite::create("a.png", Rect(1, 1, 9, 6));
             s->setFlippedX(true);
             s->setFlippedY(true);
             return s;
         }},
        {"picture set on an empty sprite",
         [] {
             Sprite* s = Sprite::create();
             EXPECT_TRUE(s->setTexture("a.png"));
             return s;
         }},
        {"copy of a crop",
         [] {
             Sprite* crop = Sprite::create("a.png", Rect(4, 2, 6, 5));
             return Sprite::createWithSpriteFrame(crop->getSpriteFrame().get());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The order matters here. Loading with no folders drops the previous case's atlas, and
        // setting the search path directly, without loading atlases, makes the name resolve to the
        // loose file. Only then does useFolders() load the atlas, so the same maker gives a sprite
        // drawn from the page.
        ASSERT_EQ(useFolders({}), 0u);
        engine::FileUtils::getInstance().setSearchPaths({folder.dir.path()});
        Sprite* loose = c.make();
        ASSERT_EQ(useFolders({folder.dir.path()}), 1u);
        Sprite* packed = c.make();
        ASSERT_TRUE(loose && packed);
        // The two texture widths prove that one sprite really uses the file and the other the
        // page. Without this check the comparison below could pass by comparing two sprites of the
        // same kind.
        ASSERT_EQ(loose->getTexture()->getPixelsWide(), AtlasFolder::kWidth);
        ASSERT_EQ(packed->getTexture()->getPixelsWide(), AtlasFolder::kPageWidth);
        // Size, crop and file name are given in terms of the picture, so being placed on a page
        // must not show in them.
        EXPECT_EQ(packed->getContentSize(), loose->getContentSize());
        EXPECT_EQ(packed->getTextureRect(), loose->getTextureRect());
        EXPECT_EQ(packed->getPictureFile(), folder.picturePath());
        EXPECT_EQ(loose->getPictureFile(), folder.picturePath());

        const auto looseQuads = draw(*loose);
        const auto packedQuads = draw(*packed);
        // The counts must agree before the loop, which indexes both lists by the length of the
        // loose one. Repeated crops give several quads, so a difference here means the repeats
        // were cut differently.
        ASSERT_EQ(packedQuads.size(), looseQuads.size());
        for (std::size_t q = 0; q < looseQuads.size(); ++q)
            for (std::size_t v = 0; v < 4; ++v) {
                const engine::Vertex& a = looseQuads[q].vertices[v];
                const engine::Vertex& b = packedQuads[q].vertices[v];
                EXPECT_FLOAT_EQ(b.x, a.x);
                EXPECT_FLOAT_EQ(b.y, a.y);
                // The same picture pixel, found at the frame's place on the page.
                EXPECT_NEAR(b.u * AtlasFolder::kPageWidth, AtlasFolder::kX + a.u * AtlasFolder::kWidth, 1e-4);
                EXPECT_NEAR(b.v * AtlasFolder::kPageHeight, AtlasFolder::kY + a.v * AtlasFolder::kHeight, 1e-4);
            }
    }
}

TEST_F(PictureAtlas, NamesResolveInSearchOrderAndBrokenAtlasesFallBackToTheFiles) {
    // Both folders hold an a.png, but only the first has an atlas, which is why loading the two
    // together gives one frame in either order.
    const AtlasFolder packed, plain("a.png", false);
    // With the plain folder first, its loose file wins over the frame, although the atlas of the
    // second folder is loaded as well. Swapping the folders below turns the result round.
    ASSERT_EQ(useFolders({plain.dir.path(), packed.dir.path()}), 1u);
    EXPECT_EQ(Sprite::create("a.png")->getTexture()->getPath(), plain.picturePath()) << "the first folder wins";
    ASSERT_EQ(useFolders({packed.dir.path(), plain.dir.path()}), 1u);
    EXPECT_EQ(Sprite::create("a.png")->getTexture()->getPixelsWide(), AtlasFolder::kPageWidth);
    EXPECT_EQ(useFolders({}), 0u) << "atlases of earlier search paths are dropped";

    // The expected frame count separates faults found while loading, which give 0, from a page
    // that passes loading with 1 frame and fails only when a sprite needs its pixels.
    struct Broken {
        const char* name;
        const char* list;  // null keeps the good list
        const char* page;  // null keeps the good page
        std::size_t frames;
    };
    // The length is passed explicitly because the data holds zero bytes, at which construction
    // from a plain C string would stop. The 24 bytes end inside the IHDR chunk, so there is no
    // image data to decode.
    const std::string pngHeader("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x28\0\0\0\x14", 24);
    const Broken cases[] = {
        {"frame outside the page", "a.png 30 15 12 8\n", nullptr, 0},
        {"malformed line", "a.png 1 2\n", nullptr, 0},
        {"empty list", "# nothing\n", nullptr, 0},
        {"page is no PNG", nullptr, "not a picture", 0},
        {"page does not decode", nullptr, "", 1},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        const AtlasFolder folder;
        if (c.list) folder.dir.write("atlas0.txt", c.list);
        // A null page leaves the good one in place, a page with text is written as it is, and a
        // page with no characters selects the header-only PNG.
        if (c.page) folder.dir.write("atlas0.png", *c.page ? std::string(c.page) : pngHeader);
        // Every case expects its own report, so warnings remembered from an earlier case must be
        // forgotten first.
        engine::forgetWarnings();
        // The capture covers both the loading and the creation of the sprite, since a page that
        // does not decode is noticed only at the second step.
        testing::internal::CaptureStderr();
        EXPECT_EQ(useFolders({folder.dir.path()}), c.frames);
        Sprite* sprite = Sprite::create("a.png");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("SPRITE: "), std::string::npos) << "a broken atlas is reported";
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getTexture()->getPath(), folder.picturePath());
        EXPECT_EQ(sprite->getContentSize(), engine::Size(AtlasFolder::kWidth, AtlasFolder::kHeight));
    }
}

TEST_F(PictureAtlas, ASpriteWithAShaderOfItsOwnDrawsThePictureFromItsFile) {
    // Such a shader may sample around a texel (a blur), which on a page reaches the neighbours.
    const AtlasFolder folder;
    ASSERT_EQ(useFolders({folder.dir.path()}), 1u);
    // The crop, the repeat and the flip are set before the shader, so the checks below show that
    // they survive the change from page to file.
    Sprite* sprite = Sprite::create("a.png", Rect(1, 2, 30, 5));
    sprite->setFlippedX(true);
    ASSERT_EQ(sprite->getTexture()->getPixelsWide(), AtlasFolder::kPageWidth);
    const engine::RefPtr<engine::ShaderProgram> program(engine::ShaderProgram::create(
        engine::shaders::kPositionTextureColorVertex, engine::shaders::kPositionTextureColorFragment));
    sprite->setShaderProgram(program.get());
    EXPECT_EQ(sprite->getTexture()->getPath(), folder.picturePath());
    EXPECT_EQ(sprite->getShaderProgram(), program.get());
    EXPECT_EQ(sprite->getTextureRect(), Rect(1, 2, 30, 5));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getQuadCount(), 3u) << "still repeated across";
}

TEST_F(PictureAtlas, TheScriptPlayerFindsAnAtlasSpriteByItsFile) {
    const AtlasFolder folder;
    ASSERT_EQ(useFolders({folder.dir.path()}), 1u);
    const engine::RefPtr<Sprite> sprite(Sprite::create("a.png"));
    ASSERT_EQ(sprite->getTexture()->getPixelsWide(), AtlasFolder::kPageWidth);
    // The sprite's texture is the page, yet it answers to the name of its picture and not to that
    // of the page.
    EXPECT_TRUE(engine::drawsPicture(*sprite, "a.png"));
    EXPECT_FALSE(engine::drawsPicture(*sprite, "atlas0.png"));
    sprite->setPosition(50, 40);
    const auto centres = engine::visibleCentres(
        *sprite, Rect(0, 0, 100, 100), [](const engine::Node& node) { return engine::drawsPicture(node, "a.png"); });
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(centres[0], engine::Vec2(50, 40));
}

TEST_F(PictureAtlas, APageNoSpriteShowsIsEvictedAndDecodedAgainWhenShown) {
    const AtlasFolder folder;
    ASSERT_EQ(useFolders({folder.dir.path()}), 1u);
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // The cache keys a page by its full path.
    const std::string page = folder.dir.path() + "atlas0.png";
    {
        const engine::RefPtr<Sprite> shown(Sprite::create("a.png"));
        // Draining takes away the pool's hold on the sprite, leaving `shown` as its owner.
        // Otherwise the sprite would outlive the block and keep its page in use.
        engine::AutoreleasePool::getInstance().drain();
        ASSERT_NE(cache.getTextureForKey(page), nullptr);
        EXPECT_EQ(cache.removeUnusedTextures(), 0u) << "a sprite still shows the page";
    }
    // The sprite went with the end of the block, so its page is now the one unused texture.
    EXPECT_EQ(cache.removeUnusedTextures(), 1u);
    EXPECT_EQ(cache.getTextureForKey(page), nullptr);
    const engine::RefPtr<Sprite> again(Sprite::create("a.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTexture(), cache.getTextureForKey(page));
    EXPECT_EQ(again->getContentSize(), engine::Size(AtlasFolder::kWidth, AtlasFolder::kHeight));
}

TEST_F(PictureAtlas, PreloadingAPictureDecodesWhatItIsDrawnFrom) {
    const AtlasFolder folder;
    // A text file that is no atlas list; the single frame counted below shows that it adds
    // nothing.
    folder.dir.write("other.txt", "not a picture");
    const AtlasFolder plain("b.png", false);
    ASSERT_EQ(useFolders({folder.dir.path(), plain.dir.path()}), 1u);
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    // Four names lead to two decodes: a.png is given twice and missing.png has nothing to read.
    SpriteFrameCache::getInstance().preloadPictures({"a.png", "b.png", "missing.png", "a.png"});
    // Adopting too early would miss pictures still being decoded, so the test waits until none is
    // pending. The limit passed next, ~std::size_t{0}, is the largest size_t and so holds nothing
    // back.
    while (textures.pendingPreloads() > 0)
        std::this_thread::yield();
    // The piece's page and the plain file, once each; never the piece's own file.
    EXPECT_EQ(textures.adoptPreloaded(~std::size_t{0}), 2u);
    EXPECT_NE(textures.getTextureForKey(folder.dir.path() + "atlas0.png"), nullptr);
    EXPECT_NE(textures.getTextureForKey(plain.picturePath()), nullptr);
    EXPECT_EQ(textures.getTextureForKey(folder.picturePath()), nullptr);
    // A page already decoded for a sprite is not decoded again.
    const engine::RefPtr<Sprite> sprite(Sprite::create("a.png"));
    SpriteFrameCache::getInstance().preloadPictures({"a.png"});
    EXPECT_EQ(textures.pendingPreloads(), 0u);
}

}  // namespace
