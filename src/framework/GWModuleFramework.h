// The process-wide registry of modules (one game, mini-games, plain modules)
// and the engine search paths built from their resource folders. It does not
// own its modules: they live until the process ends.
#pragma once

#include <string>
#include <vector>

#include "framework/GWModule.h"
#include "framework/GWModuleGame.h"
#include "framework/GWModuleList.h"
#include "framework/GWModuleMiniGame.h"

class GWModuleFramework : public GWModule {
public:
    static constexpr const char* MODULE_NAME = "Framework";

    // The single framework, created, named and initialised on first use.
    static GWModuleFramework* sharedFramework();

    bool init() override;
    std::string getResourcePath(const std::string& name) const override;

    // Sets the game module, appends it to the modules, builds the search paths
    // and, when asked, hands a new splash screen to the scene manager.
    void startGame(GWModuleGame* game, bool showSplash);
    GWModuleGame* getGameModule() const { return gameModule; }

    // Replaces the engine's search paths with resourcePathsFor() of the
    // screen's resource size (which also fixes the design resolution).
    void initializeResourcePaths();
    // The search paths for a resource size class (0 Small .. 3 XLarge; any
    // other value gives bare prefixes): game, framework, bare, mini-games, modules.
    std::vector<std::string> resourcePathsFor(int resourceSize) const;
    // Starts decoding, on worker threads, every picture in the folders of the search paths (the active
    // size class), so the screens the splash leads to are built from pictures already in memory.
    void preloadScreenPictures() const;

    int numberOfMiniGames() const { return miniGames.size(); }
    const std::vector<GWModuleMiniGame*>& getMiniGames() const { return miniGames.entries(); }
    GWModuleMiniGame* getMiniGame(int index) const { return miniGames.get(index); }
    GWModuleMiniGame* getMiniGame(const char* name) const { return miniGames.find(name); }
    GWModuleMiniGame* getMiniGame(const std::string& name) const { return miniGames.find(name.c_str()); }
    bool hasMiniGame(const char* name) const { return miniGames.indexOf(name) >= 0; }
    bool hasMiniGame(const std::string& name) const { return hasMiniGame(name.c_str()); }
    bool hasMiniGame(const GWModuleMiniGame& module) const { return hasMiniGame(module.getName()); }
    int indexOfMiniGame(const char* name) const { return miniGames.indexOf(name); }
    int indexOfMiniGame(const std::string& name) const { return miniGames.indexOf(name.c_str()); }
    int indexOfMiniGame(const GWModuleMiniGame& module) const { return indexOfMiniGame(module.getName()); }
    bool addMiniGame(GWModuleMiniGame* module) { return miniGames.add(module); }
    bool removeMiniGame(int index) { return miniGames.removeAt(index); }
    bool removeMiniGame(const char* name) { return miniGames.remove(name); }
    bool removeMiniGame(const std::string& name) { return miniGames.remove(name.c_str()); }
    bool removeMiniGame(const GWModuleMiniGame& module) { return removeMiniGame(module.getName()); }
    void clearMiniGames() { miniGames.clear(); }

    int numberOfModules() const { return modules.size(); }
    const std::vector<GWModule*>& getModules() const { return modules.entries(); }
    GWModule* getModule(int index) const { return modules.get(index); }
    GWModule* getModule(const char* name) const { return modules.find(name); }
    GWModule* getModule(const std::string& name) const { return modules.find(name.c_str()); }
    bool hasModule(const char* name) const { return modules.indexOf(name) >= 0; }
    bool hasModule(const std::string& name) const { return hasModule(name.c_str()); }
    bool hasModule(const GWModule& module) const { return hasModule(module.getName()); }
    int indexOfModule(const char* name) const { return modules.indexOf(name); }
    int indexOfModule(const std::string& name) const { return modules.indexOf(name.c_str()); }
    int indexOfModule(const GWModule& module) const { return indexOfModule(module.getName()); }
    bool addModule(GWModule* module) { return modules.add(module); }
    bool removeModule(int index) { return modules.removeAt(index); }
    bool removeModule(const char* name) { return modules.remove(name); }
    bool removeModule(const std::string& name) { return modules.remove(name.c_str()); }
    bool removeModule(const GWModule& module) { return removeModule(module.getName()); }
    void clearModules() { modules.clear(); }

private:
    // Every picture file of the search paths' folders but the splash's own, a name in an earlier folder
    // hiding the same name further on; atlas pages by their full paths.
    std::vector<std::string> listScreenPictures() const;

    GWModuleGame* gameModule = nullptr;
    GWModuleList<GWModuleMiniGame> miniGames;
    GWModuleList<GWModule> modules;
    // The pictures of the search paths' folders, listed on the first preload after the paths were
    // set (packaged files do not change while the game runs).
    mutable std::vector<std::string> screenPictures;
};
