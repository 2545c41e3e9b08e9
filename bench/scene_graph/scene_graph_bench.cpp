// Costs of the engine core's per-frame work: drawing a tree into the null renderer, stepping many
// actions, and asking many touch listeners; and of the work that must stay linear in the tree: tearing
// it down, stopping actions, scheduling updates and delivering keys. Sizes sweep from a screen's worth
// to far beyond.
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

// Every child of the scene asks whether the touch is inside it.
void listenOnEveryChild(Scene* scene) {
    for (Node* child : scene->getChildren()) {
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [child](Touch* touch) {
            return child->getBoundingBox().containsPoint(touch->getLocation());
        };
        EventDispatcher::getInstance().addListener(listener, child);
    }
}

void touchOnce() {
    Stage::getInstance().touchBegan(0, 1, 1);
    Stage::getInstance().touchEnded(0, 1, 1);
    Stage::getInstance().step(1.f / 60.f);
}

void BM_TouchDispatch(benchmark::State& state) {
    listenOnEveryChild(buildScene(static_cast<int>(state.range(0))));
    for (auto _ : state)
        touchOnce();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_TouchDispatch)->Arg(100)->Arg(1000)->Arg(10000)->Arg(16000);

// The same touch after the tree changed (one child moves in z, one node comes and goes): the
// dispatcher works out its priority order again, which should cost about what the touch itself costs.
void BM_TouchAfterTreeChange(benchmark::State& state) {
    Scene* scene = buildScene(static_cast<int>(state.range(0)));
    listenOnEveryChild(scene);
    Node* mover = scene->getChildren()[scene->getChildrenCount() / 2];
    const int z = mover->getLocalZOrder();
    bool raised = false;
    for (auto _ : state) {
        raised = !raised;
        mover->setLocalZOrder(raised ? z + 1 : z);
        Node* passing = Node::create();
        scene->addChild(passing, 1);
        passing->removeFromParent();
        touchOnce();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_TouchAfterTreeChange)->Arg(1000)->Arg(16000);

// Every node of a flat scene with one action and one touch listener, the way screens are built.
Scene* buildBusyScene(int count) {
    Scene* scene = buildScene(count);
    for (Node* child : scene->getChildren()) {
        child->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(1, 0))));
        TouchListener* listener = TouchListener::create();
        listener->onTouchBegan = [](Touch*) { return false; };
        EventDispatcher::getInstance().addListener(listener, child);
    }
    Stage::getInstance().step(1.f / 60.f);
    return scene;
}

void BM_Teardown(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = buildBusyScene(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        scene->removeAllChildren(true);
        state.PauseTiming();
        Stage::getInstance().reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Teardown)->Arg(1024)->Arg(4096)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_StopActions(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Scene* scene = buildBusyScene(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        for (Node* child : scene->getChildren())
            child->stopAllActions();
        state.PauseTiming();
        Stage::getInstance().reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StopActions)->Arg(1024)->Arg(4096)->Arg(16000)->Unit(benchmark::kMillisecond);

void BM_ScheduleUpdates(benchmark::State& state) {
    Scene* scene = buildScene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (Node* child : scene->getChildren())
            child->scheduleUpdate();
        for (Node* child : scene->getChildren())
            child->unscheduleUpdate();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Stage::getInstance().reset();
}
BENCHMARK(BM_ScheduleUpdates)->Arg(1024)->Arg(4096)->Arg(16000)->Unit(benchmark::kMillisecond);

// One key listener in a large tree: the cost of a key press should not grow with the tree.
void BM_KeyDispatch(benchmark::State& state) {
    Scene* scene = buildScene(static_cast<int>(state.range(0)));
    int heard = 0;
    KeyListener* keys = KeyListener::create();
    keys->onKeyPressed = [&heard](int) { ++heard; };
    EventDispatcher::getInstance().addListener(keys, scene);
    for (auto _ : state) {
        Stage::getInstance().keyPressed(32);
        Stage::getInstance().step(1.f / 60.f);
    }
    benchmark::DoNotOptimize(heard);
    state.SetItemsProcessed(state.iterations());
    Stage::getInstance().reset();
}
BENCHMARK(BM_KeyDispatch)->Arg(1024)->Arg(4096)->Arg(16000);

}  // namespace

BENCHMARK_MAIN();
