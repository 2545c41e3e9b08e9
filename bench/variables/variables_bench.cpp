// Equality of two variable collections of N variables in a few categories, the second listing them in
// another order, beside parsing the same collection from its text: both should grow with N alike.
#include "toolkit/VariableCollection.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int CATEGORIES = 4;

VariableCollection collectionOf(int count, bool reversed) {
    VariableCollection collection;
    for (int c = 0; c < CATEGORIES; ++c)
        collection.addCategory("Category" + std::to_string(c));
    for (int i = 0; i < count; ++i) {
        const int n = reversed ? count - 1 - i : i;
        collection.addVariable("Variable" + std::to_string(n), "value", "Category" + std::to_string(n % CATEGORIES));
    }
    return collection;
}

void BM_EqualCollections(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const VariableCollection first = collectionOf(count, false);
    const VariableCollection second = collectionOf(count, true);
    for (auto _ : state) {
        if (!(first == second)) state.SkipWithError("not equal");
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_EqualCollections)->RangeMultiplier(4)->Range(625, 40000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ParseCollection(benchmark::State& state) {
    const std::string text = collectionOf(static_cast<int>(state.range(0)), false).toText();
    for (auto _ : state)
        benchmark::DoNotOptimize(VariableCollection::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseCollection)->RangeMultiplier(4)->Range(625, 40000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
