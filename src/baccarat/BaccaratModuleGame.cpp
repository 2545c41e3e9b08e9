/*
 * Supplies the framework with the baccarat table: creation registers the side modules, while the
 * table scene and rules popup are built only on request.
 */
#include "baccarat/BaccaratModuleGame.h"

#include "baccarat/BaccaratRulesPopup.h"
#include "baccarat/GameplayScene.h"

#include "cards/ModuleCards.h"
#include "framework/GWModuleFramework.h"
#include "minigames/scratch/ModuleScratchCard.h"
#include "minigames/wheel/ModuleSpinTheWheel.h"
#include "shell/FooterBar.h"

namespace Baccarat {

BaccaratModuleGame* BaccaratModuleGame::create() { return createModule<BaccaratModuleGame>(); }

bool BaccaratModuleGame::init() {
    // Captures nothing, so it stays callable however long it is kept.
    rulesPopupCreateFn = []() -> engine::Node* { return BaccaratRulesPopup::create(); };
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    framework->addMiniGame(ModuleSpinTheWheel::create());
    framework->addMiniGame(ModuleScratchCard::create());
    // Names the two mini-games registered above, wheel first; replacing one means changing both
    // places.
    FooterBar::setMiniGameNames(ModuleSpinTheWheel::MODULE_NAME, ModuleScratchCard::MODULE_NAME);
    framework->addModule(ModuleCards::create());
    return true;
}

GWScene* BaccaratModuleGame::initialGameScene() { return GameplayScene::create(); }

}  // namespace Baccarat
