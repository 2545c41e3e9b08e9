/*
 * Checks that the shoe choice is stored as a single "shoe=N" line in the file named by
 * TableSettings::FILE_NAME, and that text it cannot accept gives one deck.
 */
#include "engine/files/FileUtils.h"
#include "shell/TableSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// The writable path and the loaded choice are process-wide, so both are reset on the way in and
// out. The destructor body runs before the folder member is destroyed.
struct SettingsFolder {
    TempDir folder;
    SettingsFolder() {
        engine::FileUtils::getInstance().setWritablePath(folder.path());
        TableSettings::reload();
    }
    ~SettingsFolder() {
        engine::FileUtils::getInstance().setWritablePath("");
        TableSettings::reload();
    }
    std::string file() const {
        std::ifstream in(folder.path() + TableSettings::FILE_NAME);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST(TableSettings, TheShoeChoiceLivesInItsOwnFileAndReadsBack) {
    SettingsFolder data;
    EXPECT_EQ(TableSettings::shoe(), eShoeChoice::ONE_DECK);
    ASSERT_TRUE(TableSettings::setShoe(eShoeChoice::EIGHT_DECK_SHOE));
    EXPECT_EQ(data.file(), "shoe=8\n");
    TableSettings::reload();
    EXPECT_EQ(TableSettings::shoe(), eShoeChoice::EIGHT_DECK_SHOE);
    ASSERT_TRUE(TableSettings::setShoe(eShoeChoice::ONE_DECK));
    EXPECT_EQ(data.file(), "shoe=1\n");
}

TEST(TableSettings, UnreadableFilesMeanTheOneDeckDefault) {
    // "shoe=6" is well formed but still refused, because the number must be an accepted choice.
    for (const char* text : {"", "shoe=6\n", "shoe=eight\n", "garbage"}) {
        SettingsFolder data;
        data.folder.write(TableSettings::FILE_NAME, text);
        EXPECT_EQ(TableSettings::shoe(), eShoeChoice::ONE_DECK) << text;
    }
    // An unknown key is skipped and CRLF line ends are accepted.
    EXPECT_EQ(TableSettings::parseShoe("other=1\r\nshoe=8\r\n"), eShoeChoice::EIGHT_DECK_SHOE);
}
