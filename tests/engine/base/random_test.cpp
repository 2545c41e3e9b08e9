// A fixed seed repeats every generator of the run: the shared Mersenne
// Twister, the C library's 48-bit generator, and each clock-seeded call.
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(Random, WithoutAFixedSeedTheClockSeeds) {
    EXPECT_EQ(engine::fixedSeed(), std::nullopt);
    const auto before = static_cast<std::uint32_t>(std::time(nullptr));
    const std::uint32_t seed = engine::clockSeed();
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, static_cast<std::uint32_t>(std::time(nullptr)));
}

TEST(Random, AFixedSeedReseedsBothGeneratorsAndAnswersClockSeeds) {
    engine::randomEngine()();  // already in use: the fixed seed must still take over
    engine::setFixedSeed(20261223);
    EXPECT_EQ(engine::fixedSeed(), 20261223u);
    EXPECT_EQ(engine::clockSeed(), 20261223u);
    std::mt19937 expected(20261223);
    EXPECT_EQ(engine::randomEngine()(), expected());
    const long drawn = lrand48();
    srand48(20261223);
    EXPECT_EQ(drawn, lrand48());
}

}  // namespace
