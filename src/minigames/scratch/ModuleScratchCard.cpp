/*
 * Sets the module's name before the base init runs, and turns a resource name into a path inside
 * the card's own folder.
 */
#include "minigames/scratch/ModuleScratchCard.h"

#include "minigames/scratch/ScratchCardScene.h"

ModuleScratchCard* ModuleScratchCard::create() { return createModule<ModuleScratchCard>(); }

bool ModuleScratchCard::init() {
    setName(MODULE_NAME);
    return GWModuleMiniGame::init();
}

std::string ModuleScratchCard::getResourcePath(const std::string& name) const { return "ScratchCardResources/" + name; }

GWScene* ModuleScratchCard::createScene() { return ScratchCardScene::create(); }
