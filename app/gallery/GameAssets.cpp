#include "GameAssets.h"

#include "cards/ModuleCards.h"
#include "framework/GWModuleFramework.h"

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
    if (!framework->hasModule(ModuleCards::MODULE_NAME)) framework->addModule(ModuleCards::create());
    framework->startGame(createModule<GalleryGame>(), false);
}

}  // namespace gallery
