// Thousands of draw-node discs (the scratch card's marks): the cost of adding
// them and of one frame's submission, measured against the null renderer so
// no GPU time is mixed in; then whole finished frames on the offscreen GL
// host, the discs kept in their buffer (opacity 255) against sent again every
// frame (opacity 254 takes the per-frame path). CPU is the main thread's.
#include "engine/base/AutoreleasePool.h"
#include "engine/host/SdlHost.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/DrawNode.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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

// One offscreen host for every GL case; null when no GL context can be made.
engine::SdlHost* glHost() {
    static std::unique_ptr<engine::SdlHost> host = [] {
        ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::HostOptions options;
        options.headless = true;
        auto made = std::make_unique<engine::SdlHost>(options);
        return made->open("bench") ? std::move(made) : nullptr;
    }();
    return host.get();
}

void BM_DrawDiscsGL(benchmark::State& state) {
    engine::SdlHost* host = glHost();
    if (!host) {
        state.SkipWithError("no GL context");
        return;
    }
    engine::RefPtr<engine::DrawNode> node = discs(static_cast<int>(state.range(0)));
    node->setOpacity(state.range(1) ? 255 : 254);
    engine::GLRenderer& renderer = host->renderer();
    engine::FrameInfo frame;
    frame.winSize = frame.framePixels = engine::Size(1024, 768);
    const auto finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    const auto drawFrame = [&] {
        renderer.beginFrame(frame);
        node->visit(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        host->present();
        finish();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        drawFrame();
    for (auto _ : state)
        drawFrame();
    state.counters["draw calls"] = static_cast<double>(renderer.drawCalls());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// 5,000 discs of 20 triangles = the discs screen's 100,000 triangles.
BENCHMARK(BM_DrawDiscsGL)->ArgNames({"discs", "kept"})->Args({5000, 0})->Args({5000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
