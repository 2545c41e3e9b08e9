// Costs of the text helpers every screen leans on: grouped and abbreviated
// amounts, the localisation file's parse and look-ups, variable files.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/GWNumberFormat.h"
#include "platform/LocalizedString.h"
#include "toolkit/VariableCollection.h"

namespace {

// Generates its input texts in memory, so no file reading is timed, and measures amount
// formatting, parsing and look-ups. localizationFile and variableFile produce text whose length
// follows from their arguments, and the benchmarks call them before their timed loops. The parse
// benchmarks turn the text's size into a byte rate, which makes runs on different sizes
// comparable.
std::string localizationFile(int keys) {
    std::string file = "// generated\n";
    for (int i = 0; i < keys; ++i)
        file += "\".KEY_" + std::to_string(i) + "\" = \"Text number " + std::to_string(i) + "\\nsecond line\";\n";
    return file;
}

// Ids start again at id0 in each category, so only the category tells them apart. One category of
// two variables gives a blank line, [Category0], "id0: 0" and "id1: 7".
std::string variableFile(int categories, int perCategory) {
    std::string file;
    for (int c = 0; c < categories; ++c) {
        file += "\n[Category" + std::to_string(c) + "]\n";
        for (int v = 0; v < perCategory; ++v)
            file += "id" + std::to_string(v) + ": " + std::to_string(v * 7) + "\n";
    }
    return file;
}

// One body serves both formatters; the captures below pass the function to time and the name to
// report it under.
void BM_AmountText(benchmark::State& state, void (*format)(long long, char*)) {
    char buffer[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    long long value = 1;
    for (auto _ : state) {
        format(value, buffer);
        benchmark::DoNotOptimize(buffer);
        value = value * 7 + 13;
    }
}
BENCHMARK_CAPTURE(BM_AmountText, grouped, GWHelperFunctions::makeNumberString);
BENCHMARK_CAPTURE(BM_AmountText, abbreviated, GWHelperFunctions::makeNumberStringAbbr);

void BM_LocalizationParse(benchmark::State& state) {
    const std::string file = localizationFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new table per pass makes the parser insert its keys each time instead of meeting those
        // of the pass before.
        std::map<std::string, std::string> table;
        Localization::parseInto(file, table);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_LocalizationParse)->Arg(60)->Arg(2000);

void BM_LocalizationLookUp(benchmark::State& state) {
    std::map<std::string, std::string> table;
    Localization::parseInto(localizationFile(2000), table);
    int i = 0;
    for (auto _ : state) {
        // The remainder cycles through keys 0 to 1999, the ones that were generated. Building the
        // key string is part of the measured time.
        const auto found = table.find(".KEY_" + std::to_string(i++ % 2000));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LocalizationLookUp);

void BM_VariableFileParse(benchmark::State& state) {
    const std::string file = variableFile(10, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(VariableCollection::parse(file));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
    // N is the number of variables per category, a tenth of the total; that constant factor does
    // not change whether the fit is linear.
    state.SetComplexityN(state.range(0));
}
// 10 categories of N variables; 8000 is an 80,000-line file. Reading must stay linear.
BENCHMARK(BM_VariableFileParse)->Arg(10)->Arg(100)->Arg(1000)->Arg(8000)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
