/*
 * Prepares the gallery for game widgets: art and sound folders go onto the engine's shared search
 * paths, a sound manager is created if none exists, and a scene is built over the background
 * picture. The scene builder runs that set-up first, because the picture is looked up by bare file
 * name. The set-up runs again for each scene made.
 */
#include "GameArt.h"

#include "audio/AudioManager.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "platform/GWScreenSize.h"

#include <algorithm>
#include <vector>

namespace gallery {

void appendSearchPath(const std::string& folder) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // The folder must not be empty, since back() reads its last character. "GameResources/sfx"
    // gains a slash; a folder that ends in one is kept as it is.
    const std::string path = folder.back() == '/' ? folder : folder + "/";
    std::vector<std::string> paths = files.getSearchPaths();
    if (std::find(paths.begin(), paths.end(), path) == paths.end()) paths.push_back(path);
    files.setSearchPaths(paths);
}

void useGameArt() {
    const std::string size = GWHelperFunctions::resourceFolderName(GWHelperFunctions::RESOURCE_SIZE_LARGE);
    for (const char* module : {"GameResources/", "FrameworkResources/"}) {
        appendSearchPath(module + size);
        appendSearchPath(std::string(module) + "sfx");
    }
    // Win banners and buttons play through the shared manager; the game module owns one in the game.
    if (AudioManager::getInstance() == nullptr) static AudioManager galleryAudio;
}

engine::Scene* makeGameScene() {
    useGameArt();
    engine::Scene* scene = engine::Scene::create();
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("background.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        background->setScale(std::max(win.width / background->getContentSize().width,
                                      win.height / background->getContentSize().height));
        scene->addChild(background);
    }
    return scene;
}

}  // namespace gallery
