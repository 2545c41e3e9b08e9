// Thousands of draw-node discs (the scratch card's marks): the cost of adding
// them and of one frame's submission, measured against the null renderer so
// no GPU time is mixed in.
#include "engine/base/AutoreleasePool.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/DrawNode.h"

#include <benchmark/benchmark.h>

namespace {

engine::DrawNode* discs(int count) {
    engine::DrawNode* node = engine::DrawNode::create();
    for (int i = 0; i < count; ++i)
        node->drawSolidCircle(engine::Vec2(static_cast<float>(i % 640), static_cast<float>(i / 640)), 12, 20,
                              engine::Color4F(1, 1, 1, 1));
    return node;
}

void BM_AddDiscs(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(discs(static_cast<int>(state.range(0))));
        engine::AutoreleasePool::getInstance().drain();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddDiscs)->Arg(1000)->Arg(5000)->Arg(20000);

void BM_SubmitDiscs(benchmark::State& state) {
    engine::RefPtr<engine::DrawNode> node = discs(static_cast<int>(state.range(0)));
    engine::NullRenderer renderer;
    for (auto _ : state) {
        renderer.beginFrame(engine::FrameInfo{});
        node->visit(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
    }
    state.counters["draw calls"] = static_cast<double>(renderer.drawCalls());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SubmitDiscs)->Arg(1000)->Arg(5000)->Arg(20000);

}  // namespace
