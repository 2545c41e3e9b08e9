/*
 * Checks a small list of option names with one selected entry: how names are stored, matched,
 * selected, removed and copied. Texts such as ".DEAL_SPEED_FAST" are looked up and kept as their
 * localised words, and the same lookup applies when searching. Each test builds its own lists, so
 * they can run in any order.
 */
#include "shell/OptionStates.h"

#include <gtest/gtest.h>

#include <string>

TEST(OptionStates, KeysAreStoredLocalisedAndNamesCompareTrimmedIgnoringCase) {
    // The closing nullptr adds no state, as the count of 3 shows.
    OptionStates states(".DEAL_SPEED_NORMAL", ".DEAL_SPEED_FAST", ".DEAL_SPEED_FASTER", nullptr);
    ASSERT_EQ(states.numberOfStates(), 3);
    EXPECT_STREQ(states.getState(0), "NORMAL");
    EXPECT_STREQ(states.getState(1), "FAST");
    EXPECT_STREQ(states.getState(2), "FASTER");
    EXPECT_EQ(states.getState(3), nullptr);
    EXPECT_EQ(states.getState(-1), nullptr);

    // Refused as duplicates once trimmed, localised and compared without case; null and blank
    // names are refused too.
    EXPECT_FALSE(states.addState("fast"));
    EXPECT_FALSE(states.addState("  Faster\t"));
    EXPECT_FALSE(states.addState(".DEAL_SPEED_NORMAL"));
    EXPECT_FALSE(states.addState(nullptr));
    EXPECT_FALSE(states.addState("   "));
    EXPECT_EQ(states.numberOfStates(), 3);

    EXPECT_EQ(states.indexOfState(" faster "), 2);
    EXPECT_EQ(states.indexOfState(".DEAL_SPEED_FAST"), 1);
    EXPECT_TRUE(states.hasState("normal"));
    EXPECT_EQ(states.indexOfState("slow"), -1);
    EXPECT_EQ(states.indexOfState(""), -1);
    EXPECT_EQ(states.indexOfState(nullptr), -1);

    // Stored trimmed, but with its own capitals kept.
    EXPECT_TRUE(states.addState("  Turbo "));
    EXPECT_STREQ(states.getState(3), "Turbo");
}

TEST(OptionStates, SelectionWrapsBothWaysAndRefusesIndicesOutOfRange) {
    OptionStates states("a", "b", "c");
    EXPECT_EQ(states.getSelectedStateIndex(), 0);
    EXPECT_EQ(states.incrementSelectedStateIndex(), 1);
    EXPECT_EQ(states.incrementSelectedStateIndex(), 2);
    // Past the last of three states the selection returns to 0, and one step back from 0 gives 2.
    EXPECT_EQ(states.incrementSelectedStateIndex(), 0);
    EXPECT_EQ(states.decrementSelectedStateIndex(), 2);
    EXPECT_STREQ(states.getSelectedStateName(), "c");

    // A refused index leaves the selection where it was.
    EXPECT_FALSE(states.setSelectedStateIndex(3));
    EXPECT_FALSE(states.setSelectedStateIndex(-1));
    EXPECT_EQ(states.getSelectedStateIndex(), 2);
    EXPECT_TRUE(states.setSelectedStateIndex(1));
    states.resetSelectedStateIndex();
    EXPECT_EQ(states.getSelectedStateIndex(), 0);

    // With no states there is nothing to wrap around, so the index stays 0 and the name is null.
    OptionStates empty;
    EXPECT_EQ(empty.getSelectedStateName(), nullptr);
    EXPECT_EQ(empty.incrementSelectedStateIndex(), 0);
    EXPECT_EQ(empty.decrementSelectedStateIndex(), 0);
}

TEST(OptionStates, RemovingAndCopying) {
    OptionStates states("a", "b", "c");
    states.setSelectedStateIndex(2);
    OptionStates copy;
    copy = states;
    EXPECT_EQ(copy.numberOfStates(), 3);
    EXPECT_STREQ(copy.getSelectedStateName(), "c");

    EXPECT_TRUE(states.removeState("B"));
    EXPECT_FALSE(states.removeState("b"));
    // A number removes by position, a text by name.
    EXPECT_FALSE(states.removeState(5));
    EXPECT_TRUE(states.removeState(0));
    EXPECT_EQ(states.numberOfStates(), 1);
    // With "b" and then "a" gone, "c" has moved down from position 2 to 0.
    EXPECT_STREQ(states.getState(0), "c");
    states.clearStates();
    EXPECT_EQ(states.numberOfStates(), 0);
    // The copy keeps its own names.
    EXPECT_STREQ(copy.getState(1), "b");
}
