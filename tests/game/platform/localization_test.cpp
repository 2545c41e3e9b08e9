/*
 * Checks how the text table is read from its file and how keys are looked up in it. The parser
 * tests feed strings straight to parseInto; the others write a language file into a temporary
 * asset folder and go through LocalizedString. Table, language and asset root are shared by the
 * whole process, so the fixture clears the table around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/files/FileUtils.h"
#include "platform/LocalizedString.h"
#include "support/TempDir.h"

namespace {

using Table = std::map<std::string, std::string>;

Table parse(const std::string& content) {
    Table table;
    Localization::parseInto(content, table);
    return table;
}

TEST(LocalizationParser, LineRules) {
    struct Case {
        const char* name;
        std::string file;
        Table expected;
    };
    // The parser goes by position, not by matching quotation marks. The character before = is
    // taken for the closing mark, so KEY=VALUE loses its Y, and the last byte of the file is taken
    // for a line end, so an unfinished xyz becomes xy.
    const Case cases[] = {
        {"quoted with blanks", "\".BACK\" = \"Back\";\n", {{".BACK", "Back"}}},
        {"quoted without blanks", "\".BACK\"=\"Back\";\n", {{".BACK", "Back"}}},
        {"character before = dropped", "KEY=VALUE\n", {{"KE", "VALUE"}}},
        {"= first keeps the whole line as key", "=x\n", {{"=x", "x"}}},
        {"escaped line feed", "\".T\" = \"One.\\nTwo.\";\n", {{".T", "One.\nTwo."}}},
        {"// anywhere skips the line", "\".URL\" = \"http://example.com\";\n", {}},
        {"/* skips only its own line", "/* note\n\".A\" = \"a\";\n", {{".A", "a"}}},
        {"line without = skipped", "\".A\" \"a\";\n", {}},
        {"first definition wins", "\".A\" = \"first\";\n\".A\" = \"second\";\n", {{".A", "first"}}},
        {"carriage returns kept", "\".A\" = \"a\";\r\n", {{".A", "a\";\r"}}},
        {"last byte dropped", "\".A\" = \"abc\";\n\".B\" = xyz", {{".A", "abc"}, {".B", "xy"}}},
        {"inner quotation marks stay", "\".Q\" = \"say \"hi\" now\";\n", {{".Q", "say \"hi\" now"}}},
        {"tabs trimmed", "\t\".A\"\t=\t\"a\";\t\n", {{".A", "a"}}},
        {"empty file", "", {}},
        {"one byte", "\n", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse(c.file), c.expected) << c.name;
}

class LocalizedStringFile : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setAssetRoot(assets.path());
        engine::FileUtils::getInstance().setSearchPaths({});
        // A table loaded by an earlier test would otherwise answer the look-ups, and the new
        // folder would never be read.
        PurgeLocalizedStringCache();
    }
    void TearDown() override {
        PurgeLocalizedStringCache();
        engine::FileUtils::getInstance().reset();
    }
    void write(const std::string& content) { assets.write("languages/Localized_en", content); }
    TempDir assets;
};

TEST_F(LocalizedStringFile, LooksUpKeysAndAnswersMissingOnesWithTheKey) {
    write("\".DEAL\" = \"Deal\";\n\".EMPTY\" = \"\";\n");
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    EXPECT_STREQ(LocalizedString(".DEAL", "a comment"), "Deal");
    const char* missing = ".NOT_THERE";
    // Both sides are plain pointers, so this demands the caller's own pointer back, not just equal
    // text. An empty translation is treated like a missing one.
    EXPECT_EQ(LocalizedString(missing), missing);
    const char* empty = ".EMPTY";
    EXPECT_EQ(LocalizedString(empty), empty);
    EXPECT_EQ(LocalizedString(nullptr), nullptr);
}

TEST_F(LocalizedStringFile, TableIsKeptUntilPurged) {
    write("\".A\" = \"one\";\n");
    EXPECT_STREQ(LocalizedString(".A"), "one");
    write("\".A\" = \"two\";\n");
    // The file has changed, but the loaded table still answers until it is purged.
    EXPECT_STREQ(LocalizedString(".A"), "one");
    PurgeLocalizedStringCache();
    EXPECT_STREQ(LocalizedString(".A"), "two");
}

// A load that yields no entries is not remembered, so a file that turns up later works without a
// purge.
TEST_F(LocalizedStringFile, EmptyOrMissingFileAnswersEveryKeyUnchanged) {
    const char* key = ".OKAY";
    EXPECT_EQ(LocalizedString(key), key);
    write("");
    EXPECT_EQ(LocalizedString(key), key);
    // Read again on every look-up while nothing loaded.
    write("\".OKAY\" = \"OK\";\n");
    EXPECT_STREQ(LocalizedString(key), "OK");
}

TEST_F(LocalizedStringFile, TheLanguageIsOnlyStored) {
    write("\".DEAL\" = \"Deal\";\n");
    SetLocalizationLanguage(engine::LanguageType::Italian);
    EXPECT_EQ(GetLocalizationLanguage(), engine::LanguageType::Italian);
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    // The fixture does not reset the language, so the test puts it back itself.
    SetLocalizationLanguage(engine::LanguageType::English);
}

}  // namespace
