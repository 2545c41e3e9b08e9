// The localisation file defines every key the game passes, and nothing else: the keys
// the screens use (listed here), any key-like literal found in the game's sources, and
// texts the code writes in English, each its own key. Every other language's file
// translates every English key, and the game's fonts draw every character it uses.
#include "platform/LocalizedString.h"

#include "engine/files/FileUtils.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontFallbacks.h"
#include "engine/text/Utf8.h"
#include "framework/GameFonts.h"
#include "platform/GameLanguage.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

// Packed name lists, kept out of the formatter.
// clang-format off
const std::set<std::string> kKeysTheScreensUse = {
    ".SELECT_A", ".MINIGAME", ".LUCKYSCRATCH", ".LUCKYWHEEL", ".LUCKYSCRATCH_TICKETSPERPLAY",
    ".LUCKYWHEEL_TICKETSPERPLAY", ".GETMORE", ".ON", ".OFF", ".Options", ".ReportABug", ".REPORT", ".ViewRules",
    ".VIEW", ".TicketNotifications", ".SoundEffects", ".DEAL_SPEED_NORMAL", ".DEAL_SPEED_FAST",
    ".DEAL_SPEED_FASTER", ".DealSpeed", ".REDEEM_CODE", ".REDEEM_CODE_NETWORK", ".REDEEM_CODE_ENTER", ".Chips",
    ".Chip", ".Tickets", ".Ticket", ".REDEEM_CODE_SUCCESS_TEXT", ".REDEEM_CODE_SUCCESS_TITLE", ".OKAY",
    ".REDEEM_CODE_FAIL_TITLE", ".REDEEM_CODE_FAIL_TEXT", ".REDEEM_CODE_DUP_TITLE", ".REDEEM_CODE_DUP_TEXT",
    ".BACK", ".DEAL", ".TABLE_ANTE", ".TABLE_MINBET", ".TABLE_MAXBET", ".TABLE", ".RulesTitle",
    ".ScrollForMore", ".SCRATCHAGAIN", ".PLACE_BET", ".SHARE", ".PLAYAGAIN", ".GameFlow", ".TheThirdCard",
    ".BaccaratDrawingRules", ".PlayerThirdCard", ".BankerScore",
    ".3TICKETS", ".X2MULTI", // the wheel's prize texts
};
// clang-format on

// String literals of the form ".KEY": a full stop and word characters with at least one
// capital, which leaves file extensions such as ".png" out.
std::set<std::string> keyLiteralsIn(const std::string& source) {
    static const std::regex literal(R"re("(\.[A-Za-z0-9_]*[A-Z][A-Za-z0-9_]*)")re");
    std::set<std::string> keys;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), literal); it != std::sregex_iterator(); ++it) {
        keys.insert((*it)[1].str());
    }
    return keys;
}

std::set<std::string> keysInSources() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        keys.merge(keyLiteralsIn(readFile(entry.path().string())));
    }
    return keys;
}

std::string languageFile(const std::string& code) {
    return readFile(engine::FileUtils::getInstance().fullPathForFilename(Localization::fileFor(code)));
}

std::string localisationFile() { return languageFile(GameLanguage::ENGLISH); }

std::map<std::string, std::string> parsed(const std::string& content) {
    std::map<std::string, std::string> table;
    Localization::parseInto(content, table);
    return table;
}

std::string allSources() {
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR))
        if (entry.is_regular_file()) all += readFile(entry.path().string());
    return all;
}

std::string hex(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(c));
    return text;
}

}  // namespace

TEST(LocalizedKeys, SourceScanFindsKeyLiteralsOnly) {
    const std::string source = R"(label(".DEAL"); load("chip.png"); prize(".3TICKETS"); title(".Options");)"
                               R"( save(".tmp"); text("Stats."); f(". X"))";
    EXPECT_EQ(keyLiteralsIn(source), (std::set<std::string>{".3TICKETS", ".DEAL", ".Options"}));
}

TEST(LocalizedKeys, EveryKeyTheGamePassesHasAWellFormedText) {
    std::set<std::string> keys = kKeysTheScreensUse;
    keys.merge(keysInSources());
    for (const std::string& key : keys) {
        const std::string text = LocalizedString(key.c_str());
        EXPECT_NE(text, key) << key << " is not defined";
        ASSERT_FALSE(text.empty()) << key;
        // Leftovers of a line the parser did not read as intended (quotation marks inside a text are kept).
        EXPECT_EQ(text.find('\r'), std::string::npos) << key << ": " << text;
        EXPECT_NE(text.front(), '"') << key;
        EXPECT_NE(text.back(), '"') << key;
        EXPECT_NE(text.back(), ';') << key;
    }
}

