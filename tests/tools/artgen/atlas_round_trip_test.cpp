// Pages written by artgen, read by the engine: every picture of a real folder that went on a
// page comes back as a sprite of its own size, drawn from the page at its listed place; the
// others still draw from their files.
#include "core/AtlasPages.h"
#include "core/Catalogue.h"
#include "core/Render.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "support/AtlasFolder.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

namespace {

// Renders the GameResources pictures of one size class into a temporary folder, packs those that
// belong on a page, then points the engine at that folder and compares its sprites with the
// written frame list. The files must exist before the atlases load, and the atlases must load
// before sprites are made by name.
TEST(AtlasRoundTrip, TheEngineDrawsEachPackedPictureFromItsPlaceOnThePage) {
    const TempDir root;
    const artgen::SizeClass& size = artgen::kSizeClasses[0];
    const std::filesystem::path folder = std::filesystem::path(root.path()) / "GameResources" / size.folder;
    // The entries hold plain pointers into these surfaces, so the renderings have to stay alive
    // until the pages are composed.
    std::vector<artgen::Surface> renderings;
    std::vector<artgen::AtlasEntry> entries;
    std::vector<const artgen::Picture*> pictures;
    for (const artgen::Picture& picture : artgen::allPictures()) {
        if (picture.module != "GameResources") continue;
        renderings.push_back(artgen::renderPicture(picture, size));
        ASSERT_TRUE(artgen::writePng(renderings.back().get(), folder / picture.name));
        pictures.push_back(&picture);
        if (artgen::belongsOnAtlasPage(picture, size)) entries.push_back({picture.name, renderings.back().get()});
    }
    ASSERT_FALSE(entries.empty());
    // Strictly fewer, so the loop below meets at least one picture that must still come from its
    // own file.
    ASSERT_LT(entries.size(), pictures.size()) << "the full-screen art stays in its files";
    ASSERT_TRUE(artgen::writeAtlasPages(artgen::composeAtlasPages(entries), folder));

    engine::FileUtils::getInstance().setSearchPaths({folder.string()});
    auto& frames = engine::SpriteFrameCache::getInstance();
    EXPECT_EQ(frames.loadPictureAtlases(), entries.size());
    // Only the first page's list is read, and packed sprites are expected on page 0, so the test
    // holds only while everything packed fits on one page.
    std::istringstream list(readFile(folder / artgen::atlasFrameListName(0)));
    std::map<std::string, engine::Rect> listed;
    std::string name;
    float x = 0, y = 0, w = 0, h = 0;
    while (list >> name >> x >> y >> w >> h)
        listed[name] = engine::Rect(x, y, w, h);
    for (const artgen::Picture* picture : pictures) {
        SCOPED_TRACE(picture->name);
        engine::Sprite* sprite = engine::Sprite::create(picture->name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(),
                  engine::Size(static_cast<float>(artgen::scaledLength(picture->width, size)),
                               static_cast<float>(artgen::scaledLength(picture->height, size))));
        // The same rule that chose the entries decides which texture path to expect.
        const bool packed = artgen::belongsOnAtlasPage(*picture, size);
        EXPECT_EQ(sprite->getTexture()->getPath(),
                  (folder / (packed ? artgen::atlasPageName(0) : picture->name)).string());
        if (packed) {
            const engine::RefPtr<engine::SpriteFrame> frame = sprite->getSpriteFrame();
            // A packed picture missing from the list makes at() throw, which fails the test.
            EXPECT_EQ(frame->getRect(), listed.at(picture->name));
        }
    }
    forgetPictures();
    engine::AutoreleasePool::getInstance().drain();
}

}  // namespace
