// The deal queries the shop asks: answered from the deals as parsed once per cache change, against
// the same query after parsing the cache file again (what each query used to cost). Run with standard
// output to /dev/null: every parse writes the client's "DEALS: " lines, the whole answer included.
#include <benchmark/benchmark.h>

#include "deals/OVDeals.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A cache of `count` active multiplier and bonus deals in a fresh folder, and the client reading it.
struct CachedDeals {
    explicit CachedDeals(int count) {
        char pattern[] = "/tmp/bench-deals-XXXXXX";
        folder = std::string(::mkdtemp(pattern)) + "/";
        std::string answer = "[";
        for (int i = 0; i < count; ++i) {
            answer +=
                std::string(i ? "," : "") + R"({"startDate":"2020-01-01 00:00:00","endDate":"2099-01-01 00:00:00",)" +
                R"("dealTargetCurrency":)" + std::to_string(1 + i % 2) + R"(,"dealType":)" + std::to_string(i % 2) +
                R"(,"dealValue":)" + std::to_string(1.0 + i % 7) + R"(,"dealCurrency":1})";
        }
        answer += "]";
        std::ofstream(folder + "deals_cache.json") << answer;
        ::setenv("DEALS_BASE_URL", "", 1);
        OVDeals::sharedDeals()->config(folder, DEALS_PLATFORM_ANDROID, "com.dunmoor.baccarat");
    }
    ~CachedDeals() {
        std::remove((folder + "deals_cache.json").c_str());
        ::rmdir(folder.c_str());
    }
    std::string folder;
};

void BM_DealQuery(benchmark::State& state) {
    const CachedDeals cache(static_cast<int>(state.range(0)));
    OVDeals* deals = OVDeals::sharedDeals();
    int bonusCurrency = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deals->currencyMultiplierForCurrency1());
        benchmark::DoNotOptimize(deals->currencyBonusForCurrency2(bonusCurrency));
    }
}
BENCHMARK(BM_DealQuery)->Arg(10)->Arg(1000);

void BM_DealQueryAfterParsingTheCache(benchmark::State& state) {
    const CachedDeals cache(static_cast<int>(state.range(0)));
    OVDeals* deals = OVDeals::sharedDeals();
    int bonusCurrency = 0;
    for (auto _ : state) {
        deals->loadJSONData();
        benchmark::DoNotOptimize(deals->currencyMultiplierForCurrency1());
        deals->loadJSONData();
        benchmark::DoNotOptimize(deals->currencyBonusForCurrency2(bonusCurrency));
    }
}
BENCHMARK(BM_DealQueryAfterParsingTheCache)->Arg(10)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
