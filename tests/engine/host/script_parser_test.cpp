// The script language: each command's arguments, comments and blank lines,
// and refusals that name the file and line of the first bad line.
#include "engine/host/ScriptParser.h"

#include "support/TempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using engine::Script;
using Kind = engine::ScriptCommand::Kind;

TEST(ScriptParser, ReadsEveryCommandSkippingCommentsAndBlankLines) {
    const std::string text = "# a walk through the menu\n"
                             "\n"
                             "wait 1.5\n"
                             "tap 0.25 0.75   # the play button\n"
                             "drag 0 1 1 0 0.5\n"
                             "key escape\n"
                             "key f11\n"
                             "key q\n"
                             "key 7\n"
                             "tap-text \"PLAY # \\\"now\\\"\"\n"
                             "tap-picture main_tableInfo.png\n"
                             "tap-picture blank.png 3\n"
                             "shot menu\n"
                             "background\n"
                             "\tforeground\r\n"
                             "print chips\n";
    Script script;
    std::string error;
    ASSERT_TRUE(engine::parseScript(text, "menu.script", script, error)) << error;
    // An ASSERT, because the checks below index up to c[13] and a shorter list would be read past
    // its end.
    ASSERT_EQ(script.commands.size(), 14u);
    const auto& c = script.commands;
    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_DOUBLE_EQ(c[0].seconds, 1.5);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].from, engine::Vec2(0.25f, 0.75f));
    EXPECT_EQ(c[2].kind, Kind::Drag);
    EXPECT_EQ(c[2].from, engine::Vec2(0, 1));
    EXPECT_EQ(c[2].to, engine::Vec2(1, 0));
    EXPECT_DOUBLE_EQ(c[2].seconds, 0.5);
    EXPECT_EQ(c[3].keyCode, SDLK_ESCAPE);
    EXPECT_EQ(c[4].keyCode, SDLK_F11);
    // A letter or digit key is named by the character itself, while other keys go by a lower-case
    // name.
    EXPECT_EQ(c[5].keyCode, SDLK_q);
    EXPECT_EQ(c[6].keyCode, SDLK_7);
    EXPECT_EQ(c[7].kind, Kind::TapText);
    EXPECT_EQ(c[7].text, "PLAY # \"now\"");  // a # inside quotes is text
    EXPECT_EQ(c[8].kind, Kind::TapPicture);
    EXPECT_EQ(c[8].text, "main_tableInfo.png");
    // Without a number the index is 1, not 0; the next line has an explicit 3.
    EXPECT_EQ(c[8].index, 1);
    EXPECT_EQ(c[9].index, 3);
    EXPECT_EQ(c[10].kind, Kind::Shot);
    EXPECT_EQ(c[10].text, "menu");
    EXPECT_EQ(c[11].kind, Kind::Background);
    // The next command is written with a leading tab and a CR before its line feed. Both must be
    // dropped, or "foreground" would not be recognised.
    EXPECT_EQ(c[12].kind, Kind::Foreground);
    EXPECT_EQ(c[13].kind, Kind::Print);
    EXPECT_EQ(c[13].text, "chips");
    EXPECT_EQ(c[13].line, 16);
}

