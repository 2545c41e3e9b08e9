// Costs the player feels as a hitch: a header popup is built, entered and drawn in the frame of the tap
// that opens it, and the header bar relays its balance label in the frame after every chips change.
// Everything is drawn through the null renderer on the main menu's scene.
#include "baccarat/BaccaratModuleGame.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "framework/GWModuleFramework.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"
#include "shell/MainMenuScene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.f / 60.f;

// The main menu on screen, settled, with its header bar current.
HeaderBar* showMainMenu(engine::NullRenderer& renderer) {
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    stage.setRenderer(&renderer);
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    if (framework->getGameModule() == nullptr) framework->startGame(Baccarat::BaccaratModuleGame::create(), false);
    stage.runWithScene(MainMenuScene::create());
    for (int warmUp = 0; warmUp < 60; ++warmUp)
        stage.step(kFrame);
    return HeaderBar::getCurrentInstance();
}

void BM_OpenPopup(benchmark::State& state, HeaderPopup* (*make)()) {
    engine::NullRenderer renderer;
    HeaderBar* bar = showMainMenu(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    for (auto _ : state) {
        HeaderPopup* popup = make();
        bar->openPopup(popup);
        stage.step(kFrame);
        state.PauseTiming();
        popup->removeFromParent(true);
        stage.step(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_OpenPopup, options, [] {
    return static_cast<HeaderPopup*>(HeaderPopupOptions::create());
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenPopup, store, [] {
    return static_cast<HeaderPopup*>(HeaderPopupShop::create(0));
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenPopup, stats, [] {
    return static_cast<HeaderPopup*>(HeaderPopupStats::create());
})->Unit(benchmark::kMicrosecond);

void BM_BalanceUpdateFrame(benchmark::State& state) {
    engine::NullRenderer renderer;
    showMainMenu(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    long long chips = 1000;
    for (auto _ : state) {
        GWUserData::sharedUserData()->setChips(chips += 1237);
        stage.step(kFrame);
    }
}
BENCHMARK(BM_BalanceUpdateFrame)->Unit(benchmark::kMicrosecond);

void BM_IdleFrame(benchmark::State& state) {
    engine::NullRenderer renderer;
    showMainMenu(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    for (auto _ : state)
        stage.step(kFrame);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
