/*
 * Keeps one generator and one optional fixed seed, each in a function-local static built on first
 * use, so callers need no set-up order.
 */
#include "engine/base/Random.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace engine {

namespace {
std::optional<std::uint32_t>& fixedSeedSlot() {
    static std::optional<std::uint32_t> seed;
    return seed;
}
}  // namespace

std::mt19937& randomEngine() {
    static std::mt19937 generator(fixedSeedSlot().value_or(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
    return generator;
}

void seedRandomEngine(std::uint32_t seed) { randomEngine().seed(seed); }

void setFixedSeed(std::uint32_t seed) {
    // Stored first, so if the next call is what builds the generator, it already starts from this
    // seed instead of the clock.
    fixedSeedSlot() = seed;
    seedRandomEngine(seed);
    srand48(static_cast<long>(seed));
}

std::optional<std::uint32_t> fixedSeed() { return fixedSeedSlot(); }

std::uint32_t clockSeed() { return fixedSeedSlot().value_or(static_cast<std::uint32_t>(std::time(nullptr))); }

}  // namespace engine