TEST(ScriptParser, RefusesABadLineNamingItsFileAndLine) {
    const struct {
        const char* line;
        // A fragment the message has to contain, not the whole message.
        const char* says;
    } cases[] = {
        {"jump 1", "unknown command 'jump'"},
        {"wait", "expected: wait SECONDS"},
        {"wait -1", "SECONDS must be"},
        {"wait soon", "SECONDS must be"},
        {"wait inf", "SECONDS must be"},
        {"wait 86400.5", "at most a day"},
        {"wait 1e9", "at most a day"},
        {"wait 1e300", "at most a day"},
        {"drag 0 0 1 1 1e9", "at most a day"},
        {"tap 0.5", "expected: tap X Y"},
        {"tap 0.5 1.5", "fraction of the window"},
        {"tap 0.5 0.5 0.5", "expected: tap X Y"},
        {"drag 0 0 1 1", "expected: drag X1 Y1 X2 Y2 SECONDS"},
        {"key enter", "unknown key 'enter'"},
        {"key F11", "unknown key 'F11'"},
        {"key", "expected: key NAME"},
        {"tap-text PLAY", "expected: tap-text \"TEXT\""},
        {"tap-text \"PLAY", "no closing quote"},
        {"tap-picture", "expected: tap-picture NAME [N]"},
        {"tap-picture blank.png 0", "N must be a whole number from 1"},
        {"tap-picture blank.png two", "N must be a whole number from 1"},
        {"shot", "expected: shot NAME"},
        {"shot ../menu", "without folders"},
        {"print", "expected: print NAME"},
        {"print a b", "expected: print NAME"},
        {"background now", "expected: background"},
        {"\"wait\" 1", "starts with a command"},
    };
    // The numeric rows lie on both sides of the rules: 86400.5 is half a second over a day, 1.5
    // lies outside the window's 0 to 1, and index 0 is below the first picture. "key F11" fails
    // although "key f11" is accepted above, so key names are case-sensitive.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Script script;
        script.commands.resize(1);  // a refused script leaves `out` alone
        std::string error;
        // The bad line always lands third, after a good command and a comment, which gives the
        // ":3:" expected below. The good line after it must not rescue the script.
        const std::string text = std::string("wait 0\n# fine so far\n") + c.line + "\nwait 1\n";
        EXPECT_FALSE(engine::parseScript(text, "bad.script", script, error));
        // rfind with position 0 can match only at the start, so this is a starts-with check.
        EXPECT_EQ(error.rfind("bad.script:3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        // Still the one placeholder command: the good "wait 0" before the bad line was neither
        // added to it nor put in its place.
        EXPECT_EQ(script.commands.size(), 1u);
    }
}

TEST(ScriptParser, LoadsAFileAndReportsOneThatCannotBeRead) {
    TempDir dir;
    Script script;
    std::string error;
    EXPECT_TRUE(engine::loadScript(dir.write("empty.script", ""), script, error)) << error;
    // An empty file is a valid script with nothing to do, not an error.
    EXPECT_TRUE(script.commands.empty());
    EXPECT_TRUE(engine::loadScript(dir.write("one.script", "wait 2"), script, error)) << error;
    ASSERT_EQ(script.commands.size(), 1u);  // no line feed after the last line
    EXPECT_EQ(script.fileName, dir.path() + "one.script");

    EXPECT_FALSE(engine::loadScript(dir.path() + "missing.script", script, error));
    // The message has the path but no line number, because no line was ever reached.
    EXPECT_EQ(error, dir.path() + "missing.script: cannot read the script");
}

// 24 * 60 * 60 = 86400 seconds is still accepted, for a wait and for the length of a drag alike.
// The refusals above start just past it.
TEST(ScriptParser, ADayIsTheLongestWait) {
    Script script;
    std::string error;
    EXPECT_TRUE(engine::parseScript("wait 86400\ndrag 0 0 1 1 86400\n", "day.script", script, error)) << error;
}

TEST(ScriptParser, RefusesWhatIsNotASmallRegularFile) {
    TempDir dir;
    const std::string fifo = dir.path() + "pipe.script";
    // Opening a pipe for reading normally blocks until something opens it for writing, and nothing
    // here does. The loader has to turn it down without waiting, or this test would hang.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // One byte over the limit. Line feeds alone are blank lines, which parse, so size is the only
    // reason left to refuse the file.
    const std::string big = dir.write("big.script", std::string(engine::kMaxScriptBytes + 1, '\n'));
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {dir.path(), "the script is not a regular file"},
        {"/dev/zero", "the script is not a regular file"},
        {fifo, "the script is not a regular file"},
        {big, "the script is larger than 4194304 bytes"},
    };
    for (const auto& c : cases) {
        Script script;
        std::string error;
        // The device is the other file that could hang a reader: /dev/zero never reaches an end,
        // so reading until end of file would not stop.
        EXPECT_FALSE(engine::loadScript(c.path, script, error));
        EXPECT_EQ(error, c.path + ": " + c.says);
    }
    Script script;
    std::string error;
    // Exactly the limit is accepted, so the bound is inclusive.
    EXPECT_TRUE(engine::loadScript(dir.write("limit.script", std::string(engine::kMaxScriptBytes, '\n')), script,
                                   error))
        << error;
}

}  // namespace
