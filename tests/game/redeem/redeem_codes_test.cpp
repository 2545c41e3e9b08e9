#include "engine/files/FileUtils.h"
#include "shell/GWUserData.h"
#include "shell/RedeemCodes.h"
#include "support/ReadFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RedeemCodeFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(folder.path().empty()); }

    std::string read(const char* name) const { return readFile(dir + name, "<missing>"); }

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
        std::vector<char> dst(std::strlen(c.src) + 1, 'x');
        EXPECT_EQ(lowercase(c.src, dst.data()), static_cast<int>(std::strlen(c.src))) << c.src;
        EXPECT_STREQ(dst.data(), c.dst) << c.src;
    }
}

TEST_F(RedeemCodeFiles, UsedCodesMatchIgnoringCaseAndSpacesAndSkipBlankLines) {
    EXPECT_TRUE(RedeemCodes::redeemCodeValidToUse(dir, "ABC")) << "no file: every code is valid";
    folder.write("redeemcodes.dat", "ab c\r\n\n\nLucky 7\n");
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
    EXPECT_EQ(read("queuecodes.dat"), "<missing>");
    EXPECT_EQ(read("queuecodes.tmp"), "<missing>");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "");
}

TEST_F(RedeemCodeFiles, CodesThatCannotBeOneLineAreRefusedAtEnqueue) {
    const std::string longest(RedeemCodes::MAX_CODE_LENGTH, 'A');
    const struct {
        std::string code;
        bool accepted;
    } cases[] = {
        {longest, true},    {longest + "B", false},
        {"AB\nCD", false},  {"AB\rCD", false},
        {"AB\tCD", false},  {std::string("AB\0CD", 5), false},
        {"AB\x7f", false},  {"", false},
        {"ÉTÉ-2024", true},
    };
    std::string expected;
    for (const auto& c : cases) {
        EXPECT_EQ(RedeemCodes::appendToQueue(dir, c.code), c.accepted) << c.code.size();
        EXPECT_EQ(RedeemCodes::markRedeemCodeAsUsed(dir, c.code), c.accepted) << c.code.size();
        if (c.accepted) {
            expected += c.code + "\n";
        }
    }
    EXPECT_EQ(read("queuecodes.dat"), expected);
    EXPECT_EQ(read("redeemcodes.dat"), expected);
}

TEST_F(RedeemCodeFiles, OverlongQueuedWordsAreDropped) {
    const std::string overlong(600, 'Q');
    folder.write("queuecodes.dat", overlong + "\nFIRST\n" + overlong + "\nSECOND\n");
    EXPECT_EQ(RedeemCodes::takeNextQueuedCode(dir), "FIRST");
    EXPECT_EQ(read("queuecodes.dat"), "SECOND\n");
}

TEST_F(RedeemCodeFiles, QueueStaysWholeWhenTheTemporaryFileCannotBeMade) {
    folder.write("queuecodes.dat", "ABC\nDEF\n");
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
    RedeemCodes::setQueueCheck(nullptr);
    EXPECT_TRUE(record.redeemCodeValidToUse("abc"));
    record.markRedeemCodeAsUsed("A bC");
    EXPECT_FALSE(record.redeemCodeValidToUse("abc"));
    engine::FileUtils::getInstance().reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"ABC\n", "ABC\n"}));
    EXPECT_EQ(read("redeemcodes.dat"), "A bC\n");
}

}  // namespace
