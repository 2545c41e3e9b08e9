/*
 * Installs a minimal game module in the shared module framework and builds scenes over the game's
 * background picture. Each scene request runs the set-up first, and the set-up returns at once
 * when the framework already holds a game module, whichever module that is.
 */
#include "GameAssets.h"

#include "cards/ModuleCards.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"

#include <algorithm>
#include <string>

namespace gallery {

namespace {

// Names the game's folders; the gallery builds its screens itself.
class GalleryGame : public GWModuleGame {
public:
    bool init() override { return true; }
    std::string getResourcePath(const std::string& name) const override { return "GameResources/" + name; }
    GWScene* initialGameScene() override { return nullptr; }
    bool showAnteOnMainScreen() const override { return false; }
};

}  // namespace

void useGameAssets() {
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    if (framework->getGameModule() != nullptr) return;
    // The cards module goes in before the game starts, and the check keeps it from being added a
    // second time.
    if (!framework->hasModule(ModuleCards::MODULE_NAME)) framework->addModule(ModuleCards::create());
    framework->startGame(createModule<GalleryGame>(), false);
}

engine::Scene* makeGameScene() {
    useGameAssets();
    engine::Scene* scene = engine::Scene::create();
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("background.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        // The larger ratio wins so no edge stays bare: a 1000 x 500 picture in a 1200 x 800 window
        // gets 1.6, not 1.2.
        background->setScale(
            std::max(win.width / background->getContentSize().width, win.height / background->getContentSize().height));
        scene->addChild(background);
    }
    return scene;
}

}  // namespace gallery
