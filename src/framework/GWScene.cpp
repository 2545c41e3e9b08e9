/*
 * A scene is cleared either by the scene manager's delayed call or by its own onExit, whichever
 * comes first, and the cleared flag turns the later one into a no-op.
 */
#include "framework/GWScene.h"

#include "framework/GWLayer.h"
#include "framework/GWSceneManager.h"

GWScene* GWScene::create() { return engine::createAutoreleased<GWScene>(); }

GWScene::~GWScene() { GWSceneManager::sharedSceneManager()->forgetScene(this); }

bool GWScene::init() {
    if (!engine::Scene::init()) return false;
    sceneName = "";
    contents = GWLayer::create();
    if (contents == nullptr) return false;
    addChild(contents);
    return true;
}

void GWScene::clearScene() {
    if (cleared) return;
    // Set before anything is removed, so an onExit caused by the removal does not clear again.
    cleared = true;
    // Leaving the parent may release the last other reference; this one keeps the object valid
    // until the function returns.
    engine::RefPtr<GWScene> keepAlive(this);
    removeAllChildren(true);
    contents = nullptr;
    removeFromParent(true);
}

void GWScene::onKeyReleased(int /*keyCode*/) {}

void GWScene::onExit() {
    if (!cleared) clearScene();
    engine::Scene::onExit();
}
