// Small concrete modules for the framework tests.
#pragma once

#include <string>

#include "framework/GWModuleFramework.h"

class TestModule : public GWModule {
public:
    // In the initialiser the inner prefix is the parameter; once moved from, it must not be used
    // in the body.
    TestModule(const std::string& name, std::string prefix) : prefix(std::move(prefix)) { setName(name); }
    bool init() override { return true; }
    std::string getResourcePath(const std::string& name) const override { return prefix + name; }

private:
    std::string prefix;
};

class TestMiniGame : public GWModuleMiniGame {
public:
    TestMiniGame(const std::string& name, std::string prefix) : prefix(std::move(prefix)) { setName(name); }
    std::string getResourcePath(const std::string& name) const override { return prefix + name; }
    // No scene is built, so callers in these tests get null.
    GWScene* createScene() override { return nullptr; }

private:
    std::string prefix;
};

class TestGame : public GWModuleGame {
public:
    // Returns a field so a derived type can make creation fail by clearing it in its constructor.
    bool init() override { return initResult; }
    std::string getResourcePath(const std::string& name) const override { return "GameResources/" + name; }
    GWScene* initialGameScene() override {
        // Counts the request even though null is returned, so a test can tell that the scene was
        // asked for.
        ++scenesBuilt;
        return nullptr;
    }
    bool showAnteOnMainScreen() const override { return false; }

    bool initResult = true;
    int scenesBuilt = 0;
};
