// Costs of the main menu, which is built anew on every visit while the fade into it runs: building the
// whole scene (header and footer bars, title, eight table cards with their labels) and entering it,
// and one idle frame of the finished menu drawn through the null renderer.
#include "baccarat/BaccaratModuleGame.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "framework/GWModuleFramework.h"
#include "shell/MainMenuScene.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.f / 60.f;

void prepare(engine::NullRenderer& renderer) {
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    stage.setRenderer(&renderer);
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    if (framework->getGameModule() == nullptr) framework->startGame(Baccarat::BaccaratModuleGame::create(), false);
}

void BM_BuildAndEnterTheMainMenu(benchmark::State& state) {
    engine::NullRenderer renderer;
    prepare(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    for (auto _ : state) {
        stage.runWithScene(MainMenuScene::create());
        stage.step(kFrame);
        state.PauseTiming();
        stage.reset();
        stage.setRenderer(&renderer);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndEnterTheMainMenu)->Unit(benchmark::kMicrosecond);

void BM_IdleMainMenuFrame(benchmark::State& state) {
    engine::NullRenderer renderer;
    prepare(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    stage.runWithScene(MainMenuScene::create());
    for (int warmUp = 0; warmUp < 60; ++warmUp)
        stage.step(kFrame);
    for (auto _ : state)
        stage.step(kFrame);
    state.counters["quads"] = static_cast<double>(renderer.quads());
    state.counters["draw calls"] = static_cast<double>(renderer.drawCalls());
}
BENCHMARK(BM_IdleMainMenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
