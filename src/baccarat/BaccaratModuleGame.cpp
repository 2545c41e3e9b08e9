#include "baccarat/BaccaratModuleGame.h"

#include "baccarat/BaccaratRulesPopup.h"
#include "baccarat/GameplayScene.h"

#include "cards/ModuleCards.h"
#include "framework/GWModuleFramework.h"

namespace Baccarat {

BaccaratModuleGame* BaccaratModuleGame::create() { return createModule<BaccaratModuleGame>(); }

bool BaccaratModuleGame::init() {
    rulesPopupCreateFn = []() -> engine::Node* { return BaccaratRulesPopup::create(); };
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    // The lucky wheel (ModuleSpinTheWheel::create()) and then the lucky scratch card
    // (ModuleScratchCard::create()) are added here with framework->addMiniGame once those modules exist.
    framework->addModule(ModuleCards::create());
    return true;
}

GWScene* BaccaratModuleGame::initialGameScene() { return GameplayScene::create(); }

}  // namespace Baccarat
