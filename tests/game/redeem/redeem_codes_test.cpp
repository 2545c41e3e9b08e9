/*
 * Checks the two text files behind redeem codes: redeemcodes.dat lists the spent codes and
 * queuecodes.dat holds those still to be tried, oldest first. The fixture gives each of its tests
 * a temporary folder, where a test calls RedeemCodes and compares the exact bytes left on disk.
 * The files accept and match codes by different rules, so several tests run both side by side. The
 * last test goes through GWUserData, which finds the folder through the shared FileUtils path and
 * runs the registered queue check.
 */
#include "engine/files/FileUtils.h"
#include "shell/GWUserData.h"
#include "shell/RedeemCodes.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RedeemCodeFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path().empty()); }

    // A file that is gone reads as "<missing>", which tells it apart from an empty one. Names are
    // joined straight onto dir, so dir has to end in a separator.
    std::string read(const char* name) const { return readFile(dir + name, "<missing>"); }

    // Must stay above dir, whose initialiser calls folder.path(): members are built in the order
    // of their declaration.
    TempDir folder;
    std::string dir = folder.path();
};

TEST(Lowercase, DropsSpacesAndLowersAsciiOnly) {
    const struct {
        const char* src;
        const char* dst;
    } cases[] = {
        {"Lucky 7", "lucky7"},
        {" A B  C ", "abc"},
        {"MiXeD-Case_9", "mixed-case_9"},
        {"\xC3\x84Z \xC3\xA9", "\xC3\x84z\xC3\xA9"},
        {"", ""},
    };
    for (const auto& c : cases) {
        // Dropping spaces can only shorten the text, so the source length plus the terminator is
        // enough room. The 'x' filling makes a missing terminator show up in the comparison.
        std::vector<char> dst(std::strlen(c.src) + 1, 'x');
        // The result is the length of the source, not of the text written: "Lucky 7" returns 7
        // although "lucky7" has 6 characters.
        EXPECT_EQ(lowercase(c.src, dst.data()), static_cast<int>(std::strlen(c.src))) << c.src;
        EXPECT_STREQ(dst.data(), c.dst) << c.src;
    }
}

TEST_F(RedeemCodeFiles, UsedCodesMatchIgnoringCaseAndSpacesAndSkipBlankLines) {
    EXPECT_TRUE(RedeemCodes::redeemCodeValidToUse(dir, "ABC")) << "no file: every code is valid";
    folder.write("redeemcodes.dat", "ab c\r\n\n\nLucky 7\n");
    // A whole line has to match, so "AB" stays valid beside the stored "ab c". The empty code
    // stays valid too, because the blank lines in the file are skipped and cannot match it.
    const struct {
        const char* code;
        bool valid;
    } cases[] = {
        {"ABC", false},     {"abc", false},   {"a b c", false}, {"LUCKY7", false},
        {"lucky 7", false}, {"LUCKY8", true}, {"AB", true},     {"", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RedeemCodes::redeemCodeValidToUse(dir, c.code), c.valid) << c.code;
    }
}

TEST_F(RedeemCodeFiles, MarkingAppendsTheCodeAsGiven) {
    ASSERT_TRUE(RedeemCodes::markRedeemCodeAsUsed(dir, "Promo 1"));
    ASSERT_TRUE(RedeemCodes::markRedeemCodeAsUsed(dir, "XYZ"));
    // Case and spaces are kept on disk and ignored only when codes are compared, which is why
    // "PROMO1" is refused below.
    EXPECT_EQ(read("redeemcodes.dat"), "Promo 1\nXYZ\n");
    EXPECT_FALSE(RedeemCodes::redeemCodeValidToUse(dir, "PROMO1"));
}

TEST_F(RedeemCodeFiles, QueueHandsOutOneCodePerCheckOldestFirst) {
    ASSERT_TRUE(RedeemCodes::appendToQueue(dir, "ABC"));
    ASSERT_TRUE(RedeemCodes::appendToQueue(dir, "DEF"));
    EXPECT_EQ(read("queuecodes.dat"), "ABC\nDEF\n");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "ABC");
    EXPECT_EQ(read("queuecodes.dat"), "DEF\n");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "DEF");
    // Taking the last code removes the file instead of leaving an empty one, and the temporary
    // used for rewriting is gone as well.
    EXPECT_EQ(read("queuecodes.dat"), "<missing>");
    EXPECT_EQ(read("queuecodes.tmp"), "<missing>");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "");
}

