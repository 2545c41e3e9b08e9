// A picture drawn from its atlas page looks like the picture drawn from its own file: the
// same pixels on real GL when scaled, rotated, flipped and repeated, with nothing of the
// page's neighbouring pictures bleeding in.
#include "OffscreenFixture.h"

#include "engine/files/FileUtils.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/AtlasFolder.h"

#include <filesystem>
#include <functional>

namespace {

using engine::Sprite;

// Each sprite is drawn alone at the centre of a black frame, once from the picture file and once
// from the atlas page, and the two frames are read back in the same pixel order so they can be
// compared index by index.
class AtlasPixels : public OffscreenFixture {
protected:
    void TearDown() override {
        forgetPictures();
        OffscreenFixture::TearDown();
    }

    // Every pixel of the frame drawn with one sprite from `make`, from the file or the page.
    std::vector<engine::Color4B> frameOf(const std::function<Sprite*()>& make, bool fromPage) {
        // EXPECT_NE does not leave the function, so a null sprite returns an empty frame. If both
        // runs fail this way, the sizes still match, but the test's count of drawn pixels stays 0
        // and fails there.
        Sprite* sprite = spriteFrom(make, fromPage);
        EXPECT_NE(sprite, nullptr);
        if (!sprite) return {};
        // The texture width shows which route was taken: a sprite from the page shares the page's
        // wide texture. Without this check, a page that went unused would compare the file with
        // itself and pass.
        EXPECT_EQ(sprite->getTexture()->getPixelsWide(), fromPage ? AtlasFolder::kPageWidth : AtlasFolder::kWidth);
        return framePixels(sprite);
    }

    Sprite* spriteFrom(const std::function<Sprite*()>& make, bool fromPage) {
        engine::FileUtils::getInstance().setSearchPaths({folder_.dir.path()});
        if (fromPage)
            EXPECT_EQ(engine::SpriteFrameCache::getInstance().loadPictureAtlases(), 1u);
        else
            engine::SpriteFrameCache::getInstance().removeAllPictureAtlases();
        // Resets the Stage and replaces scene_ with an empty scene, so the sprite of the previous
        // run is not in this frame. It has to come before framePixels, which adds the sprite to
        // scene_.
        useDesignSize(kSize);
        return make();
    }

    std::vector<engine::Color4B> framePixels(Sprite* sprite) {
        sprite->setPosition(32, 32);
        scene_->addChild(sprite);
        drawFrame();
        // Rows go from the bottom up, so pixel (x, y) lands at index y * 64 + x of 4096 entries.
        std::vector<engine::Color4B> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                pixels.push_back(pixel(x, y));
        return pixels;
    }

    AtlasFolder folder_;
};

TEST_F(AtlasPixels, APictureFromItsPageLooksLikeItsFile) {
    struct Case {
        const char* name;
        std::function<Sprite*()> make;
    };
    const Case cases[] = {
        {"scaled up, filtered",
         [] {
             Sprite* s = Sprite::create("a.png");
             s->setScale(4.5f);
             return s;
         }},
        {"scaled down",
         [] {
             Sprite* s = Sprite::create("a.png");
             s->setScale(0.6f);
             return s;
         }},
        {"rotated and flipped",
         [] {
             Sprite* s = Sprite::create("a.png");
             s->setScale(3.3f);
             s->setRotation(30);
             s->setFlippedX(true);
             s->setFlippedY(true);
             return s;
         }},
        {"repeated across, cropped",
         [] {
             // At scale 2.1 the 29 x 6 rectangle covers about 61 x 13 pixels, so it still fits the
             // 64-pixel frame.
             Sprite* s = Sprite::create("a.png", engine::Rect(2, 1, 29, 6));
             s->setScale(2.1f);
             return s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<engine::Color4B> file = frameOf(c.make, false);
        const std::vector<engine::Color4B> page = frameOf(c.make, true);
        ASSERT_EQ(file.size(), page.size());
        int differing = 0, magenta = 0, drawn = 0;
        for (std::size_t i = 0; i < file.size(); ++i) {
            drawn += !near(file[i], kBlack, 0);
            // Filtering may round differently at page coordinates, so each channel may be off by
            // up to 2.
            differing += !near(file[i], page[i], 2);
            // Counts strongly magenta pixels in the page's frame only: (255, 0, 255) counts, while
            // white fails on green.
            magenta += page[i].r > 200 && page[i].g < 40 && page[i].b > 200;
        }
        // Two black frames would agree perfectly, so the comparison only means something once
        // enough pixels are lit.
        EXPECT_GT(drawn, 20) << "the picture is on screen";
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(magenta, 0);
    }
}

TEST_F(AtlasPixels, APictureOnlyItsPageHoldsDrawsThroughAShaderAsItsFileWould) {
    // The shader wants the whole picture: without a file it is cut from the page, the same pixels.
    const engine::RefPtr<engine::ShaderProgram> program(engine::ShaderProgram::create(
        engine::shaders::kPositionTextureColorVertex, engine::shaders::kPositionTextureColorFragment));
    const auto make = [&program] {
        Sprite* s = Sprite::create("a.png");
        // A missing picture passes through as null, so the ASSERT below reports it before the
        // setters can dereference it.
        if (!s) return s;
        s->setScale(4.5f);
        s->setShaderProgram(program.get());
        return s;
    };
    const std::vector<engine::Color4B> file = framePixels(spriteFrom(make, false));
    // The file goes only after its own frame has been read; from here on the page is the sole
    // source of the picture.
    std::filesystem::remove(folder_.picturePath());
    Sprite* cut = spriteFrom(make, true);
    ASSERT_NE(cut, nullptr);
    // The opposite of frameOf's check: here the texture must have the picture's own width, which
    // shows the sprite is not using the whole page.
    ASSERT_EQ(cut->getTexture()->getPixelsWide(), AtlasFolder::kWidth);
    const std::vector<engine::Color4B> page = framePixels(cut);
    ASSERT_EQ(file.size(), page.size());
    int differing = 0, drawn = 0;
    for (std::size_t i = 0; i < file.size(); ++i) {
        drawn += !near(file[i], kBlack, 0);
        // Tolerance 0, unlike the test above: a cut copy has to give exactly the same pixels.
        differing += !near(file[i], page[i], 0);
    }
    EXPECT_GT(drawn, 20) << "the picture is on screen";
    EXPECT_EQ(differing, 0);
}

}  // namespace
