/*
 * Covers the current scene with a timed, transparent touch block, and cuts amounts to a multiple
 * of the game module's ante. Both functions look up the scene or module afresh on each call and
 * keep no state of their own.
 */
#include "widgets/GWGameHelpers.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWModuleGame.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "platform/GWSceneHelpers.h"
#include "widgets/OVBlockLayerColor.h"

#include <climits>

namespace GWHelperFunctions {

namespace {

constexpr int BLOCK_Z_ABOVE = 10;

}  // namespace

void blockInput(float seconds) {
    GWScene* scene = GWSceneManager::sharedSceneManager()->currentScene();
    if (scene == nullptr) return;
    const int highest = getHighestZOrder(scene);
    // Saturates instead of overflowing: a highest order of 5 gives 15, one of INT_MAX - 3 gives
    // INT_MAX.
    const int z = highest > INT_MAX - BLOCK_Z_ABOVE ? INT_MAX : highest + BLOCK_Z_ABOVE;
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    OVBlockLayerColor* layer = OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height);
    if (layer == nullptr) return;
    scene->addChild(layer, z);
    // Captured by the callback below, so the layer stays alive until the delay ends even if
    // something else removes it earlier.
    engine::RefPtr<OVBlockLayerColor> held(layer);
    scene->runAction(engine::Sequence::create(
        {engine::DelayTime::create(seconds), engine::CallFunc::create([held]() { held->removeFromParent(true); })}));
}

long long roundDownToAnte(long long value) {
    const GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    const long long ante = game != nullptr ? game->getAnte() : 0;
    if (ante == 0 || ante == -1) return value;  // -1: the remainder is 0, and the division would overflow
    return value - value % ante;
}

}  // namespace GWHelperFunctions
