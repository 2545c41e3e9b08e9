// The process-wide Mersenne Twister, seeded once from the clock on first use.
// Not thread-safe: like the rest of the scene graph it belongs to the main thread.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one shared generator; draws through std distributions.
std::mt19937& randomEngine();

// Reseeds the shared generator (tests and replays use fixed seeds).
void seedRandomEngine(std::uint32_t seed);

}  // namespace engine
