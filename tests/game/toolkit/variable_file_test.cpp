/*
 * Checks the text form of a variable collection and its way to and from disk. Writing emits one
 * "id: value" line per variable, with a header or an empty line where the category changes;
 * parsing walks the lines and keeps a current category which those same marks change. The round
 * trip relies on both sides agreeing about the empty line. File failures show up as a null
 * collection or a false result, and the tests expect no exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"
#include "toolkit/VariableCollection.h"

namespace {

TEST(VariableFile, WritesHeadersWhereTheCategoryChanges) {
    VariableCollection collection;
    collection.addVariable("name", "demo");
    collection.addVariable("volume", "0.8", "Audio");
    collection.addVariable("width", "1024", "Video");
    // The uncategorised variable needs no header because a file starts out without a category. The
    // empty line before a header separates groups, so it is left out when the header is the first
    // line, as the next case shows.
    EXPECT_EQ(collection.toText(), "name: demo\n\n[Audio]\nvolume: 0.8\n\n[Video]\nwidth: 1024\n");

    VariableCollection headerFirst;
    headerFirst.addVariable("volume", "1", "Audio");
    EXPECT_EQ(headerFirst.toText(), "[Audio]\nvolume: 1\n");

    // Back to no category: an empty line, not a header.
    headerFirst.addVariable("late", "x");
    headerFirst.addVariable("width", "2", "Video");
    EXPECT_EQ(headerFirst.toText(), "[Audio]\nvolume: 1\n\nlate: x\n\n[Video]\nwidth: 2\n");
}

TEST(VariableFile, ReadingLineRules) {
    struct Case {
        const char* name;
        std::string file;
        const char* id;
        const char* category;  // null: uncategorised
        const char* value;     // null: absent
    };
    // A row parses a whole file and looks up one variable in it. Only the first separator splits a
    // line, so "a = b = c" keeps "b = c" as its value. A header must end with its bracket: in
    // "[Audio]\r" a carriage return follows, so no category opens and "v" stays uncategorised with
    // the value "1\r". The row with a NUL byte passes an explicit length, since a plain literal
    // would be cut at that byte.
    const Case cases[] = {
        {"separator =", "a = b = c\n", "a", nullptr, "b = c"},
        {"separator :", "a:b=c\n", "a", nullptr, "b=c"},
        {"header", "[Audio]\nvolume: 1\n", "volume", "Audio", "1"},
        {"[] ends the category", "[Audio]\n[]\nvolume: 1\n", "volume", nullptr, "1"},
        {"empty line ends the category", "[Audio]\n\nvolume: 1\n", "volume", nullptr, "1"},
        {"blank header name", "[Audio]\n[ \t]\nvolume: 1\n", "volume", nullptr, "1"},
        {"second in a category dropped", "[A]\nv: 1\nv: 2\n", "v", "A", "1"},
        {"last line without line feed read", "a: 1\nb: 2", "b", nullptr, "2"},
        {"last header without line feed", "[A]\nv: 1\n[B]", "v", "A", "1"},
        {"empty id dropped", ": 1\n", "", nullptr, nullptr},
        {"carriage returns stay in values", "[Audio]\r\nv: 1\r\n", "v", nullptr, "1\r"},
        {"overlong lines are skipped", std::string(1100, 'k') + ": 1\nok: 2\n", "ok", nullptr, "2"},
        {"a category name ends at a NUL byte", std::string("[Au\0dio]\nv: 1\n", 15), "v", "Au", "1"},
    };
    for (const Case& c : cases) {
        const auto collection = VariableCollection::parse(c.file);
        const char* value = collection->getValue(c.id, c.category);
        if (c.value == nullptr) {
            EXPECT_EQ(value, nullptr) << c.name;
        } else {
            // A failed ASSERT leaves the whole test, so the rows after it would not run.
            ASSERT_NE(value, nullptr) << c.name;
            EXPECT_STREQ(value, c.value) << c.name;
        }
    }
    EXPECT_EQ(VariableCollection::parse("[Audio]\r\nv: 1\r\n")->numberOfCategories(), 0);
    EXPECT_EQ(VariableCollection::parse(": 1\n = 2\n:\n")->numberOfVariables(), 0) << "empty ids are dropped";
    // "[a]" reopens category "A", so "V", "v" and the last "v" are one variable and the first
    // stays.
    EXPECT_EQ(VariableCollection::parse("[A]\nV: 1\nv: 2\n[a]\nv: 3\n")->numberOfVariables(), 1)
        << "ids and categories match ignoring case";
    // The overlong line is dropped as a whole: neither a shortened id nor its tail may turn into a
    // variable.
    EXPECT_EQ(VariableCollection::parse(std::string(1100, 'k') + ": 1\n")->numberOfVariables(), 0);
    // Every category read can be removed again by the name it is given out under.
    auto withNul = VariableCollection::parse(std::string("[\0x]\nv: 1\n[B\0]\nw: 2\n", 18));
    // The loop ends only because each pass removes a category. The ASSERT stops the test at a name
    // that does not match, which would otherwise repeat forever.
    while (withNul->numberOfCategories() > 0)
        ASSERT_TRUE(withNul->removeCategory(withNul->getCategory(0)));
}

TEST(VariableFile, RoundTripIsFaithfulInAnyOrder) {
    TempDir folder;
    // The name is appended directly, so path() has to end with a separator for the file to land
    // inside the folder.
    const std::string path = folder.path() + "settings.txt";
    VariableCollection collection;
    collection.addVariable("name", "demo");
    collection.addVariable("volume", "0.8", "Audio");
    // "late" follows a categorised variable on purpose. Without the empty line written before it,
    // reading would put it into "Audio", which the two lookups below would notice.
    collection.addVariable("late", "x");

    ASSERT_TRUE(collection.writeTo(path));
    auto unsorted = VariableCollection::readFrom(path);
    ASSERT_NE(unsorted, nullptr);
    EXPECT_STREQ(unsorted->getValue("late", nullptr), "x");
    EXPECT_EQ(unsorted->getValue("late", "Audio"), nullptr);
    EXPECT_TRUE(*unsorted == collection);

    collection.sortVariables();
    // The second write goes to the same path, so it also covers replacing an existing file.
    ASSERT_TRUE(collection.writeTo(path));
    auto sorted = VariableCollection::readFrom(std::string(path));
    ASSERT_NE(sorted, nullptr);
    EXPECT_TRUE(*sorted == collection);
    EXPECT_STREQ(sorted->getValue("late"), "x");
}

TEST(VariableFile, FailuresAreReported) {
    TempDir folder;
    VariableCollection collection;
    collection.addVariable("a", "1");
    EXPECT_EQ(VariableCollection::readFrom(""), nullptr);
    EXPECT_EQ(VariableCollection::readFrom(static_cast<const char*>(nullptr)), nullptr);
    EXPECT_EQ(VariableCollection::readFrom(folder.path() + "missing.txt"), nullptr);
    // A folder can exist at the path and still not be readable as a file, so it counts as a
    // failure like a missing one.
    EXPECT_EQ(VariableCollection::readFrom(folder.path()), nullptr);
    EXPECT_FALSE(collection.writeTo(""));
    // Writing does not create missing parent folders.
    EXPECT_FALSE(collection.writeTo(folder.path() + "no/such/folder/x.txt"));

    // A target that cannot be replaced (a folder) fails after the temporary
    // was written, and leaves what was there.
    const std::filesystem::path target = folder.path() + "settings";
    // The nested folder is the witness: if it is still there after the failed write, the target
    // was neither deleted nor emptied.
    std::filesystem::create_directories(target / "inside");
    EXPECT_FALSE(collection.writeTo(target.string()));
    EXPECT_TRUE(std::filesystem::is_directory(target / "inside"));
}

}  // namespace