TEST_F(RedeemCodeFiles, CodesThatCannotBeOneLineAreRefusedAtEnqueue) {
    const std::string longest(RedeemCodes::MAX_CODE_LENGTH, 'A');
    // The queue is read word by word, so a code with a space is refused there; the used-codes file
    // matches ignoring spaces and keeps such a code as given.
    const struct {
        // The row with a NUL gives its length of 5 explicitly, since a plain literal would end at
        // "AB". Bytes outside ASCII are accepted by both files.
        std::string code;
        bool queued;
        bool used;
    } cases[] = {
        {longest, true, true},    {longest + "B", false, false},
        {"AB\nCD", false, false}, {"AB\rCD", false, false},
        {"AB\tCD", false, false}, {std::string("AB\0CD", 5), false, false},
        {"AB\x7f", false, false}, {"", false, false},
        {"ÉTÉ-2024", true, true}, {"AB CD", false, true},
        {" LEAD", false, true},   {"TRAIL ", false, true},
    };
    // Both files grow through all the rows and are compared once at the end, so a refused code
    // that still wrote something would show.
    std::string queued;
    std::string used;
    for (const auto& c : cases) {
        EXPECT_EQ(RedeemCodes::appendToQueue(dir, c.code), c.queued) << c.code.size();
        EXPECT_EQ(RedeemCodes::markRedeemCodeAsUsed(dir, c.code), c.used) << c.code.size();
        if (c.queued) {
            queued += c.code + "\n";
        }
        if (c.used) {
            used += c.code + "\n";
        }
    }
    EXPECT_EQ(read("queuecodes.dat"), queued);
    EXPECT_EQ(read("redeemcodes.dat"), used);
}

TEST_F(RedeemCodeFiles, AppendsWriteWholeLinesWhateverTheFileEndedWith) {
    // A last line without an ending gets one before the new code: "ABC" becomes "ABC\nNEW1\n", and
    // "ABC\r" becomes "ABC\r\nNEW1\n" with its carriage return kept.
    const struct {
        const char* before;  // null: no file
        const char* after;
    } cases[] = {
        {nullptr, "NEW1\n"},        {"", "NEW1\n"}, {"ABC", "ABC\nNEW1\n"}, {"ABC\n", "ABC\nNEW1\n"},
        {"ABC\r", "ABC\r\nNEW1\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(dir + "redeemcodes.dat");
        std::filesystem::remove(dir + "queuecodes.dat");
        if (c.before != nullptr) {
            folder.write("redeemcodes.dat", c.before);
            folder.write("queuecodes.dat", c.before);
        }
        ASSERT_TRUE(RedeemCodes::markRedeemCodeAsUsed(dir, "NEW1"));
        ASSERT_TRUE(RedeemCodes::appendToQueue(dir, "NEW1"));
        EXPECT_EQ(read("redeemcodes.dat"), c.after) << read("redeemcodes.dat");
        EXPECT_EQ(read("queuecodes.dat"), c.after);
        EXPECT_FALSE(RedeemCodes::redeemCodeValidToUse(dir, "new1"));
        // Only the rows that began with text hold ABC. It comes out of the queue without its
        // carriage return.
        if (c.before != nullptr && *c.before != '\0') {
            EXPECT_FALSE(RedeemCodes::redeemCodeValidToUse(dir, "abc"));
            EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "ABC");
        }
        EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "NEW1");
    }
}

// An append in place keeps the file's inode; a replacement through a renamed temporary does not, so a
// crash can only leave the old list or the new one.
TEST_F(RedeemCodeFiles, AppendsReplaceTheFileWholeAndLeaveNoTemporary) {
    folder.write("redeemcodes.dat", "OLD\n");
    folder.write("queuecodes.dat", "OLD\n");
    struct stat before[2]{};
    ASSERT_EQ(::stat((dir + "redeemcodes.dat").c_str(), &before[0]), 0);
    ASSERT_EQ(::stat((dir + "queuecodes.dat").c_str(), &before[1]), 0);
    ASSERT_TRUE(RedeemCodes::markRedeemCodeAsUsed(dir, "NEW"));
    ASSERT_TRUE(RedeemCodes::appendToQueue(dir, "NEW"));
    struct stat after[2]{};
    ASSERT_EQ(::stat((dir + "redeemcodes.dat").c_str(), &after[0]), 0);
    ASSERT_EQ(::stat((dir + "queuecodes.dat").c_str(), &after[1]), 0);
    EXPECT_NE(after[0].st_ino, before[0].st_ino);
    EXPECT_NE(after[1].st_ino, before[1].st_ino);
    // Listing the whole folder catches a temporary under any name. The names are sorted because
    // directory iteration has no fixed order.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"queuecodes.dat", "redeemcodes.dat"}));
}

