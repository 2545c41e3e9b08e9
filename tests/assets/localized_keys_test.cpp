// The localisation file defines every key the game passes, and nothing else: the keys
// the screens use (listed here) and any key-like literal found in the game's sources.
#include "platform/LocalizedString.h"

#include "engine/files/FileUtils.h"
#include "support/ReadFile.h"

#include <gtest/gtest.h>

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

std::string localisationFile() {
    return readFile(engine::FileUtils::getInstance().fullPathForFilename("languages/Localized_en"));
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
        // Leftovers of a line the parser did not read as intended.
        EXPECT_EQ(text.find_first_of("\"\r"), std::string::npos) << key << ": " << text;
        EXPECT_NE(text.back(), ';') << key;
    }
}

TEST(LocalizedKeys, FileDefinesOnlyKeysTheGameUses) {
    const std::string content = localisationFile();
    ASSERT_FALSE(content.empty());
    EXPECT_EQ(content.back(), '\n') << "the reader drops the last byte, which must be a line feed";
    std::map<std::string, std::string> table;
    Localization::parseInto(content, table);
    std::set<std::string> defined;
    for (const auto& [key, text] : table) {
        defined.insert(key);
    }
    std::set<std::string> used = kKeysTheScreensUse;
    used.merge(keysInSources());
    EXPECT_EQ(defined, used);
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
