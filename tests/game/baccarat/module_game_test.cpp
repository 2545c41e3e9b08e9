// The Baccarat game module as the framework sees it after create(): its folder, the menu flag, the
// mini-games in order, the rules popup, and the cards module registered before the game itself.
#include "baccarat/BaccaratModuleGame.h"
#include "framework/GWModuleFramework.h"

#include <gtest/gtest.h>

namespace {

TEST(BaccaratModuleGame, CreateRegistersTheMiniGamesAndTheCardsModuleAndTheFrameworkAppendsTheGameAfterThem) {
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    Baccarat::BaccaratModuleGame* game = Baccarat::BaccaratModuleGame::create();
    ASSERT_NE(game, nullptr);
    ASSERT_NE(framework->getModule("Cards"), nullptr);
    EXPECT_EQ(framework->indexOfModule("Cards"), 0);
    EXPECT_EQ(framework->indexOfMiniGame("Lucky Wheel"), 0);
    EXPECT_EQ(framework->indexOfMiniGame("Lucky Scratch"), 1);
    EXPECT_NE(game->getRulesPopupCreateFn(), nullptr);

    framework->startGame(game, false);
    EXPECT_EQ(framework->getGameModule(), game);
    EXPECT_EQ(framework->getModule(1), game);
    EXPECT_EQ(game->getName(), "Game");
}

TEST(BaccaratModuleGame, LooksForItsAssetsInGameResourcesAndKeepsTheAnteOffTheMenu) {
    Baccarat::BaccaratModuleGame* game = Baccarat::BaccaratModuleGame::create();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->getResourcePath(""), "GameResources/");
    EXPECT_EQ(game->getResourcePath("Medium"), "GameResources/Medium");
    EXPECT_FALSE(game->showAnteOnMainScreen());
}

}  // namespace
