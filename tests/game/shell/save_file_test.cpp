/*
 * Checks how the player's record and the game settings are written to the save file and read back.
 * The file tests work in a temporary folder and go through SaveFile, while the line tests hand
 * text straight to SaveFileFormat and need no disk. Most start from a fresh record, whose defaults
 * (500 chips, dates of 2000-01-01) show whether a line was applied or ignored. The failure tests
 * check that an unsuccessful read or write leaves the record or the previous file as it was.
 */
#include "shell/GWUserData.h"
#include "shell/SaveFile.h"
#include "shell/SaveFileFormat.h"
#include "shell/SaveFileSettings.h"
#include "support/BoundByFileModes.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

using SaveFileFormat::Keys;

// Keeps the settings in plain fields, so a test can set them up directly and see what the reader
// passed on.
struct FakeSettings final : SaveFileSettings {
    int dealSpeed = 0;
    bool sound = true;
    bool music = true;

    int getDealSpeed() const override { return dealSpeed; }
    void setDealSpeed(int speed) override {
        // Anything outside 0 to 2 is dropped and the earlier speed stays. The reading test with
        // dealSpeed=9 relies on this.
        if (speed >= 0 && speed <= 2) dealSpeed = speed;
    }
    bool isSoundEnabled() const override { return sound; }
    void setSoundEnabled(bool enabled) override { sound = enabled; }
    bool isMusicEnabled() const override { return music; }
    void setMusicEnabled(bool enabled) override { music = enabled; }
};

// The text has a month counted from 1, while setDate takes it from 0: setDate(2014, 2, 7) reads as
// "2014-03-07".
std::string dateOf(const CalendarDate& date) { return date.dayText(); }

// Counts every entry in the folder, so a temporary file left behind by a save shows up as one too
// many.
int filesIn(const std::filesystem::path& dir) {
    auto entries = std::filesystem::directory_iterator(dir);
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

class SaveFileTest : public ::testing::Test {
protected:
    // An empty dir would turn path into a bare file name in the working directory.
    void SetUp() override { ASSERT_FALSE(dir.empty()); }

    // The order of these members matters: dir is initialised from folder, and path from dir.
    TempDir folder;
    const std::filesystem::path dir = folder.path();
    std::string path = (dir / SaveFile::FILE_NAME).string();
};

}  // namespace

TEST_F(SaveFileTest, FreshRecordWritesEveryLineInOrderAndStampsTheFirstDay) {
    GWUserData record;
    FakeSettings settings;
    ASSERT_TRUE(SaveFile::write(path, record, settings));
    std::string today = CalendarDate().dayText();
    // Rebuilds the day with the slashes the file uses: "2014-03-07" is cut at 0, 5 and 8 into
    // 2014, 03 and 07, giving "2014/03/07".
    std::string stamped = today.substr(0, 4) + "/" + today.substr(5, 2) + "/" + today.substr(8, 2);
    EXPECT_EQ(readFile(path), "chips=500\ntickets=0\ntableChips=0\nminiChips=0\nminiTickets=0\n"
                              "dealSpeed=0\nsound=1\nmusic=1\nlocalNotifications=1\npushNotifications=1\n"
                              "pushPermission=1\naskedForPush=1\nfirstPlayed=" +
                                  stamped +
                                  "\nlastPlayed=2000/01/01\nlastShared=2000/01/01\n"
                                  "fblike=0\ntfollow=0\ngpfollow=0\nseenTutorial=0\n");
    // Nothing but the save itself remains after a write.
    EXPECT_EQ(filesIn(dir), 1);
}

