/*
 * Gives the mini-game framework the wheel's name, resource folder and scene; the name is set
 * before the base init, whose result is returned.
 */
#include "minigames/wheel/ModuleSpinTheWheel.h"

#include "minigames/wheel/SpinTheWheelScene.h"

ModuleSpinTheWheel* ModuleSpinTheWheel::create() { return createModule<ModuleSpinTheWheel>(); }

bool ModuleSpinTheWheel::init() {
    setName(MODULE_NAME);
    return GWModuleMiniGame::init();
}

std::string ModuleSpinTheWheel::getResourcePath(const std::string& name) const {
    return "SpinTheWheelResources/" + name;
}

GWScene* ModuleSpinTheWheel::createScene() { return SpinTheWheelScene::create(); }
