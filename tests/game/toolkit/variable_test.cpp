/*
 * Covers a single variable: how its id, value and category are normalised, how a line of text
 * becomes one, and when two count as equal. Values are kept as text whatever type they are set
 * from, so the checks compare strings.
 */
#include <gtest/gtest.h>

#include "toolkit/Variable.h"

namespace {

TEST(Variable, ValuesAreTrimmedTextsOfTheirType) {
    // Any surrounding blanks go, tabs included, and the negative category -5 is stored as
    // NO_CATEGORY.
    Variable variable(" volume\t", "  0.8 ", -5);
    EXPECT_STREQ(variable.getID(), "volume");
    EXPECT_STREQ(variable.getValue(), "0.8");
    EXPECT_EQ(variable.getCategory(), Variable::NO_CATEGORY);
    variable.setValue(42);
    EXPECT_STREQ(variable.getValue(), "42");
    variable.setValue(1.5);
    // Doubles are written with six decimals, so 1.5 does not come back as "1.5".
    EXPECT_STREQ(variable.getValue(), "1.500000");
    variable.setValue(true);
    EXPECT_STREQ(variable.getValue(), "true");
    variable.setValue(static_cast<const char*>(nullptr));
    // A null value becomes the empty string, so getValue() still returns a readable text.
    EXPECT_STREQ(variable.getValue(), "");
    variable.setCategory(2);
    EXPECT_EQ(variable.getCategory(), 2);
    variable.removeCategory();
    EXPECT_EQ(variable.getCategory(), Variable::NO_CATEGORY);
}

TEST(Variable, ParsingSplitsAtTheFirstSeparator) {
    struct Case {
        const char* line;
        const char* id;
        const char* value;
    };
    // An empty id or value still parses here; a collection is what refuses empty ids. Only a line
    // without any separator gives null.
    const Case cases[] = {{"a = b = c", "a", "b = c"}, {"a:b=c", "a", "b=c"}, {" =x", "", "x"}, {"k:", "k", ""}};
    for (const Case& c : cases) {
        const auto variable = Variable::parseFrom(c.line);
        ASSERT_NE(variable, nullptr) << c.line;
        EXPECT_STREQ(variable->getID(), c.id);
        EXPECT_STREQ(variable->getValue(), c.value);
        EXPECT_EQ(variable->getCategory(), Variable::NO_CATEGORY);
    }
    EXPECT_EQ(Variable::parseFrom("no separator"), nullptr);
    EXPECT_EQ(Variable::parseFrom(" \t "), nullptr);
    EXPECT_EQ(Variable::parseFrom(static_cast<const char*>(nullptr)), nullptr);
}

TEST(Variable, EqualityIsIdIgnoringCaseAndCategory) {
    // The values "1" and "2" differ on purpose: they do not count for equality.
    EXPECT_TRUE(Variable("Width", "1", 0) == Variable("width", "2", 0));
    EXPECT_TRUE(Variable("width", "1", 0) != Variable("width", "1", 1));
    Variable copy = Variable("a", "b", 3);
    EXPECT_STREQ(copy.getValue(), "b");
    EXPECT_EQ(copy.getCategory(), 3);
}

}  // namespace
