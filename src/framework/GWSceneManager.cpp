#include "framework/GWSceneManager.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "framework/GWScene.h"
#include "platform/GWPlatformCalls.h"

GWSceneManager* GWSceneManager::sharedSceneManager() {
    static GWSceneManager* manager = new GWSceneManager();
    return manager;
}

void GWSceneManager::runScene(GWScene* next) {
    if (next == nullptr) return;
    engine::Stage& stage = engine::Stage::getInstance();
    if (scene == nullptr) {
        stage.runWithScene(next);
    } else {
        GWScene* old = scene;
        old->runAction(engine::Sequence::create(
            {engine::DelayTime::create(CLEAR_DELAY), engine::CallFunc::create([old] { old->clearScene(); })}));
        stage.replaceScene(next);
    }
    scene = next;
    GWHelperFunctions::trackScreen(scene->getSceneName());
}

void GWSceneManager::forgetScene(const GWScene* dying) {
    if (scene == dying) scene = nullptr;
}
