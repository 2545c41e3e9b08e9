#include "baccarat/BaccaratModuleGame.h"

#include "cards/ModuleCards.h"
#include "framework/GWModuleFramework.h"
#include "minigames/wheel/ModuleSpinTheWheel.h"

namespace Baccarat {

BaccaratModuleGame* BaccaratModuleGame::create() { return createModule<BaccaratModuleGame>(); }

bool BaccaratModuleGame::init() {
    // The rules popup (Baccarat::BaccaratRulesPopup::create) is set here by the table's rules popup.
    rulesPopupCreateFn = nullptr;
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    // The lucky wheel first, then the lucky scratch card (ModuleScratchCard::create()) once it exists.
    framework->addMiniGame(ModuleSpinTheWheel::create());
    framework->addModule(ModuleCards::create());
    return true;
}

// The table scene (Baccarat::GameplayScene) is built here once it exists; until then no table opens.
GWScene* BaccaratModuleGame::initialGameScene() { return nullptr; }

}  // namespace Baccarat
