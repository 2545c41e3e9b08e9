// Fixture for the shell's screens: a clean stage with a running GWScene, the game's asset folders in the
// search paths, a fresh player record saved into a temporary folder, and a platform bridge that records
// every call.
#pragma once

#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "platform/PlatformBridge.h"
#include "shell/FooterBar.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "support/RecordingBridge.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"
#include "widgets/GWButton.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// A game module that only names its asset folder; it builds no table.
class ShellTestGame : public GWModuleGame {
public:
    bool init() override { return true; }
    std::string getResourcePath(const std::string& name) const override { return "GameResources/" + name; }
    GWScene* initialGameScene() override { return nullptr; }
    bool showAnteOnMainScreen() const override { return false; }
    void setRulesPopupCreateFn(RulesPopupCreateFn factory) { rulesPopupCreateFn = factory; }
};

// A mini-game whose scene is a plain GWScene; it counts the scenes it built.
class CountingMiniGame : public GWModuleMiniGame {
public:
    explicit CountingMiniGame(const std::string& name) { setName(name); }
    std::string getResourcePath(const std::string& name) const override { return name; }
    GWScene* createScene() override {
        ++scenesBuilt;
        return GWScene::create();
    }
    int scenesBuilt = 0;
};

// The two mini-games registered with the framework for as long as this lives.
struct RegisteredMiniGames {
    CountingMiniGame wheel{"Lucky Wheel"};
    CountingMiniGame scratch{"Lucky Scratch"};
    RegisteredMiniGames() {
        GWModuleFramework::sharedFramework()->addMiniGame(&wheel);
        GWModuleFramework::sharedFramework()->addMiniGame(&scratch);
        FooterBar::setMiniGameNames(wheel.getName(), scratch.getName());
    }
    ~RegisteredMiniGames() {
        FooterBar::setMiniGameNames("", "");
        GWModuleFramework::sharedFramework()->removeMiniGame(wheel);
        GWModuleFramework::sharedFramework()->removeMiniGame(scratch);
    }
    RegisteredMiniGames(const RegisteredMiniGames&) = delete;
    RegisteredMiniGames& operator=(const RegisteredMiniGames&) = delete;
};

class ShellFixture : public StageFixture {
protected:
    static void SetUpTestSuite() {
        GWModuleFramework* framework = GWModuleFramework::sharedFramework();
        if (framework->getGameModule() == nullptr) {
            framework->addModule(ModuleCards::create());
            framework->startGame(createModule<ShellTestGame>(), false);
        }
    }

    void SetUp() override {
        StageFixture::SetUp();
        // A surface that draws nothing, so the screen's size class picks the art as on a device.
        stage().setRenderer(&renderer);
        ASSERT_FALSE(folder.path().empty());
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        GWModuleFramework::sharedFramework()->initializeResourcePaths();
        PlatformBridge::install(std::make_unique<RecordingBridge>(calls));
        *GWUserData::sharedUserData() = GWUserData();
        scene = GWScene::create();
        GWSceneManager::sharedSceneManager()->runScene(scene);
        frames(1);
        calls.clear();
    }

    void TearDown() override {
        StageFixture::TearDown();
        PlatformBridge::install(nullptr);
        engine::FileUtils::getInstance().setWritablePath("");
        *GWUserData::sharedUserData() = GWUserData();
    }

    // A touch pressed and released at a point of a node (by default its origin, which is a button's
    // picture centre), then a frame.
    void tap(const engine::Node* node, engine::Vec2 local = engine::Vec2(0, 0)) {
        const engine::Vec2 world = node->convertToWorldSpace(local);
        const engine::Size window = stage().getWinSize();
        const engine::Size frame = stage().getFrameSize();
        const float x = world.x * frame.width / window.width;
        const float y = (window.height - world.y) * frame.height / window.height;
        stage().touchBegan(0, x, y);
        stage().touchEnded(0, x, y);
        frames(1);
    }

    // The scene's children of type T, in the order they were added.
    template <class T> std::vector<T*> childrenOf(const engine::Node* parent) const {
        std::vector<T*> found;
        for (engine::Node* child : parent->getChildren()) {
            if (T* typed = dynamic_cast<T*>(child)) found.push_back(typed);
        }
        return found;
    }

    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    // A header bar at the top of the scene, as screens place it.
    HeaderBar* addHeaderBar() {
        HeaderBar* bar = HeaderBar::create();
        if (bar != nullptr) {
            bar->setPosition(0, stage().getWinSize().height);
            scene->addChild(bar);
            frames(1);
        }
        return bar;
    }

    // The first visible button in the scene whose label reads `text`, or null.
    GWButton* buttonLabelled(const std::string& text, const engine::Node* from = nullptr) const {
        const engine::Node* node = from != nullptr ? from : scene;
        for (engine::Node* child : node->getChildren()) {
            auto* button = dynamic_cast<GWButton*>(child);
            if (button != nullptr && engine::isVisibleInTree(*button)) {
                for (engine::Node* part : button->getChildren()) {
                    auto* label = dynamic_cast<engine::Label*>(part);
                    if (label != nullptr && label->getString() == text) return button;
                }
            }
            if (GWButton* found = buttonLabelled(text, child)) return found;
        }
        return nullptr;
    }

    static ShellTestGame* game() {
        return static_cast<ShellTestGame*>(GWModuleFramework::sharedFramework()->getGameModule());
    }
    static ModuleCards* cards() {
        return dynamic_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
    }

    engine::NullRenderer renderer;
    TempDir folder;
    std::vector<std::string> calls;
    GWScene* scene = nullptr;
};
