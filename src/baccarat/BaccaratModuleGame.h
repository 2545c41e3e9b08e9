// The game module of this program: where the game's assets live, the table scene, the rules popup the
// options popup opens, and the registration of the mini-games and the cards module. The fonts, dealers
// and font-size multiplier are the base's defaults. It does not build the main menu or the splash.
#pragma once

#include "framework/GWModuleGame.h"

namespace Baccarat {

class BaccaratModuleGame : public GWModuleGame {
public:
    // The module built and initialised; null (and destroyed) when init fails.
    static BaccaratModuleGame* create();

    // Sets the rules-popup factory, registers the mini-games (the wheel first, then the scratch card)
    // and then the cards module with the shared framework.
    bool init() override;
    std::string getResourcePath(const std::string& name) const override { return "GameResources/" + name; }
    // A new table scene every call, or null when it cannot be built.
    GWScene* initialGameScene() override;
    bool showAnteOnMainScreen() const override { return false; }
};

}  // namespace Baccarat