TEST_F(SaveFileTest, EveryFieldSurvivesARoundTrip) {
    GWUserData saved;
    // The largest values must come back exactly, although the reader also uses them as the
    // stopping point for numbers that are too large.
    saved.chips = LLONG_MAX;
    saved.tickets = INT_MAX;
    saved.tableChips = 12345678901234LL;
    saved.miniChips = 7;
    saved.miniTickets = 42;
    saved.firstPlayed.setDate(2014, 2, 7);
    saved.lastPlayed.setDate(2015, 11, 31);
    // 29 February of a leap year, as months count from 0.
    saved.lastShared.setDate(2016, 1, 29);
    // Each flag is set to the opposite of its default, so one that was not written or not read
    // would show up.
    saved.localNotifications = saved.pushNotifications = saved.pushPermission = saved.askedForPush = false;
    saved.fblike = saved.tfollow = saved.gpfollow = saved.seenTutorial = true;
    FakeSettings savedSettings;
    savedSettings.dealSpeed = 2;
    savedSettings.sound = false;
    savedSettings.music = false;
    ASSERT_TRUE(SaveFile::write(path, saved, savedSettings));

    GWUserData loaded;
    FakeSettings loadedSettings;
    ASSERT_EQ(SaveFile::read(path, loaded, &loadedSettings, Keys::All), SaveFile::ReadResult::Read);
    EXPECT_EQ(loaded.chips, saved.chips);
    EXPECT_EQ(loaded.tickets, saved.tickets);
    EXPECT_EQ(loaded.tableChips, saved.tableChips);
    EXPECT_EQ(loaded.miniChips, saved.miniChips);
    EXPECT_EQ(loaded.miniTickets, saved.miniTickets);
    EXPECT_EQ(dateOf(loaded.firstPlayed), "2014-03-07");
    EXPECT_EQ(dateOf(loaded.lastPlayed), "2015-12-31");
    EXPECT_EQ(dateOf(loaded.lastShared), "2016-02-29");
    EXPECT_EQ(loaded.lastShared.time, saved.lastShared.time);
    EXPECT_FALSE(loaded.localNotifications || loaded.pushNotifications || loaded.pushPermission || loaded.askedForPush);
    EXPECT_TRUE(loaded.fblike && loaded.tfollow && loaded.gpfollow && loaded.seenTutorial);
    EXPECT_EQ(loadedSettings.dealSpeed, 2);
    EXPECT_FALSE(loadedSettings.sound);
    EXPECT_FALSE(loadedSettings.music);
}

TEST_F(SaveFileTest, AHandOwedAtTheTableIsSavedAsPaid) {
    GWUserData record;
    record.chips = 490;
    record.tableChips = 30;
    // Owed amounts are added on the way to the file: 490 + 19 = 509 chips and 30 + 9 = 39 table
    // chips. The file holds the sums, so the loaded record owes nothing and the hand is not paid
    // twice.
    record.owedChips = 19;
    record.owedTableChips = 9;
    FakeSettings settings;
    ASSERT_TRUE(SaveFile::write(path, record, settings));
    GWUserData loaded;
    ASSERT_EQ(SaveFile::read(path, loaded, &settings, Keys::All), SaveFile::ReadResult::Read);
    EXPECT_EQ(loaded.chips, 509);
    EXPECT_EQ(loaded.tableChips, 39);
    EXPECT_EQ(loaded.owedChips, 0);
    EXPECT_EQ(record.chips, 490) << "the record shows the hand as the table does";

    // Adding the 19 owed would overflow by 14, so the written sum stops at LLONG_MAX.
    record.chips = LLONG_MAX - 5;
    // Finding the text at position 0 with rfind means that the save begins with it.
    EXPECT_EQ(SaveFileFormat::formatSaveText(record, settings).rfind("chips=" + std::to_string(LLONG_MAX) + "\n", 0), 0u);
}

TEST_F(SaveFileTest, DatesOutsideFourYearDigitsAreWrittenAsTheNearestDateTheFileHolds) {
    const struct {
        // The month counts from 0 here, as setDate takes it, and from 1 in the expected text,
        // which has no padding: year 999, month 6 gives "999-7-15".
        int year, month, day;
        const char* expected;
    } cases[] = {
        {12026, 4, 1, "9999-12-31"},
        {9999, 11, 31, "9999-12-31"},
        {-5, 3, 9, "0-1-1"},
        {999, 6, 15, "999-7-15"},
    };
    for (const auto& c : cases) {
        GWUserData saved;
        saved.lastPlayed.setDate(c.year, c.month, c.day);
        FakeSettings settings;
        ASSERT_TRUE(SaveFile::write(path, saved, settings));
        GWUserData loaded;
        // A date different from the default and from every expected one, so a line that was
        // skipped cannot pass.
        loaded.lastPlayed.setDate(2001, 0, 1);
        ASSERT_EQ(SaveFile::read(path, loaded, &settings, Keys::All), SaveFile::ReadResult::Read);
        const CalendarDate& date = loaded.lastPlayed;
        EXPECT_EQ(std::to_string(date.year()) + "-" + std::to_string(date.month() + 1) + "-" +
                      std::to_string(date.day()),
                  c.expected)
            << c.year;
    }
}