TEST_F(RedeemCodeFiles, QueuedWordsWithControlBytesAreDropped) {
    // The literal is split after \x01 because the hex escape would otherwise take in the C. The
    // length of 22 carries the text past the NUL and ends at the T of LAST, so the rewritten queue
    // supplies the last newline.
    folder.write("queuecodes.dat", std::string("AB\x01"
                                               "C\nGOOD\nX\x7fY\nD\0E\nLAST\n",
                                               22));
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "GOOD");
    // The bad words behind GOOD are dropped in the same rewrite, not left for the next call.
    EXPECT_EQ(read("queuecodes.dat"), "LAST\n");
}

TEST_F(RedeemCodeFiles, PeekingLeavesTheCodeQueuedUntilItIsRemoved) {
    folder.write("queuecodes.dat", "ABC\nDEF\n");
    EXPECT_EQ(RedeemCodes::peekNextQueuedCode(dir), "ABC");
    EXPECT_EQ(RedeemCodes::peekNextQueuedCode(dir), "ABC");
    EXPECT_EQ(read("queuecodes.dat"), "ABC\nDEF\n");
    EXPECT_FALSE(RedeemCodes::removeQueuedCode(dir, "DEF")) << "only the first code is taken";
    // Removal compares exactly, unlike the check for used codes, and only against the head of the
    // queue.
    EXPECT_FALSE(RedeemCodes::removeQueuedCode(dir, "abc"));
    EXPECT_EQ(read("queuecodes.dat"), "ABC\nDEF\n");
    EXPECT_TRUE(RedeemCodes::removeQueuedCode(dir, "ABC"));
    EXPECT_EQ(read("queuecodes.dat"), "DEF\n");
    EXPECT_TRUE(RedeemCodes::removeQueuedCode(dir, "DEF"));
    EXPECT_EQ(read("queuecodes.dat"), "<missing>");
    EXPECT_FALSE(RedeemCodes::removeQueuedCode(dir, "DEF"));
    EXPECT_EQ(RedeemCodes::peekNextQueuedCode(dir), "");
}

TEST_F(RedeemCodeFiles, OverlongQueuedWordsAreDropped) {
    const std::string overlong(600, 'Q');
    // One long word stands before the first code and one behind it, so both the search for a code
    // and the rewrite of the rest have to drop it.
    folder.write("queuecodes.dat", overlong + "\nFIRST\n" + overlong + "\nSECOND\n");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "FIRST");
    EXPECT_EQ(read("queuecodes.dat"), "SECOND\n");
}

TEST_F(RedeemCodeFiles, QueueStaysWholeWhenTheTemporaryFileCannotBeMade) {
    folder.write("queuecodes.dat", "ABC\nDEF\n");
    // A directory under the temporary's name keeps the file from being created. The code is still
    // handed out, but the queue on disk is unchanged and still starts with ABC.
    std::filesystem::create_directory(dir + "queuecodes.tmp");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "ABC");
    EXPECT_EQ(read("queuecodes.dat"), "ABC\nDEF\n");
}

TEST_F(RedeemCodeFiles, PlayerRecordUsesTheWritableDirectoryAndRunsTheCheckAfterQueueing) {
    engine::FileUtils::getInstance().setWritablePath(dir);
    GWUserData record;
    std::vector<std::string> seen;
    RedeemCodes::setQueueCheck([this, &seen]() { seen.push_back(read("queuecodes.dat")); });
    record.addRedeemCodeToQueue("ABC");
    record.addRedeemCodeToQueue("BAD\nCODE");
    // The check holds this and a reference to a local vector, so it has to be removed before the
    // test returns.
    RedeemCodes::setQueueCheck(nullptr);
    EXPECT_TRUE(record.redeemCodeValidToUse("abc"));
    record.markRedeemCodeAsUsed("A bC");
    EXPECT_FALSE(record.redeemCodeValidToUse("abc"));
    // The writable path is shared by the process and would otherwise still point at this test's
    // folder afterwards.
    engine::FileUtils::getInstance().reset();
    // The check ran twice, the second time after the refused code, which left the queue as it was.
    EXPECT_EQ(seen, (std::vector<std::string>{"ABC\n", "ABC\n"}));
    EXPECT_EQ(read("redeemcodes.dat"), "A bC\n");
}

}  // namespace
