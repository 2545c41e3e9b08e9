/*
 * Pins the matching rules of VariableCollection. Variables refer to their category by index, and
 * an id may occur once per category, compared without regard to case or outer spaces. Look-ups by
 * category name turn the name into an index first, so the order in which categories are added
 * matters, and removing one shifts the indexes after it. Copies and comparisons work on the same
 * ids and indexes.
 */
#include <gtest/gtest.h>

#include <string>

#include "toolkit/VariableCollection.h"

namespace {

TEST(VariableCollection, CategoriesAreTrimmedAndUniqueIgnoringCase) {
    VariableCollection collection;
    EXPECT_EQ(collection.indexOfCategory("Audio"), -1);
    EXPECT_EQ(collection.addCategory(" Audio "), 0);
    EXPECT_EQ(collection.addCategory("audio"), 0);
    EXPECT_EQ(collection.addCategory("Video"), 1);
    // Blank and null names add nothing, which is why the count at the end is still 2.
    EXPECT_EQ(collection.addCategory("  "), Variable::NO_CATEGORY);
    EXPECT_EQ(collection.addCategory(static_cast<const char*>(nullptr)), Variable::NO_CATEGORY);
    // The stored name is trimmed and keeps the spelling of the first call, not the later "audio".
    EXPECT_STREQ(collection.getCategory(0), "Audio");
    EXPECT_EQ(collection.getCategory(2), nullptr);
    EXPECT_EQ(collection.numberOfCategories(), 2);
}

TEST(VariableCollection, SameIdsLiveInDifferentCategories) {
    VariableCollection collection;
    EXPECT_TRUE(collection.addVariable("volume", "0.8", "Audio"));
    EXPECT_TRUE(collection.addVariable("volume", "1", "Video"));
    EXPECT_FALSE(collection.addVariable("VOLUME", "2", " audio "));
    EXPECT_FALSE(collection.addVariable(" ", "x"));
    EXPECT_EQ(collection.numberOfVariables(), 2);
    EXPECT_STREQ(collection.getValue("volume", "Video"), "1");
    // With no category given, the first match in the collection wins, here the one in Audio.
    EXPECT_STREQ(collection.getValue("volume"), "0.8");
    EXPECT_EQ(collection.getValue("volume", "Other"), nullptr);
    EXPECT_EQ(collection.getValue("missing"), nullptr);
    // Audio was added first, so category index 1 is Video; its "volume" is also the second
    // variable, at index 1.
    EXPECT_EQ(collection.indexOfVariable(Variable("Volume", "", 1)), 1);

    // Without a category every match changes.
    collection.setValue("volume", 5);
    EXPECT_STREQ(collection.getValue("volume", "Audio"), "5");
    EXPECT_STREQ(collection.getValue("volume", "Video"), "5");
    // Integers are written plainly, as in "5" above, while floating-point values get six decimals.
    collection.setValue("volume", 0.25, "Video");
    EXPECT_STREQ(collection.getValue("volume", "Video"), "0.250000");
    EXPECT_STREQ(collection.getValue("volume", "Audio"), "5");
    // Setting an id that is not there yet adds it, in the named category or, as with "name" below,
    // in none.
    collection.setValue("fullscreen", true, "Video");
    EXPECT_STREQ(collection.getValue("fullscreen", "Video"), "true");
    collection.setValue("name", std::string("demo"));
    EXPECT_EQ(collection.getVariable("name")->getCategory(), Variable::NO_CATEGORY);
}

TEST(VariableCollection, AnUnknownCategorySelectsTheUncategorised) {
    VariableCollection collection;
    ASSERT_TRUE(collection.addVariable("volume", "1"));
    // "NewCategory" is not known yet, so the duplicate check looks among the uncategorised
    // variables and finds "volume" there. The refusal comes before the category would be created.
    EXPECT_FALSE(collection.addVariable("volume", "2", "NewCategory"));
    EXPECT_EQ(collection.numberOfCategories(), 0);
    EXPECT_EQ(collection.getVariablesInCategory("Nowhere").size(), 1u);
}

TEST(VariableCollection, AdoptingVariablesChecksTheirCategory) {
    VariableCollection collection;
    collection.addCategory("Audio");
    // Allocated with new and not deleted here, because the collection takes over a variable it
    // accepts. A refused one stays with the caller, so those below can live on the stack.
    Variable* valid = new Variable("a", "1", 0);
    EXPECT_TRUE(collection.addVariable(valid));
    EXPECT_EQ(collection.getVariable(0), valid);
    // Only index 0 exists, so 1 is out of range, and "A" clashes with "a" in the same category.
    Variable outOfRange("b", "1", 1), duplicate("A", "2", 0), unnamed("", "x");
    EXPECT_FALSE(collection.addVariable(&outOfRange));
    EXPECT_FALSE(collection.addVariable(&duplicate));
    EXPECT_FALSE(collection.addVariable(&unnamed));
    EXPECT_FALSE(collection.addVariable(static_cast<Variable*>(nullptr)));
    EXPECT_EQ(collection.numberOfVariables(), 1);
}

TEST(VariableCollection, RemovingACategoryRenumbersTheLaterOnes) {
    VariableCollection collection;
    collection.addVariable("a", "1", "First");
    collection.addVariable("b", "2", "Second");
    collection.addVariable("c", "3", "Third");
    collection.addVariable("d", "4");
    EXPECT_TRUE(collection.removeCategory("first"));
    EXPECT_FALSE(collection.removeCategory("first"));
    // Variable "a" goes with its category, which leaves three of four. Second moves from index 1
    // to 0 and Third from 2 to 1, while "d" has no index to shift.
    ASSERT_EQ(collection.numberOfVariables(), 3);
    EXPECT_EQ(collection.getVariable("b")->getCategory(), 0);
    EXPECT_EQ(collection.getVariable("c")->getCategory(), 1);
    EXPECT_EQ(collection.getVariable("d")->getCategory(), Variable::NO_CATEGORY);
    EXPECT_STREQ(collection.getCategory(0), "Second");
}

TEST(VariableCollection, RemovalSortingCopiesAndEquality) {
    VariableCollection collection;
    // First use creates the categories, so B gets index 0 and A index 1.
    collection.addVariable("v1", "x", "B");
    collection.addVariable("u1", "x");
    collection.addVariable("w1", "x", "A");
    collection.addVariable("v2", "x", "B");
    collection.addVariable("u2", "x");
    VariableCollection copy(collection);
    EXPECT_TRUE(copy == collection);

    collection.sortVariables();
    // The expected order fits both the ids and the category indexes: none, then B, then A.
    const char* const sorted[] = {"u1", "u2", "v1", "v2", "w1"};
    for (int i = 0; i < 5; ++i)
        EXPECT_STREQ(collection.getVariable(i)->getID(), sorted[i]);
    EXPECT_TRUE(copy == collection);  // order does not matter

    EXPECT_TRUE(copy.removeVariable("V1", "b"));
    EXPECT_FALSE(copy.removeVariable("v1"));
    EXPECT_TRUE(copy.removeVariable(Variable("w1", "", 1)));
    EXPECT_TRUE(copy.removeVariable(0));
    EXPECT_FALSE(copy.removeVariable(10));
    // Three of the five removals succeeded, and the original keeps all its variables.
    EXPECT_EQ(copy.numberOfVariables(), 2);
    EXPECT_TRUE(copy != collection);
    EXPECT_EQ(collection.numberOfVariables(), 5);

    copy = collection;
    EXPECT_TRUE(copy == collection);
    // Ids match ignoring case and padding, within the same category index only.
    VariableCollection renamed;
    // Added in this order to give B and A the same indexes as in the collection above.
    renamed.addCategory("B");
    renamed.addCategory("A");
    for (const char* id : {"U1", "U2"})
        renamed.addVariable(id, "y");
    for (const char* id : {"V1", "v2"})
        renamed.addVariable(id, "y", "B");
    renamed.addVariable(new Variable(" W1 ", "y", 1));
    // The values are "y" here and "x" there, so equality does not look at values.
    EXPECT_TRUE(renamed == collection);
    EXPECT_TRUE(collection == renamed);
    // Moving u2 to another category leaves the ids and the count as they were, so only the
    // category index can make the two differ.
    renamed.removeVariable("u2");
    renamed.addVariable("u2", "y", "A");
    EXPECT_TRUE(renamed != collection);
    // Clearing the variables drops the categories too.
    copy.clearVariables();
    EXPECT_EQ(copy.numberOfVariables(), 0);
    EXPECT_EQ(copy.numberOfCategories(), 0);
}

}  // namespace
