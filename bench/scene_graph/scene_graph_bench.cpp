// Costs of the engine core's per-frame work: drawing a tree into the null renderer, stepping many
// actions, and asking many touch listeners. Sizes sweep from a screen's worth to far beyond.
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// A scene with `count` coloured quads in rows of 32, every tenth one with a child.
Scene* buildScene(int count) {
    Stage::getInstance().reset();
    Scene* scene = Scene::create();
    Stage::getInstance().runWithScene(scene);
    for (int i = 0; i < count; ++i) {
        ColorLayer* layer = ColorLayer::create(Color4B(200, 100, 50, 255), 10, 10);
        layer->setPosition(static_cast<float>(i % 32) * 12.f, static_cast<float>(i / 32) * 12.f);
        layer->setRotation(static_cast<float>(i % 7));
        scene->addChild(layer, i % 3);
        if (i % 10 == 0) layer->addChild(Node::create());
    }
    return scene;
}

void BM_DrawFrame(benchmark::State& state) {
    NullRenderer renderer;
    buildScene(static_cast<int>(state.range(0)));
    Stage::getInstance().setRenderer(&renderer);
    for (auto _ : state)
        Stage::getInstance().step(1.f / 60.f);
    state.counters["quads"] = static_cast<double>(renderer.quads());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_DrawFrame)->Arg(100)->Arg(1000)->Arg(10000);

void BM_ActionPass(benchmark::State& state) {
    Scene* scene = buildScene(static_cast<int>(state.range(0)));
    for (Node* child : scene->getChildren())
        child->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.5f, Vec2(5, 0)), MoveBy::create(0.5f, Vec2(-5, 0))})));
    for (auto _ : state)
        Stage::getInstance().step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_ActionPass)->Arg(100)->Arg(1000)->Arg(10000);

void BM_TouchDispatch(benchmark::State& state) {
    Scene* scene = buildScene(static_cast<int>(state.range(0)));
    for (Node* child : scene->getChildren()) {
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [child](Touch* touch) {
            return child->getBoundingBox().containsPoint(touch->getLocation());
        };
        EventDispatcher::getInstance().addListener(listener, child);
    }
    for (auto _ : state) {
        Stage::getInstance().touchBegan(0, 1, 1);
        Stage::getInstance().touchEnded(0, 1, 1);
        Stage::getInstance().step(1.f / 60.f);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_TouchDispatch)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
