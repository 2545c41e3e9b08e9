/*
 * Changes the screen in a fixed order: the stage is asked first, and the scene pointer, the old
 * scene's delayed clear and the analytics report follow only once the stage names the new scene as
 * running.
 */
#include "framework/GWSceneManager.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "framework/GWScene.h"
#include "platform/PlatformBridge.h"

GWSceneManager* GWSceneManager::sharedSceneManager() {
    static GWSceneManager* manager = new GWSceneManager();
    return manager;
}

void GWSceneManager::runScene(GWScene* next) {
    if (next == nullptr || next == scene) return;
    engine::Stage& stage = engine::Stage::getInstance();
    GWScene* old = scene;
    if (old == nullptr)
        stage.runWithScene(next);
    else
        stage.replaceScene(next);
    // The engine refuses a scene that is still on the stage (one fading out); nothing changes then.
    if (stage.getRunningScene() != next) return;
    if (old)
        old->runAction(engine::Sequence::create(
            {engine::DelayTime::create(CLEAR_DELAY), engine::CallFunc::create([old] { old->clearScene(); })}));
    scene = next;
    const char* name = scene->getSceneName();
    PlatformBridge::current().trackScreen(name != nullptr ? name : "");
}

// An outgoing scene can die after the pointer has moved to its successor, so only a match resets
// it; an unconditional reset would lose the current screen.
void GWSceneManager::forgetScene(const GWScene* dying) {
    if (scene == dying) scene = nullptr;
}
