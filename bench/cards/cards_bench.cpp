// Costs of the card groups a table drives: one card sent out of a full shoe and back (two layout
// passes over the shoe), and a whole hand of six cards dealt, turned, drawn for a second of frames,
// returned and shuffled, through the null renderer.
#include "cards/Card.h"
#include "cards/CardGroup.h"
#include "cards/ModuleCards.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/GWModuleFramework.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

// Times card moves on a table made by buildTable: a full shoe and two empty hands in a running
// scene. Both benchmarks return the cards they take before an iteration ends, so each iteration
// starts with the same number in the shoe. The stage is given the address of a renderer local to
// the benchmark, so it is reset before that renderer goes out of scope.
constexpr float kFrame = 1.f / 60.f;

// Plain pointers to nodes placed in the scene; the struct frees nothing itself.
struct Table {
    CardGroup* shoe = nullptr;
    std::vector<CardGroup*> hands;
};

Table buildTable(engine::NullRenderer& renderer) {
    // The framework is shared and buildTable runs again for each benchmark call, so the module is
    // added just the first time.
    if (!GWModuleFramework::sharedFramework()->hasModule(ModuleCards::MODULE_NAME))
        GWModuleFramework::sharedFramework()->addModule(ModuleCards::create());
    engine::FileUtils::getInstance().setSearchPaths({"CardResources/Medium"});
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    stage.setRenderer(&renderer);
    engine::Scene* scene = engine::Scene::create();
    stage.runWithScene(scene);
    Table table;
    table.shoe = CardGroup::create52CardDeck(1);
    table.shoe->setPosition(480, 320);
    scene->addChild(table.shoe);
    // The hands lie 240 to either side of the shoe, which is at 480.
    for (float x : {240.f, 720.f}) {
        CardGroup* hand = CardGroup::create();
        hand->setCardSpacing(engine::Vec2(58, 0));
        hand->setSpreadFromMiddle(true);
        hand->setCardShadowsEnabled(true);
        hand->setPosition(x, 355);
        scene->addChild(hand);
        table.hands.push_back(hand);
    }
    // The same seed on each call makes draws from the drand48 family repeat between runs.
    srand48(1);
    return table;
}

void BM_SendOutOfAFullShoeAndBack(benchmark::State& state) {
    engine::NullRenderer renderer;
    Table table = buildTable(renderer);
    for (auto _ : state) {
        Card* card = table.shoe->getTopCard();
        table.shoe->sendCardToGroup(card, table.hands[0], true);
        table.hands[0]->sendCardToGroup(card, table.shoe, false);
    }
    // Each iteration moves a card twice, so the reported rate is per move and not per round trip.
    state.SetItemsProcessed(state.iterations() * 2);
    engine::Stage::getInstance().reset();
}
BENCHMARK(BM_SendOutOfAFullShoeAndBack);

void BM_DealTurnReturnAndShuffleAHand(benchmark::State& state) {
    engine::NullRenderer renderer;
    Table table = buildTable(renderer);
    engine::Stage& stage = engine::Stage::getInstance();
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) {
            // Alternates between the two hands, giving each three of the six cards.
            CardGroup* hand = table.hands[static_cast<std::size_t>(i % 2)];
            Card* card = table.shoe->getTopCard();
            table.shoe->sendCardToGroup(card, hand, true);
            card->showFace(true, true);
        }
        // Sixty steps of 1/60 add up to one second of stage time, in which the deal and the turns
        // are drawn.
        for (int frame = 0; frame < 60; ++frame)
            stage.step(kFrame);
        // Sending a card away takes it out of the hand, and the null top card of an empty hand
        // ends the loop.
        for (CardGroup* hand : table.hands)
            while (Card* card = hand->getTopCard()) {
                card->showFace(false, false);
                hand->sendCardToGroup(card, table.shoe, false);
            }
        table.shoe->shuffle(false);
        stage.step(kFrame);
    }
    // Read once after the loop, so it describes the frame stepped after the final shuffle, when
    // the hands are empty and the cards are back in the shoe.
    state.counters["quads in the last frame"] = static_cast<double>(renderer.quads());
    state.SetItemsProcessed(state.iterations());
    stage.reset();
}
BENCHMARK(BM_DealTurnReturnAndShuffleAHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
