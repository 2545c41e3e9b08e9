// Costs of the Baccarat table, drawn through the null renderer on a 1024 x 768 window: building and
// entering the whole scene (done on every visit), one frame while a hand is dealt (cards sliding and
// turning, totals, the winner tag), and a whole hand from Deal to Play Again stepped frame by frame.
#include "baccarat/BaccaratModuleGame.h"
#include "baccarat/GameplayScene.h"
#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "framework/GWModuleFramework.h"
#include "shell/GWUserData.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.f / 60.f;

void prepare(engine::NullRenderer& renderer) {
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    stage.setRenderer(&renderer);
    stage.setFrameSize(1024, 768);
    stage.setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    if (framework->getGameModule() == nullptr) framework->startGame(Baccarat::BaccaratModuleGame::create(), false);
    engine::FileUtils::getInstance().setSearchPaths(
        {"GameResources/Large/", "FrameworkResources/Large/", "CardResources/Large/"});
    framework->getGameModule()->startGame(1, 10, 1000);
    GWUserData::sharedUserData()->chips = 1LL << 50;
}

Baccarat::GameplayScene* enterTable() {
    auto* table = Baccarat::GameplayScene::create();
    engine::Stage::getInstance().runWithScene(table);
    table->betZoneButtonPressed(Baccarat::BET_ZONE_BANKER);
    return table;
}

void BM_BuildAndEnterTheTable(benchmark::State& state) {
    engine::NullRenderer renderer;
    prepare(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    for (auto _ : state) {
        enterTable();
        stage.step(kFrame);
        state.PauseTiming();
        stage.reset();
        prepare(renderer);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildAndEnterTheTable)->Unit(benchmark::kMicrosecond);

void BM_FrameWhileDealing(benchmark::State& state) {
    engine::NullRenderer renderer;
    prepare(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    Baccarat::GameplayScene* table = enterTable();
    stage.step(kFrame);
    int frame = 0;
    for (auto _ : state) {
        // A fresh hand every 4 s of game time keeps the frames inside a deal and its result.
        if (frame++ % 240 == 0) {
            state.PauseTiming();
            table->startNewGame();
            table->playButtonPressed();
            state.ResumeTiming();
        }
        stage.step(kFrame);
    }
    state.counters["quads"] = static_cast<double>(renderer.quads());
    state.counters["draw calls"] = static_cast<double>(renderer.drawCalls());
}
BENCHMARK(BM_FrameWhileDealing)->Unit(benchmark::kMicrosecond);

void BM_WholeHandAtNormalSpeed(benchmark::State& state) {
    engine::NullRenderer renderer;
    prepare(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    Baccarat::GameplayScene* table = enterTable();
    for (auto _ : state) {
        table->playButtonPressed();
        while (table->getState() != Baccarat::eTableState::RESULT)
            stage.step(kFrame);
        table->playAgainButtonPressed();
        stage.step(kFrame);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeHandAtNormalSpeed)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
