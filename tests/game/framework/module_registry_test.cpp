/*
 * Checks how modules are registered, found and removed, how they are created, and what a game
 * module offers by default. The registry tests share a fixture that gives each test its own
 * registry and modules, so entries never carry over between them. The registry stores plain
 * pointers to modules owned elsewhere, and names are trimmed and compared without regard to case.
 * The remaining tests look at the process-wide registry, at creation through init, and at the
 * fonts, sound groups and stakes of a game.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestModules.h"
#include "framework/GWModuleFramework.h"

namespace {

// A fresh registry per test; the shared one is left to the process.
class ModuleRegistry : public ::testing::Test {
protected:
    // Declared before the modules and so destroyed after them, with their pointers possibly still
    // listed. The registry's destructor therefore must not use or delete its entries.
    GWModuleFramework framework;
    TestMiniGame wheel{"Lucky Wheel", "SpinTheWheelResources/"};
    TestMiniGame scratch{"Lucky Scratch", "ScratchCardResources/"};
    TestModule cards{"Cards", "CardResources/"};
};

TEST_F(ModuleRegistry, LooksUpByNameIgnoringCase) {
    ASSERT_TRUE(framework.addMiniGame(&wheel));
    ASSERT_TRUE(framework.addMiniGame(&scratch));
    EXPECT_EQ(framework.getMiniGame("lucky wheel"), &wheel);
    EXPECT_EQ(framework.getMiniGame(std::string("LUCKY SCRATCH")), &scratch);
    // Indexes follow the order of adding: wheel is 0, scratch is 1.
    EXPECT_EQ(framework.indexOfMiniGame("Lucky Scratch"), 1);
    EXPECT_TRUE(framework.hasMiniGame(wheel));
    // The name asked for is trimmed just like a stored one, so stray blanks and tabs do not
    // matter.
    EXPECT_EQ(framework.getMiniGame(" lucky wheel\t"), &wheel);
    EXPECT_EQ(framework.getMiniGame(""), nullptr);
    // Trims to nothing, and an empty name matches no entry.
    EXPECT_EQ(framework.getMiniGame("  "), nullptr);
    EXPECT_EQ(framework.getMiniGame(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(framework.getMiniGame("Cards"), nullptr);
    EXPECT_EQ(framework.indexOfMiniGame("missing"), -1);
    // With two entries the valid indexes are 0 and 1; the values on either side give null instead
    // of reading outside the list.
    EXPECT_EQ(framework.getMiniGame(-1), nullptr);
    EXPECT_EQ(framework.getMiniGame(2), nullptr);
    EXPECT_EQ(framework.getMiniGame(0), &wheel);
}

TEST_F(ModuleRegistry, RefusesNullAndNamelessModules) {
    // setName trims the blanks and the tab, leaving an empty name, and that is what makes
    // addModule refuse it.
    TestModule blank{" \t ", "X/"};
    EXPECT_EQ(blank.getName(), "");
    EXPECT_FALSE(framework.addModule(&blank));
    EXPECT_FALSE(framework.addModule(nullptr));
    EXPECT_FALSE(framework.addMiniGame(nullptr));
    EXPECT_EQ(framework.numberOfModules(), 0);
    TestModule padded{"  Cards \n", "CardResources/"};
    EXPECT_EQ(padded.getName(), "Cards");
}

TEST_F(ModuleRegistry, DuplicatesAreListedAndRemovedOneAtATime) {
    ASSERT_TRUE(framework.addModule(&cards));
    // The same pointer is accepted twice and takes two places. Each removal, by name or by
    // reference, takes out one of them, so the count goes 2, 1, 0 and the third attempt returns
    // false.
    ASSERT_TRUE(framework.addModule(&cards));
    EXPECT_EQ(framework.numberOfModules(), 2);
    EXPECT_TRUE(framework.removeModule("cards"));
    EXPECT_EQ(framework.numberOfModules(), 1);
    EXPECT_TRUE(framework.hasModule("Cards"));
    EXPECT_TRUE(framework.removeModule(cards));
    EXPECT_FALSE(framework.removeModule("Cards"));
    // Index 0 is out of range once the list is empty.
    EXPECT_FALSE(framework.removeModule(0));
}

TEST_F(ModuleRegistry, RemovalAndClearingNeverDeleteModules) {
    framework.addMiniGame(&wheel);
    framework.addMiniGame(&scratch);
    EXPECT_TRUE(framework.removeMiniGame(0));
    // Removing entry 0 moves the later ones down, so scratch goes from index 1 to 0.
    EXPECT_EQ(framework.getMiniGame(0), &scratch);
    EXPECT_FALSE(framework.removeMiniGame(5));
    framework.clearMiniGames();
    EXPECT_EQ(framework.numberOfMiniGames(), 0);
    // The fixture still owns wheel, so it must be usable after both the removal and the clearing.
    EXPECT_EQ(wheel.getName(), "Lucky Wheel");
}

TEST(SharedFramework, IsCreatedOnceNamedAndEmpty) {
    GWModuleFramework* shared = GWModuleFramework::sharedFramework();
    EXPECT_EQ(shared, GWModuleFramework::sharedFramework());
    EXPECT_EQ(shared->getName(), "Framework");
    // The instance is shared by the whole process, so this holds only if tests run earlier leave
    // no game module set on it.
    EXPECT_EQ(shared->getGameModule(), nullptr);
    EXPECT_EQ(shared->getResourcePath("fonts"), "FrameworkResources/fonts");
}

TEST(ModuleCreation, AFailedInitGivesNull) {
    // The caller owns what createModule returns, hence the unique_ptr.
    const std::unique_ptr<TestGame> created(createModule<TestGame>());
    EXPECT_NE(created, nullptr);
    struct Failing : TestGame {
        // Runs before createModule calls init, which then returns false.
        Failing() { initResult = false; }
    };
    EXPECT_EQ(createModule<Failing>(), nullptr);
}

TEST(GameModule, DefaultsSoundGroupsAndStakes) {
    TestGame game;
    EXPECT_EQ(game.getName(), "Game");
    EXPECT_TRUE(game.areDealersUsed());
    EXPECT_EQ(game.getHeaderFont(), "fonts/Lobster-Regular.ttf");
    EXPECT_EQ(game.getDefaultFont(), "fonts/OpenSans-Semibold.ttf");
    EXPECT_EQ(game.getButtonFont(), "fonts/OpenSans-ExtraBold.ttf");
    EXPECT_EQ(game.getFontSizeMultiplier(), 1.0f);
    EXPECT_EQ(game.getRulesPopupCreateFn(), nullptr);

    AudioManager& audio = game.getAudioManager();
    // Fatal on a mismatch, because the lines below use the groups at indexes 0 to 2.
    ASSERT_EQ(audio.numberOfSoundGroups(), 3);
    const char* const handles[] = {"chipsHandle1.wav", "chipsHandle3.wav", "chipsHandle4.wav"};
    const SoundGroup* handle = audio.getSoundGroup(0);
    EXPECT_EQ(handle->getName(), "Chips Handle");
    ASSERT_EQ(handle->numberOfSounds(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_STREQ(handle->getSound(i), handles[i]);
    EXPECT_EQ(audio.getSoundGroup(1)->getName(), "Chips Stack");
    EXPECT_EQ(audio.getSoundGroup(1)->numberOfSounds(), 5);
    // The stack sounds are not numbered without gaps: the group holds five, and number 2 is not
    // among them.
    EXPECT_FALSE(audio.getSoundGroup(1)->hasSound("chipsStack2.wav"));
    EXPECT_EQ(audio.getSoundGroup(2)->getName(), "Error");
    EXPECT_STREQ(audio.getSoundGroup(2)->getSound(1), "Error41.wav");

    // The arguments are ante, lowest buy-in and highest buy-in, in that order. The call also asks
    // for the first scene once and has to cope with the null that TestGame returns.
    game.startGame(100, 500, 50000);
    EXPECT_EQ(game.getAnte(), 100);
    EXPECT_EQ(game.getMinBuyIn(), 500);
    EXPECT_EQ(game.getMaxBuyIn(), 50000);
    EXPECT_EQ(game.scenesBuilt, 1);
}

}  // namespace