struct LineCase {
    const char* name;
    // A std::string rather than a C string, because one case holds a NUL byte. That case gives its
    // length: 8 characters of "chips=12", the NUL, and 3 more make 12.
    std::string text;
    std::function<void(const GWUserData&, const FakeSettings&)> check;
};

// In these rows 500 chips means the line was ignored, and 0 means it was applied but its value did
// not start with a number. So "chips==5" gives 0, its value being "=5", while the key of
// "middle=chips=7" is "middle" and changes nothing.
TEST(SaveFileLines, EachLineFollowsTheReadingRules) {
    // Exactly one piece long, so the next piece starts at "chips=5" and is read as a line of its
    // own. With three characters fewer the cut falls inside the key: "chi" ends the first piece
    // and "ps=6" begins the next, which is no known key.
    const std::string longPad(SaveFileFormat::LINE_PIECE_LENGTH, 'x');
    const LineCase cases[] = {
        {"no tableChips line takes the balance", "chips=1234\n", [](auto& r, auto&) { EXPECT_EQ(r.tableChips, 1234); }},
        {"tableChips=0 stays 0", "chips=1234\ntableChips=0\n", [](auto& r, auto&) { EXPECT_EQ(r.tableChips, 0); }},
        {"letters read as 0", "chips=abc\n", [](auto& r, auto&) { EXPECT_EQ(r.chips, 0); }},
        {"leading digits with sign", "chips=  +42xyz\ntickets=12abc\n",
         [](auto& r, auto&) {
             // Leading spaces and the plus sign are accepted, and reading stops at the first
             // character that is not a digit.
             EXPECT_EQ(r.chips, 42);
             EXPECT_EQ(r.tickets, 12);
         }},
        {"too large stops at the limit", "chips=99999999999999999999\ntickets=99999999999\n",
         [](auto& r, auto&) {
             // Each number stops at the limit of its own field's type, so tickets ends at INT_MAX
             // and not at the larger limit of chips.
             EXPECT_EQ(r.chips, LLONG_MAX);
             EXPECT_EQ(r.tickets, INT_MAX);
         }},
        {"negative counts read as 0",
         "chips=-5000\ntickets=-3\ntableChips=-1\nminiChips=-99999999999999999999\nminiTickets=-7\n",
         [](auto& r, auto&) {
             // Also holds for a number below the range of long long, as in the miniChips line.
             EXPECT_EQ(r.chips, 0);
             EXPECT_EQ(r.tickets, 0);
             EXPECT_EQ(r.tableChips, 0);
             EXPECT_EQ(r.miniChips, 0);
             EXPECT_EQ(r.miniTickets, 0);
         }},
        {"a negative balance without tableChips gives no negative winnings", "chips=-40\n",
         [](auto& r, auto&) { EXPECT_EQ(r.tableChips, 0); }},
        {"no equals sign is skipped", "chips\n", [](auto& r, auto&) { EXPECT_EQ(r.chips, 500); }},
        {"keys are case-sensitive", "Chips=10\n", [](auto& r, auto&) { EXPECT_EQ(r.chips, 500); }},
        {"only the first equals sign splits", "chips==5\nmiddle=chips=7\n",
         [](auto& r, auto&) { EXPECT_EQ(r.chips, 0); }},
        {"CR LF endings", "chips=77\r\ntickets=4\r\r\n",
         [](auto& r, auto&) {
             EXPECT_EQ(r.chips, 77);
             EXPECT_EQ(r.tickets, 4);
         }},
        {"last line without a line feed", "tickets=9", [](auto& r, auto&) { EXPECT_EQ(r.tickets, 9); }},
        {"text stops at a NUL byte",
         std::string("chips=12\0"
                     "34\n",
                     12),
         [](auto& r, auto&) { EXPECT_EQ(r.chips, 12); }},
        {"long line arrives in pieces", longPad + "chips=5\n", [](auto& r, auto&) { EXPECT_EQ(r.chips, 5); }},
        {"a piece cut in a key is unknown", std::string(SaveFileFormat::LINE_PIECE_LENGTH - 3, 'y') + "chips=6\n",
         [](auto& r, auto&) { EXPECT_EQ(r.chips, 500); }},
        {"month 13 without a day keeps the date", "firstPlayed=2014/13\n",
         [](auto& r, auto&) { EXPECT_EQ(dateOf(r.firstPlayed), "2000-01-01"); }},
        {"a full date", "firstPlayed=2014/03/07\n",
         [](auto& r, auto&) { EXPECT_EQ(dateOf(r.firstPlayed), "2014-03-07"); }},
        {"unreached parts keep the earlier line's", "lastPlayed=2014/03/07\nlastPlayed=2019\n",
         [](auto& r, auto&) { EXPECT_EQ(dateOf(r.lastPlayed), "2019-03-07"); }},
        {"impossible days roll over", "lastShared=2015/02/30\n",
         [](auto& r, auto&) { EXPECT_EQ(dateOf(r.lastShared), "2015-03-02"); }},
        {"flags are set by any non-zero number", "fblike=5\nlocalNotifications=0\npushPermission=abc\n",
         [](auto& r, auto&) {
             EXPECT_TRUE(r.fblike);
             EXPECT_FALSE(r.localNotifications);
             // Letters read as 0, which turns off a flag that is on by default.
             EXPECT_FALSE(r.pushPermission);
         }},
        {"settings go to their owners", "dealSpeed=1\nsound=0\nmusic=7\n",
         [](auto&, auto& s) {
             EXPECT_EQ(s.dealSpeed, 1);
             EXPECT_FALSE(s.sound);
             EXPECT_TRUE(s.music);
         }},
        {"the owner refuses a bad deal speed", "dealSpeed=2\ndealSpeed=9\n",
         [](auto&, auto& s) { EXPECT_EQ(s.dealSpeed, 2); }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record and new settings for each row, so no row sees what an earlier one set.
        GWUserData record;
        FakeSettings settings;
        SaveFileFormat::applySaveText(c.text, record, &settings, Keys::All);
        c.check(record, settings);
    }
}

TEST(SaveFileLines, WatchLoaderReadsOnlyTheBalanceStatisticsAndTwoDates) {
    GWUserData source;
    source.chips = 900;
    source.tickets = 4;
    source.miniChips = 30;
    source.miniTickets = 2;
    source.lastShared.setDate(2016, 5, 1);
    source.lastPlayed.setDate(2016, 5, 2);
    source.fblike = true;
    // Like fblike and the deal speed, this differs from its default, so a reader that took more
    // than it should would be noticed below.
    source.localNotifications = false;
    FakeSettings sourceSettings;
    sourceSettings.dealSpeed = 2;
    std::string text = SaveFileFormat::formatSaveText(source, sourceSettings);
    // Removes the whole line, 13 characters with its line feed. The loader then has to fall back
    // on the balance, which is why tableChips is expected to be 900.
    text.replace(text.find("tableChips=0\n"), 13, "");

    GWUserData watched;
    FakeSettings untouched;
    SaveFileFormat::applySaveText(text, watched, &untouched, Keys::Watch);
    EXPECT_EQ(watched.chips, 900);
    EXPECT_EQ(watched.tickets, 4);
    EXPECT_EQ(watched.tableChips, 900);
    EXPECT_EQ(watched.miniChips, 30);
    EXPECT_EQ(watched.miniTickets, 2);
    EXPECT_EQ(dateOf(watched.lastPlayed), "2016-06-02");
    // The source holds June 2016, so the default here shows that the line was passed over.
    EXPECT_EQ(dateOf(watched.lastShared), "2000-01-01");
    EXPECT_FALSE(watched.fblike);
    EXPECT_TRUE(watched.localNotifications);
    EXPECT_EQ(untouched.dealSpeed, 0);
}

TEST_F(SaveFileTest, MissingFileLeavesTheDefaults) {
    GWUserData record;
    FakeSettings settings;
    EXPECT_EQ(SaveFile::read(path, record, &settings, Keys::All), SaveFile::ReadResult::Missing);
    EXPECT_EQ(record.chips, 500);
    // The rule that a save without a tableChips line takes the balance does not apply when there
    // is no file: the value stays 0, not 500.
    EXPECT_EQ(record.tableChips, 0);
}

TEST_F(SaveFileTest, ASaveThatIsThereButCannotBeReadIsToldApartFromAMissingOne) {
    const std::string folderInPlace = (dir / "folder" / SaveFile::FILE_NAME).string();
    // Creates a folder that bears the save file's own name.
    std::filesystem::create_directories(folderInPlace);
    const std::string shut = (dir / "shut.dat").string();
    std::ofstream(shut) << "chips=7000\n";
    std::filesystem::permissions(shut, std::filesystem::perms::none);
    const struct {
        const char* name;
        std::string path;
        const char* why;
    } cases[] = {
        {"a folder in its place", folderInPlace, "Is a directory"},
        {"mode 000", shut, "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A privileged user can read a file of mode 000, so the reading happens inside this
        // helper, and the test stops if the helper reports failure.
        ASSERT_TRUE(runBoundByFileModes([&] {
            GWUserData record;
            FakeSettings settings;
            std::string why;
            EXPECT_EQ(SaveFile::read(c.path, record, &settings, Keys::All, &why), SaveFile::ReadResult::Unreadable);
            EXPECT_EQ(why, c.why);
            // The defaults stay; the 7000 in the shut file must not get through.
            EXPECT_EQ(record.chips, 500);
        }));
    }
}

TEST_F(SaveFileTest, UncreatableFileWritesNothingAndSaysSo) {
    GWUserData record;
    FakeSettings settings;
    // The parent folder does not exist, and the save does not create it.
    std::string unreachable = (dir / "missing-folder" / SaveFile::FILE_NAME).string();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveFile::write(unreachable, record, settings));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("SAVE: could not write"), std::string::npos);
    // A failed save leaves the first day unset, so a later successful one can still stamp it.
    EXPECT_TRUE(GWUserData::isDateUnset(record.firstPlayed));
}

