/*
 * Checks the list of resource folders the framework builds from its registered modules, how
 * startGame() installs that list for the current surface, and which pictures are preloaded from
 * it. The order of the folders is the point, since a file in an earlier folder hides one of the
 * same name in a later one. The tests change process-wide singletons, so the fixture resets the
 * file and stage ones, and a test that changes the language, atlases or textures puts them back
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestModules.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "support/TempDir.h"

#include <thread>

namespace {

class ResourcePaths : public ::testing::Test {
protected:
    // Registered as the game registers them: mini-games and cards in init,
    // the game itself appended by startGame.
    void SetUp() override {
        // The order of these calls is the order of the folders in the expected lists. The
        // framework gets plain addresses, so the modules are members that live as long as the
        // test.
        framework.addMiniGame(&wheel);
        framework.addMiniGame(&scratch);
        framework.addModule(&cards);
    }
    void TearDown() override {
        engine::FileUtils::getInstance().reset();
        engine::Stage::getInstance().reset();
    }

    GWModuleFramework framework;
    TestGame game;
    TestMiniGame wheel{"Lucky Wheel", "SpinTheWheelResources/"};
    TestMiniGame scratch{"Lucky Scratch", "ScratchCardResources/"};
    TestModule cards{"Cards", "CardResources/"};
};

// Seven prefixes with three folders each make 21 entries: the size folder, then sfx and fonts. The
// game stands first so that its files win, and again last because startGame() appends it to the
// modules.
TEST_F(ResourcePaths, GameFirstAndLastThenFrameworkBareMiniGamesAndModules) {
    framework.startGame(&game, false);
    const std::vector<std::string> expected = {
        "GameResources/Medium",
        "GameResources/sfx",
        "GameResources/fonts",
        "FrameworkResources/Medium",
        "FrameworkResources/sfx",
        "FrameworkResources/fonts",
        "Medium",
        "sfx",
        "fonts",
        "SpinTheWheelResources/Medium",
        "SpinTheWheelResources/sfx",
        "SpinTheWheelResources/fonts",
        "ScratchCardResources/Medium",
        "ScratchCardResources/sfx",
        "ScratchCardResources/fonts",
        "CardResources/Medium",
        "CardResources/sfx",
        "CardResources/fonts",
        "GameResources/Medium",
        "GameResources/sfx",
        "GameResources/fonts",
    };
    EXPECT_EQ(framework.resourcePathsFor(1), expected);
}

// In Chinese the lettered pictures' folders come first, in the same order; the rest is as in English.
TEST_F(ResourcePaths, ALanguagesPictureFoldersComeFirst) {
    framework.startGame(&game, false);
    const std::vector<std::string> english = framework.resourcePathsFor(1);
    // The language is global. It is set back before the first assertion, so a failure cannot leave
    // the following tests in Chinese.
    SetLocalizationLanguage(std::string("zh-Hans"));
    const std::vector<std::string> chinese = framework.resourcePathsFor(1);
    SetLocalizationLanguage(std::string("en"));
    const std::vector<std::string> lettered = {
        "zh-Hans/GameResources/Medium",         "zh-Hans/FrameworkResources/Medium",   "zh-Hans/Medium",
        "zh-Hans/SpinTheWheelResources/Medium", "zh-Hans/ScratchCardResources/Medium", "zh-Hans/CardResources/Medium",
        "zh-Hans/GameResources/Medium",
    };
    // 7 lettered folders plus 21 plain ones make 28. Only the size folders gain a language
    // variant, not sfx or fonts. The assertion must stop the test on a mismatch, as the iterators
    // below step 7 entries into the list.
    ASSERT_EQ(chinese.size(), lettered.size() + english.size());
    EXPECT_EQ(std::vector<std::string>(chinese.begin(), chinese.begin() + 7), lettered);
    EXPECT_EQ(std::vector<std::string>(chinese.begin() + 7, chinese.end()), english);
}

TEST_F(ResourcePaths, AnUnknownSizeGivesBarePrefixes) {
    const std::vector<std::string> paths = framework.resourcePathsFor(9);
    // Five prefixes with three entries each: framework, bare, wheel, scratch and cards. The size
    // entries are therefore at 0, 3 and 6, and with no folder for size 9 only their prefix is
    // left.
    ASSERT_EQ(paths.size(), 15u);  // no game module yet
    EXPECT_EQ(paths[0], "FrameworkResources/");
    EXPECT_EQ(paths[3], "");
    EXPECT_EQ(paths[6], "SpinTheWheelResources/");
}

TEST_F(ResourcePaths, StartGameInstallsThePathsAndShowsTheSplashOnlyWhenAsked) {
    // A 1024 x 768 surface is class Large: exactly its folders are installed.
    engine::NullRenderer renderer;
    engine::Stage::getInstance().setRenderer(&renderer);
    // The size has to be set before startGame(), which picks the resource class from it.
    engine::Stage::getInstance().setFrameSize(1024, 768);
    framework.startGame(&game, false);
    EXPECT_EQ(framework.getGameModule(), &game);
    EXPECT_EQ(framework.getModule(1), &game);
    EXPECT_EQ(GWSceneManager::sharedSceneManager()->currentScene(), nullptr);
    // A reference to the live list, so it is checked before the second start below can install the
    // paths again.
    const std::vector<std::string>& installed = engine::FileUtils::getInstance().getSearchPaths();
    EXPECT_EQ(installed, framework.resourcePathsFor(GWHelperFunctions::RESOURCE_SIZE_LARGE));
    EXPECT_EQ(installed.front(), "GameResources/Large");
    EXPECT_EQ(installed.back(), "GameResources/fonts");

    framework.startGame(&game, true);
    const GWScene* shown = GWSceneManager::sharedSceneManager()->currentScene();
    ASSERT_NE(shown, nullptr);
    EXPECT_STREQ(shown->getSceneName(), "Splash Screen");
}

TEST_F(ResourcePaths, PreloadingTakesWhatALookUpFindsAndEveryFoldersAtlasPagesButTheSplashArt) {
    TempDir assets;
    // 8 x 8 pixels of four bytes each, all set to 200.
    const std::vector<std::uint8_t> pixels(8 * 8 * 4, 200);
    for (const char* file : {"A/atlas0.png", "A/piece.png", "A/shared.png", "B/atlas0.png", "B/shared.png",
                             "B/only-b.png", "B/DMCsplash.png"}) {
        assets.write(file, "");
        ASSERT_TRUE(engine::writePng(assets.path() + file, pixels.data(), 8, 8, engine::RowOrder::TopFirst));
    }
    // Names a piece that also exists as a loose file, which makes A/piece.png the one that must
    // not be loaded.
    assets.write("A/atlas0.txt", "piece.png 0 0 4 4\n");
    assets.write("B/atlas0.txt", "only-b-piece.png 4 4 4 4\n");
    assets.write("B/notes.txt", "not a picture");
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(assets.path());
    files.setSearchPaths({"A", "B"});
    // The atlases must be known before preloading starts, or piece.png would not be recognised as
    // part of a page.
    engine::SpriteFrameCache::getInstance().loadPictureAtlases();

    framework.preloadScreenPictures();
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    // Loading goes on in the background, so adopting earlier could yield fewer than four textures.
    while (textures.pendingPreloads() > 0)
        std::this_thread::yield();
    // The largest size_t serves as the limit, so all finished pictures are adopted in one call.
    EXPECT_EQ(textures.adoptPreloaded(~std::size_t{0}), 4u);
    for (const char* file : {"A/atlas0.png", "B/atlas0.png", "A/shared.png", "B/only-b.png"})
        EXPECT_NE(textures.getTextureForKey(assets.path() + file), nullptr) << file;
    // Drawn from its page; hidden by A's file of the same name; shown by the splash alone, once.
    for (const char* file : {"A/piece.png", "B/shared.png", "B/DMCsplash.png"})
        EXPECT_EQ(textures.getTextureForKey(assets.path() + file), nullptr) << file;

    // TearDown() does not reset these two caches, so they are emptied here to keep the pictures
    // out of later tests.
    engine::SpriteFrameCache::getInstance().removeAllPictureAtlases();
    textures.removeAllTextures();
}

}  // namespace
