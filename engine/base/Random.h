// The process-wide Mersenne Twister and the seed every clock-seeded draw uses.
// A fixed seed (--seed N) makes seeded runs repeat: it reseeds the shared
// generator and the C library's 48-bit generator, and clockSeed() answers it
// instead of the time. Not thread-safe: it belongs to the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

namespace engine {

// The one shared generator; draws through std distributions. Seeded on first
// use from the fixed seed when one is set, else from the clock.
std::mt19937& randomEngine();

// Reseeds the shared generator (tests use fixed seeds).
void seedRandomEngine(std::uint32_t seed);

// Fixes the seed for the rest of the process: reseeds the shared generator and
// srand48 with it now, and clockSeed() answers it from now on.
void setFixedSeed(std::uint32_t seed);
std::optional<std::uint32_t> fixedSeed();

// The seed for a "seed from the clock" call: the fixed seed when set, else the
// current time in seconds.
std::uint32_t clockSeed();

}  // namespace engine
