// The base of a mini-game module: a module that builds its own scene.
// It does not register itself; the game module adds it to the framework.
#pragma once

#include "framework/GWModule.h"

class GWScene;

class GWModuleMiniGame : public GWModule {
public:
    bool init() override { return true; }
    // A new scene for the mini-game, or null when it cannot be built.
    virtual GWScene* createScene() = 0;
};
