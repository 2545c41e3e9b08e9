/*
 * Checks how the variant value type prints itself and converts between kinds. Conversions that
 * make no sense give a neutral result, such as 0, false or an empty vector.
 */
#include "engine/platform/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace engine;

namespace {

TEST(Value, TextForms) {
    // The map is built with b before a yet prints a first: its text follows key order, not
    // insertion order.
    struct Case {
        Value value;
        std::string text;
    } cases[] = {
        {Value(), ""},
        {Value(true), "true"},
        {Value(42), "42"},
        {Value(-2.5), "-2.5"},
        {Value(0.1), "0.1"},
        {Value("text"), "text"},
        {Value(ValueVector{Value(1), Value("a"), Value(ValueVector{})}), "[1, a, []]"},
        {Value(ValueMap{{"b", Value(false)}, {"a", Value(ValueVector{Value(2)})}}), "{a: [2], b: false}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value.asString(), c.text);
}

TEST(Value, ConversionsAndSaturation) {
    EXPECT_EQ(Value("12.5").asDouble(), 12.5);
    EXPECT_EQ(Value("12abc").asDouble(), 0) << "partial numbers do not convert";
    EXPECT_TRUE(Value("true").asBool());
    EXPECT_TRUE(Value("3").asBool());
    EXPECT_FALSE(Value("yes").asBool());
    // Doubles beyond the int range clamp to its ends, since a plain cast would be undefined
    // behaviour.
    EXPECT_EQ(Value(1e12).asInt(), INT_MAX);
    EXPECT_EQ(Value(-1e12).asInt(), INT_MIN);
    EXPECT_EQ(Value(std::nan("")).asInt(), 0);
    EXPECT_EQ(Value(7.9).asInt(), 7);
    EXPECT_TRUE(Value(3).asValueVector().empty());
    EXPECT_EQ(Value(ValueMap{{"k", Value(1)}}).asValueMap().at("k"), Value(1));
}

}  // namespace
