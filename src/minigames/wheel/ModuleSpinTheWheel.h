// The lucky wheel as a mini-game module: its resource folder and a fresh wheel scene on request.
// The game module registers it; the footer bar and header bar find it by MODULE_NAME.
#pragma once

#include "framework/GWModuleMiniGame.h"

class ModuleSpinTheWheel : public GWModuleMiniGame {
public:
    static constexpr const char* MODULE_NAME = "Lucky Wheel";

    static ModuleSpinTheWheel* create();
    bool init() override;
    std::string getResourcePath(const std::string& name) const override;
    // A wheel with the default prize table, or null when it cannot be built.
    GWScene* createScene() override;
};
