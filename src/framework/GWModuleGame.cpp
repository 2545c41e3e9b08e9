// The game module's sound groups and the start of a table.
#include "framework/GWModuleGame.h"

#include "framework/GWSceneManager.h"

GWModuleGame::GWModuleGame() {
    setName(MODULE_NAME);
    // The chip files are numbered without a 2.
    audio.addSoundGroup("Chips Handle", {"chipsHandle1.wav", "chipsHandle3.wav", "chipsHandle4.wav"});
    audio.addSoundGroup(
        "Chips Stack", {"chipsStack1.wav", "chipsStack3.wav", "chipsStack4.wav", "chipsStack5.wav", "chipsStack6.wav"});
    audio.addSoundGroup("Error", {"Error40.wav", "Error41.wav"});
}

void GWModuleGame::startGame(std::int64_t newAnte, std::int64_t newMinBuyIn, std::int64_t newMaxBuyIn) {
    ante = newAnte;
    minBuyIn = newMinBuyIn;
    maxBuyIn = newMaxBuyIn;
    GWSceneManager::sharedSceneManager()->runScene(initialGameScene());
}
