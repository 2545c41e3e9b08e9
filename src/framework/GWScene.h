// The base of every full screen: an engine scene that carries one content layer (GWLayer) and a
// screen name for analytics. Screens are changed only through GWSceneManager::runScene.
#pragma once

#include "engine/scene/Scene.h"

class GWLayer;

class GWScene : public engine::Scene {
public:
    static GWScene* create();
    ~GWScene() override;
    // Creates the content layer as the first child and sets the name to "".
    bool init() override;

    virtual GWLayer* getContents() const { return contents; }
    virtual const char* getSceneName() const { return sceneName; }
    // Removes all children and then the scene itself, with cleanup. Screens that save state override
    // it, save, then call the base. Runs at most once per scene.
    virtual void clearScene();
    // Key releases forwarded by the content layer; the base ignores them.
    virtual void onKeyReleased(int keyCode);

    // A scene leaving the stage before its delayed clear fired is cleared here, so its save still
    // happens.
    void onExit() override;

    bool isCleared() const { return cleared; }

protected:
    const char* sceneName = "";
    GWLayer* contents = nullptr;

private:
    bool cleared = false;
};