TEST(LocalizedKeys, FileDefinesOnlyKeysTheGameUses) {
    const std::string content = localisationFile();
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(content.back(), '\n') << "the reader drops the last byte, which must be a line feed";
    const std::map<std::string, std::string> table = parsed(content);
    std::set<std::string> defined;
    const std::string sources = allSources();
    for (const auto& [key, text] : table) {
        if (key.front() == '.') {
            defined.insert(key);
            continue;
        }
        // A text the code writes in English is its own key, and the code still writes it.
        EXPECT_EQ(text, key);
        EXPECT_NE(sources.find('"' + key + '"'), std::string::npos) << key << " is written nowhere in the game";
    }
    std::set<std::string> used = kKeysTheScreensUse;
    used.merge(keysInSources());
    EXPECT_EQ(defined, used);
}

// Lists what each language lacks, spoils (a text the look-up would replace with English) or keeps
// that English no longer has, so a new English text cannot ship untranslated.
TEST(LocalizedKeys, EveryLanguageTranslatesEveryEnglishKey) {
    const std::map<std::string, std::string> english = parsed(localisationFile());
    ASSERT_FALSE(english.empty());
    for (const std::string& code : GameLanguage::shippedCodes()) {
        if (code == GameLanguage::ENGLISH) continue;
        const std::map<std::string, std::string> language = parsed(languageFile(code));
        ASSERT_FALSE(language.empty()) << code;
        const std::map<std::string, std::string> shown = Localization::overlay(english, language);
        std::string missing, spoilt, stale;
        for (const auto& [key, text] : english) {
            const auto found = language.find(key);
            if (found == language.end())
                missing += "\n  " + key;
            else if (shown.at(key) != found->second)
                spoilt += "\n  " + key;
        }
        for (const auto& [key, text] : language)
            if (english.count(key) == 0) stale += "\n  " + key;
        EXPECT_TRUE(missing.empty()) << code << " lacks:" << missing;
        EXPECT_TRUE(spoilt.empty()) << code << " has texts that read English instead:" << spoilt;
        EXPECT_TRUE(stale.empty()) << code << " has keys English does not:" << stale;
    }
}

// Every character of every Chinese text in every font the game sets texts in, through the fallbacks
// the game installs; a character the cut-down font lacks would draw as a question mark.
TEST(LocalizedKeys, TheGameFontsDrawEveryCharacterOfTheChineseTexts) {
    GameFonts::installFontFallbacks();
    std::set<char32_t> characters;
    for (const auto& [key, text] : parsed(languageFile(GameLanguage::SIMPLIFIED_CHINESE)))
        for (char32_t c : engine::decodeUtf8(text))
            if (c != U'\n') characters.insert(c);
    ASSERT_GT(characters.size(), 100u);
    for (const char* font : {"fonts/OpenSans-Regular.ttf", "fonts/OpenSans-Semibold.ttf", "fonts/OpenSans-Bold.ttf",
                             "fonts/OpenSans-ExtraBold.ttf", "fonts/Lobster-Regular.ttf", "fonts/Pricedown.ttf",
                             "fonts/faktos.ttf"}) {
        const auto face = engine::FontFace::open(engine::FileUtils::getInstance().fullPathForFilename(font), 24);
        ASSERT_NE(face, nullptr) << font;
        std::string lacking;
        for (char32_t c : characters)
            if (!face->hasGlyph(c)) lacking += " U+" + hex(c);
        EXPECT_TRUE(lacking.empty()) << font << " lacks" << lacking;
    }
    engine::FontFallbacks::clear();
}

TEST(LocalizedKeys, RedeemSuccessTextIsAFormatOfTwoTexts) {
    // Filled with the amount and its unit; any other "%" would be shown as it stands.
    const std::string text = LocalizedString(".REDEEM_CODE_SUCCESS_TEXT");
    const std::size_t first = text.find("%s");
    ASSERT_NE(first, std::string::npos);
    const std::size_t second = text.find("%s", first + 2);
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(text.find('%', second + 2), std::string::npos);
    EXPECT_EQ(text.find('%', first + 1), second);
}
