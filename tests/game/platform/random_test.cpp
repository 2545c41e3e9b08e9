/*
 * Checks the ranges, edge cases and seeding of the OVUtilities random helpers. They share one
 * process-wide generator, the one behind srand48 and lrand48, so a test can seed it directly and
 * predict what a helper must return. The flag initialRandomize makes the next draw seed itself
 * first, and the fixture turns it off to keep sequences repeatable.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <limits>

#include "engine/base/Random.h"
#include "platform/OVUtilities.h"

namespace {

class OVUtilitiesRandom : public ::testing::Test {
protected:
    void SetUp() override {
        OVUtilities::initialRandomize = false;
        OVUtilities::randomSeed(1234);
    }
};

TEST_F(OVUtilitiesRandom, EmptyRangesAnswerMinWithoutDrawing) {
    // The first number after seed 1234. If one of the empty-range calls below drew from the
    // generator, the lrand48 at the end would give a later number instead.
    const long next = [] {
        srand48(1234);
        return lrand48();
    }();
    OVUtilities::randomSeed(1234);
    EXPECT_EQ(OVUtilities::randomInteger(5, 5), 5);
    EXPECT_EQ(OVUtilities::randomInteger(9, 2), 9);
    EXPECT_EQ(OVUtilities::randomLongLong(7, 7), 7);
    EXPECT_EQ(OVUtilities::randomFloat(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(lrand48(), next);
}

TEST_F(OVUtilitiesRandom, DrawsStayInsideTheirRanges) {
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        const int die = OVUtilities::randomInteger(1, 6);
        ASSERT_GE(die, 1);
        ASSERT_LE(die, 6);
        sawLow |= die == 1;
        sawHigh |= die == 6;
        // Integer bounds are inclusive, but the float range is half-open: -1 may come back, 1 may
        // not.
        const float f = OVUtilities::randomFloat(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LT(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST_F(OVUtilitiesRandom, FloatRoundingNeverReachesMax) {
    // No float lies between 0 and this value, so a scaled draw that rounds up would land exactly
    // on max.
    const float tiny = std::numeric_limits<float>::denorm_min();
    for (int i = 0; i < 200; ++i)
        EXPECT_LT(OVUtilities::randomFloat(0.0f, tiny), tiny);
}

TEST_F(OVUtilitiesRandom, ExtremeBoundsDoNotOverflow) {
    for (int i = 0; i < 200; ++i) {
        // The full range's count wraps to 0 unsigned: answered with min.
        EXPECT_EQ(OVUtilities::randomInteger(INT_MIN, INT_MAX), INT_MIN);
        EXPECT_EQ(OVUtilities::randomLongLong(LLONG_MIN, LLONG_MAX), LLONG_MIN);
        const int wide = OVUtilities::randomInteger(INT_MIN, INT_MAX - 1);
        EXPECT_LE(wide, INT_MAX - 1);
        const long long span = OVUtilities::randomLongLong(LLONG_MIN + 1, LLONG_MAX);
        EXPECT_GE(span, LLONG_MIN + 1);
        // lrand48 yields less than 2^31, so the result is at most min + 2^31 - 1 however wide the
        // range is.
        EXPECT_LT(span, LLONG_MIN + (1LL << 31) + 1);
    }
}

TEST_F(OVUtilitiesRandom, TheFirstDrawSeedsFromTheClock) {
    OVUtilities::initialRandomize = true;
    OVUtilities::randomInteger(0, 10);
    EXPECT_FALSE(OVUtilities::initialRandomize);
}

TEST_F(OVUtilitiesRandom, UnderAFixedSeedTheClockSeededDrawRepeats) {
    engine::setFixedSeed(99);
    OVUtilities::initialRandomize = true;
    const int first = OVUtilities::randomInteger(0, 1000000);
    // The third argument forces a new seeding, so this draw repeats the first instead of
    // continuing the sequence.
    const int reseeded = OVUtilities::randomInteger(0, 1000000, true);
    srand48(99);
    // 0 to 1000000 inclusive holds 1000001 values, hence the divisor.
    const long expected = lrand48() % 1000001;
    EXPECT_EQ(first, expected);
    EXPECT_EQ(reseeded, expected);
}

}  // namespace