TEST_F(SaveFileTest, SaveFailingMidwayLeavesThePreviousFileWhole) {
    GWUserData record;
    record.chips = 1000;
    FakeSettings settings;
    ASSERT_TRUE(SaveFile::write(path, record, settings));
    const std::string before = readFile(path);

    // The file-size limit makes the write stop partway, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Only the soft limit is lowered. The hard limit stays, which is what allows the old value to
    // be put back without special rights.
    rlimit small = original;
    small.rlim_cur = 160;  // under the save's size, over the line it prints
    // If the save fitted within the limit, the write below would succeed and test nothing.
    ASSERT_GT(before.size(), small.rlim_cur);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    record.chips = 5;
    testing::internal::CaptureStderr();
    bool saved = SaveFile::write(path, record, settings);
    std::string said = testing::internal::GetCapturedStderr();
    // The limit holds for the whole process, so it is lifted before the checks. With SIGXFSZ
    // ignored, passing it makes the write fail with an error instead of ending the process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &original), 0);

    EXPECT_FALSE(saved);
    EXPECT_NE(said.find("SAVE: could not write " + path + ": File too large"), std::string::npos) << said;
    EXPECT_EQ(readFile(path), before);
    // The half-written data has been cleaned up too.
    EXPECT_EQ(filesIn(dir), 1);
    GWUserData loaded;
    ASSERT_EQ(SaveFile::read(path, loaded, &settings, Keys::All), SaveFile::ReadResult::Read);
    EXPECT_EQ(loaded.chips, 1000);

    // The same record now saves normally, so the failure left nothing behind that blocks the next
    // attempt.
    ASSERT_TRUE(SaveFile::write(path, record, settings));
    ASSERT_EQ(SaveFile::read(path, loaded, &settings, Keys::All), SaveFile::ReadResult::Read);
    EXPECT_EQ(loaded.chips, 5);
}
