// How long the build's picture step takes: every picture at every size class written as PNG
// with 1, 2 and 4 threads (the goal is well under 30 s on 2 cores), and each size class
// rendered alone without writing.
#include "core/Catalogue.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

void BM_WriteAllPictures(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / ("artgen-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        if (!artgen::writePictures(root, static_cast<unsigned>(state.range(0)))) state.SkipWithError("write failed");
    }
    fs::remove_all(root);
    state.counters["pictures"] = static_cast<double>(artgen::allPictures().size() * artgen::kSizeClasses.size());
}
BENCHMARK(BM_WriteAllPictures)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_RenderSizeClass(benchmark::State& state) {
    const artgen::SizeClass& size = artgen::kSizeClasses[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        for (const artgen::Picture& picture : artgen::allPictures())
            benchmark::DoNotOptimize(artgen::renderPicture(picture, size));
    state.SetLabel(std::string(size.folder));
}
BENCHMARK(BM_RenderSizeClass)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
