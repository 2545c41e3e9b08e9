/*
 * Pins how text tables are parsed, looked up and layered by language, and how the language itself
 * is chosen. The parser cases hand strings straight to parseInto; the fixture cases write real
 * files under a temporary asset root and read them back through LocalizedString. The loaded table
 * and the current language are process-wide and outlive a test, so the fixture purges the table on
 * both sides of a test and puts the language back to English. The two table tests at the end need
 * no files: they map locale, setting and flag text to a language code.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/files/FileUtils.h"
#include "platform/GameLanguage.h"
#include "platform/LanguageChoice.h"
#include "platform/LocalizedString.h"
#include "support/TempDir.h"

namespace {

using Table = std::map<std::string, std::string>;

// Returns a fresh table per call, so no case sees entries another one left behind.
Table parse(const std::string& content) {
    Table table;
    Localization::parseInto(content, table);
    return table;
}

// Fixes the parser's exact habits, odd ones included, because shipped tables are read by these
// rules and a tidier parser would change what some lines mean.
TEST(LocalizationParser, LineRules) {
    struct Case {
        const char* name;
        std::string file;
        Table expected;
    };
    // The last byte of the file goes before lines are read, normally the final line feed; without
    // one, xyz reads as xy. The character before the = is dropped whatever it is, so KEY=VALUE
    // gives KE while a quoted key loses its closing mark. A value loses its closing mark and
    // semicolon when they end the line, so a carriage return after them keeps all three characters
    // in the value.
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

// Gives a test its own asset folder and an empty table cache, so a look-up reads what the test
// itself wrote.
class LocalizedStringFile : public ::testing::Test {
protected:
    // The purge matters because a table loaded by an earlier test would otherwise keep answering,
    // and the new folder would not be read.
    void SetUp() override {
        engine::FileUtils::getInstance().setAssetRoot(assets.path());
        engine::FileUtils::getInstance().setSearchPaths({});
        PurgeLocalizedStringCache();
    }
    // Puts the shared state back even when a failed ASSERT ended the test body early with another
    // language set.
    void TearDown() override {
        SetLocalizationLanguage(std::string("en"));
        PurgeLocalizedStringCache();
        engine::FileUtils::getInstance().reset();
    }
    // Writes the English table, which is also the one other languages fall back to.
    void write(const std::string& content) { assets.write("languages/Localized_en", content); }
    TempDir assets;
};

TEST_F(LocalizedStringFile, LooksUpKeysAndAnswersMissingOnesWithTheKey) {
    write("\".DEAL\" = \"Deal\";\n\".EMPTY\" = \"\";\n");
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    EXPECT_STREQ(LocalizedString(".DEAL", "a comment"), "Deal");
    // EXPECT_EQ on two char pointers compares addresses, so a missing key must come back as the
    // caller's own pointer, not as an equal copy. The key sits in a variable because two equal
    // literals need not share an address.
    const char* missing = ".NOT_THERE";
    EXPECT_EQ(LocalizedString(missing), missing);
    // This key is in the file, but an empty text is treated like a missing one and the key comes
    // back.
    const char* empty = ".EMPTY";
    EXPECT_EQ(LocalizedString(empty), empty);
    EXPECT_EQ(LocalizedString(nullptr), nullptr);
}

TEST_F(LocalizedStringFile, TableIsKeptUntilPurged) {
    write("\".A\" = \"one\";\n");
    EXPECT_STREQ(LocalizedString(".A"), "one");
    // Changes the file on disk only; the table in memory still says "one" until the purge below.
    write("\".A\" = \"two\";\n");
    EXPECT_STREQ(LocalizedString(".A"), "one");
    PurgeLocalizedStringCache();
    EXPECT_STREQ(LocalizedString(".A"), "two");
}

TEST_F(LocalizedStringFile, EmptyOrMissingFileAnswersEveryKeyUnchanged) {
    const char* key = ".OKAY";
    EXPECT_EQ(LocalizedString(key), key);
    // The look-up above found no file, the next one finds a file of no bytes; both hand back the
    // caller's pointer.
    write("");
    EXPECT_EQ(LocalizedString(key), key);
    // Read again on every look-up while nothing loaded.
    write("\".OKAY\" = \"OK\";\n");
    EXPECT_STREQ(LocalizedString(key), "OK");
}

// The requested language is remembered as Italian, while the code, the picture folder and the
// texts are those of English. An unknown code string such as xx-Nope also ends in English texts.
TEST_F(LocalizedStringFile, ALanguageTheGameDoesNotShipReadsEnglish) {
    write("\".DEAL\" = \"Deal\";\n");
    SetLocalizationLanguage(engine::LanguageType::Italian);
    EXPECT_EQ(GetLocalizationLanguage(), engine::LanguageType::Italian);
    EXPECT_EQ(GetLocalizationLanguageCode(), "en");
    EXPECT_EQ(GetLocalizationPictureFolder(), "");
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    SetLocalizationLanguage(std::string("xx-Nope"));
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    SetLocalizationLanguage(engine::LanguageType::English);
}

// Chinese over English: each key the Chinese file lacks or spoils reads English, the others Chinese.
TEST_F(LocalizedStringFile, TheLanguagesFileFallsBackToEnglishKeyByKey) {
    write("\".DEAL\" = \"Deal\";\n\".BACK\" = \"Back\";\n\".EMPTY\" = \"Empty\";\n"
          "\".BROKEN\" = \"Broken\";\n\".FORMAT\" = \"Worth %s %s.\";\n\".SWAPPED\" = \"%d of %s\";\n");
    // The value of .BROKEN is the first two bytes of a three-byte UTF-8 character, so it cannot be
    // shown. .SWAPPED holds %s before %d where English has %d before %s.
    assets.write("languages/Localized_zh-Hans",
                 "\".DEAL\" = \"\u53D1\u724C\";\n\".EMPTY\" = \"\";\n\".BROKEN\" = \"\xE5\x8F\";\n"
                 "\".FORMAT\" = \"\u4EF7\u503C %s %s\u3002\";\n\".SWAPPED\" = \"%s \u7684 %d\";\n"
                 "\".ONLY_HERE\" = \"\u53EA\";\n");
    // Loads the English table first, so the Chinese text further down proves that switching the
    // language discards a loaded table without an explicit purge.
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    SetLocalizationLanguage(engine::LanguageType::Chinese);
    EXPECT_EQ(GetLocalizationLanguageCode(), "zh-Hans");
    EXPECT_EQ(GetLocalizationPictureFolder(), "zh-Hans/");
    EXPECT_STREQ(LocalizedString(".DEAL"), "\u53D1\u724C") << "the language's text, read afresh after the switch";
    EXPECT_STREQ(LocalizedString(".BACK"), "Back") << "missing";
    EXPECT_STREQ(LocalizedString(".EMPTY"), "Empty") << "empty";
    EXPECT_STREQ(LocalizedString(".BROKEN"), "Broken") << "cut UTF-8";
    EXPECT_STREQ(LocalizedString(".FORMAT"), "\u4EF7\u503C %s %s\u3002") << "same conversions";
    // Callers pass the arguments in the English order, here a number and then a string. The
    // Chinese format would read the number as a string pointer, so the English text is used
    // instead.
    EXPECT_STREQ(LocalizedString(".SWAPPED"), "%d of %s") << "conversions in another order";
    // The fallback does not limit the keys: one that English lacks still reads from the language's
    // own file.
    EXPECT_STREQ(LocalizedString(".ONLY_HERE"), "\u53EA");
    SetLocalizationLanguage(std::string("en"));
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
}

// With no Chinese file at all, the look-up still reaches the English table instead of returning
// the key.
TEST_F(LocalizedStringFile, AMissingLanguageFileReadsEnglish) {
    write("\".DEAL\" = \"Deal\";\n");
    SetLocalizationLanguage(std::string("zh-Hans"));
    EXPECT_STREQ(LocalizedString(".DEAL"), "Deal");
    SetLocalizationLanguage(std::string("en"));
}

// At launch: the player's setting file in the save folder, then the device's locale; the forced code beats both.
TEST_F(LocalizedStringFile, TheLaunchChoiceReadsTheSettingFileThenTheSystem) {
    TempDir saves;
    engine::FileUtils::getInstance().setWritablePath(saves.path());
    // The second line shows that the choice is read from the first line alone.
    saves.write(LanguageChoice::SETTING_FILE, "zh-Hans\nanything after the first line\n");
    LanguageChoice::apply();
    EXPECT_EQ(GetLocalizationLanguageCode(), "zh-Hans");
    LanguageChoice::force("en");
    LanguageChoice::apply();
    EXPECT_EQ(GetLocalizationLanguageCode(), "en");
    // An empty code lifts the forced choice, and the blank first line written next counts as no
    // setting, which leaves the system's locale to decide.
    LanguageChoice::force("");
    saves.write(LanguageChoice::SETTING_FILE, "\n");
    LanguageChoice::apply();
    EXPECT_EQ(GetLocalizationLanguageCode(), "en") << "the suites run in the C locale";
}

// Chinese without a region, with China or Singapore, or marked Hans gives zh-Hans; Taiwan, Hong
// Kong and Hant give English. Letter case, the separator and a suffix such as .UTF-8 make no
// difference, and unreadable bytes fall to English too.
TEST(GameLanguage, ALocaleChoosesAShippedLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_SG", "zh-Hans"},
        {"zh", "zh-Hans"},
        {"zh-Hans", "zh-Hans"},
        {"zh-Hans-CN", "zh-Hans"},
        {"ZH_cn.gb18030", "zh-Hans"},
        {"zh_TW", "en"},
        {"zh_HK.UTF-8", "en"},
        {"zh-Hant", "en"},
        {"zh-Hant-TW", "en"},
        {"en_GB", "en"},
        {"en_US.UTF-8@euro", "en"},
        {"fr_FR.UTF-8", "en"},
        {"C", "en"},
        {"POSIX", "en"},
        {"", "en"},
        {"garbage", "en"},
        {"\xFF\xFE_/.", "en"},
    };
    for (const auto& [locale, code] : cases)
        EXPECT_STREQ(GameLanguage::fromLocale(locale), code) << locale;
}

TEST(LanguageChoice, TheFlagBeatsTheSettingWhichBeatsTheSystem) {
    struct Case {
        const char* forced;
        const char* setting;
        const char* system;
        const char* chosen;
    };
    // Blanks and line ends count as unset, so the next source is asked. An unknown name does not:
    // a forced klingon gives English even though the system says zh_CN.
    const Case cases[] = {
        {"", "", "zh_CN.UTF-8", "zh-Hans"},
        {"", "zh-Hans\n", "en_GB", "zh-Hans"},
        {"en", "zh-Hans", "zh_CN", "en"},
        {"zh-Hans", "", "C", "zh-Hans"},
        {"  ", " \n", "", "en"},
        {"klingon", "", "zh_CN", "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageChoice::choose(c.forced, c.setting, c.system), c.chosen)
            << c.forced << " / " << c.setting << " / " << c.system;
}

}  // namespace
