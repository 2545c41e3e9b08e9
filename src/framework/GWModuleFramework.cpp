// The shared registry and the search paths built from the modules' folders.
#include "framework/GWModuleFramework.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/GWSceneManager.h"
#include "framework/SplashScreen.h"
#include "framework/SplashScreenView.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"

#include <set>

// The static's initialiser runs once, on the first call; the name is set before init(), and later
// calls return the same pointer.
GWModuleFramework* GWModuleFramework::sharedFramework() {
    static GWModuleFramework* framework = [] {
        auto* created = new GWModuleFramework();
        created->setName(MODULE_NAME);
        created->init();
        return created;
    }();
    return framework;
}

bool GWModuleFramework::init() {
    gameModule = nullptr;
    return true;
}

std::string GWModuleFramework::getResourcePath(const std::string& name) const { return "FrameworkResources/" + name; }

// The order matters: resourcePathsFor() reads both gameModule and the module list, so both are set
// before the paths are built, and the splash scene is created last so that its pictures are looked
// up through the new paths.
void GWModuleFramework::startGame(GWModuleGame* game, bool showSplash) {
    gameModule = game;
    addModule(game);
    initializeResourcePaths();
    if (showSplash) GWSceneManager::sharedSceneManager()->runScene(SplashScreenScene::create());
}

std::vector<std::string> GWModuleFramework::resourcePathsFor(int resourceSize) const {
    const std::string size = GWHelperFunctions::resourceFolderName(resourceSize);
    std::vector<std::string> paths;
    const auto addFolders = [&](const GWModule& module) {
        for (const std::string& folder : {size, std::string("sfx"), std::string("fonts")})
            paths.push_back(module.getResourcePath(folder));
    };
    if (gameModule != nullptr) addFolders(*gameModule);
    addFolders(*this);
    paths.insert(paths.end(), {size, "sfx", "fonts"});
    for (const GWModuleMiniGame* miniGame : getMiniGames())
        addFolders(*miniGame);
    for (const GWModule* module : getModules())
        addFolders(*module);
    // A language's lettered pictures replace the shared ones of the same name: its picture folders first.
    const std::string language = GetLocalizationPictureFolder();
    if (language.empty() || size.empty()) return paths;
    std::vector<std::string> lettered;
    for (const std::string& path : paths)
        if (path.size() >= size.size() && path.compare(path.size() - size.size(), size.size(), size) == 0)
            lettered.push_back(language + path);
    paths.insert(paths.begin(), lettered.begin(), lettered.end());
    return paths;
}

void GWModuleFramework::initializeResourcePaths() {
    const int size = GWHelperFunctions::getResourceSizeForScreen();
    engine::FileUtils::getInstance().setSearchPaths(resourcePathsFor(size));
    // The cached list belongs to the old search paths; emptying it makes the next preload list the
    // new folders.
    screenPictures.clear();
    // The folders' small pictures share atlas pages, so pictures drawn together share a texture.
    engine::SpriteFrameCache::getInstance().loadPictureAtlases();
}

void GWModuleFramework::preloadScreenPictures() const {
    // An empty list stands for "not listed yet", so when the folders hold no pictures the listing
    // is repeated on each call.
    if (screenPictures.empty()) screenPictures = listScreenPictures();
    engine::SpriteFrameCache::getInstance().preloadPictures(screenPictures);
}

std::vector<std::string> GWModuleFramework::listScreenPictures() const {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> pictures;
    // A name in an earlier folder hides the same name further on, as in every look-up; atlas pages are
    // read by their full path, each folder its own.
    std::set<std::string> names;
    for (const std::string& folder : files.getSearchPaths())
        for (const std::string& path : files.filesInAssetFolder(folder)) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
            const bool page = name.rfind(engine::SpriteFrameCache::ATLAS_PREFIX, 0) == 0;
            if (name == SplashScreenView::SPLASH || name == SplashScreenView::SPLASH_LOGO) continue;
            if (page || names.insert(name).second) pictures.push_back(path);
        }
    return pictures;
}
