// Throughput of the headless hand and of the save file, and the time of the exact odds of the next
// hand from the cards left in a shoe.
#include "baccarat/BaccaratOdds.h"
#include "baccarat/BaccaratRound.h"
#include "baccarat/CasinoShoe.h"
#include "shell/GWUserData.h"
#include "shell/SaveFile.h"
#include "shell/SaveFileSettings.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Constant getters and setters that drop their argument, so a load handed this object cannot
// change what a later save would write.
struct FixedSettings final : SaveFileSettings {
    int getDealSpeed() const override { return 1; }
    void setDealSpeed(int) override {}
    bool isSoundEnabled() const override { return true; }
    void setSoundEnabled(bool) override {}
    bool isMusicEnabled() const override { return false; }
    void setMusicEnabled(bool) override {}
};

// mkdtemp overwrites the six X characters in the string itself, hence the mutable data(), and
// creates a new directory. An empty result means it could not be created.
std::string benchSavePath() {
    std::string pattern = (std::filesystem::temp_directory_path() / "benchsaveXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern + "/" + SaveFile::FILE_NAME;
}

void BM_ShuffledRoundDealtAndSettled(benchmark::State& state) {
    srand48(1);
    GWUserData record;
    // One record serves the whole loop. 2^60 chips dwarf stakes of 100, yet are only an eighth of
    // the signed 64-bit limit.
    record.chips = 1LL << 60;
    for (auto _ : state) {
        // lrand48 never returns a negative number, so the remainder is 0, 1 or 2.
        auto zone = static_cast<Baccarat::eBetZone>(lrand48() % 3);
        benchmark::DoNotOptimize(Baccarat::playShuffledRound(record, zone, 100));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShuffledRoundDealtAndSettled);

void BM_SaveUserData(benchmark::State& state) {
    std::string path = benchSavePath();
    GWUserData record;
    FixedSettings settings;
    for (auto _ : state) {
        if (!SaveFile::write(path, record, settings)) state.SkipWithError("save failed");
    }
    // The parent of the save path is the directory benchSavePath made, so the whole directory
    // goes, not just the file.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_SaveUserData)->Unit(benchmark::kMicrosecond);

void BM_LoadUserData(benchmark::State& state) {
    std::string path = benchSavePath();
    GWUserData record;
    FixedSettings settings;
    // Written once, outside the loop, so that only reading is timed.
    if (!SaveFile::write(path, record, settings)) state.SkipWithError("save failed");
    for (auto _ : state) {
        // A new record each time, so no read starts from values left by the one before.
        GWUserData loaded;
        benchmark::DoNotOptimize(SaveFile::read(path, loaded, &settings, SaveFileFormat::Keys::All));
    }
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(BM_LoadUserData)->Unit(benchmark::kMicrosecond);

// The odds of the next hand from the cards left in an eight-deck shoe: 416 is the full shoe, 200 and
// 20 a seeded shoe dealt down that far (20 is past the cut card's 16 only by the last hand's cards).
Baccarat::PointCounts shoeWithCardsLeft(int cardsLeft) {
    if (cardsLeft >= 416) return Baccarat::fullDeckPoints(8);
    srand48(1);
    Baccarat::CasinoShoe shoe = Baccarat::CasinoShoe::shuffled();
    shoe.takeHand(shoe.cardsLeft() - cardsLeft);
    return shoe.points();
}

void BM_ExactOddsOfTheShoe(benchmark::State& state) {
    const Baccarat::PointCounts shoe = shoeWithCardsLeft(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Baccarat::countOutcomes(shoe));
}
BENCHMARK(BM_ExactOddsOfTheShoe)->ArgName("cardsLeft")->Arg(416)->Arg(200)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
