// The lucky scratch card as a mini-game module: its resource folder and a fresh card scene on
// request. The game module registers it after the lucky wheel; the footer bar finds it by
// MODULE_NAME.
#pragma once

#include "framework/GWModuleMiniGame.h"

class ModuleScratchCard : public GWModuleMiniGame {
public:
    static constexpr const char* MODULE_NAME = "Lucky Scratch";

    static ModuleScratchCard* create();
    bool init() override;
    std::string getResourcePath(const std::string& name) const override;
    // A new card scene, or null when it cannot be built.
    GWScene* createScene() override;
};
