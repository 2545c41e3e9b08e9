/*
 * Checks how the reader turns plain files, gzip files and in-memory data into lines. The tests
 * write a small definition file or pass a string, open it through a FileReader and compare the
 * lines with the expected list. Two modes appear: text for plain files read through a handle, and
 * binary for content held in memory, which includes inflated gzip data. The tests that change the
 * asset root, the search paths or the working directory put them back, since these belong to the
 * whole process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "support/Compress.h"
#include "support/TempDir.h"
#include "toolkit/FileReader.h"

namespace {

// Relies on endOfFile turning true right after the last line, so a closing line break adds no
// empty line: "a\r\nb\n" gives two entries, not three.
std::vector<std::string> readAll(FileReader& reader) {
    std::vector<std::string> lines;
    while (!reader.endOfFile())
        lines.push_back(reader.readLine());
    return lines;
}

std::string gzip(const std::string& text) {
    const std::vector<std::uint8_t> bytes = compress(text, 31);
    return {bytes.begin(), bytes.end()};
}

TEST(FileReaderModes, NamesAndParsing) {
    EXPECT_STREQ(FileReaderModes::toString(0), "Text");
    EXPECT_STREQ(FileReaderModes::toString(1), "Binary");
    EXPECT_STREQ(FileReaderModes::toString(2), "Invalid");
    EXPECT_EQ(FileReaderModes::parseFrom(" binary "), 1);
    EXPECT_EQ(FileReaderModes::parseFrom("TEXT"), 0);
    EXPECT_EQ(FileReaderModes::parseFrom("zip"), -1);
    // The cast picks the const char* overload. A null name gives -1, the same answer as an unknown
    // word.
    EXPECT_EQ(FileReaderModes::parseFrom(static_cast<const char*>(nullptr)), -1);
    EXPECT_FALSE(FileReaderModes::isValid(-1));
}

// A CR and LF next to each other, in either order, count as one break, while two equal characters
// count as two and leave an empty line between them. Blanks within a line are kept.
TEST(FileReader, InMemoryLineBreaks) {
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"LF then CR is one break", "a\n\rb", {"a", "b"}},
        {"CR then LF is one break", "a\r\nb\n", {"a", "b"}},
        {"two LFs are two breaks", "a\n\nb", {"a", "", "b"}},
        {"leading break", "\nfirst", {"", "first"}},
        {"no break", "whole line", {"whole line"}},
        {"blanks stay", "  x  \n", {"  x  "}},
        {"gzip is inflated", gzip("one\ntwo\n"), {"one", "two"}},
    };
    for (const Case& c : cases) {
        FileReader reader;
        ASSERT_TRUE(reader.openData("memory.def", c.content)) << c.name;
        EXPECT_EQ(reader.getMode(), FileReaderModes::BINARY);
        EXPECT_EQ(readAll(reader), c.lines) << c.name;
        // Reading past the end gives an empty string, which looks the same as an empty line; only
        // endOfFile tells them apart.
        EXPECT_EQ(reader.readLine(), "") << c.name;
    }
    FileReader reader;
    EXPECT_FALSE(reader.openData("empty.def", ""));
    EXPECT_FALSE(reader.isOpen());
}

TEST(FileReader, PlainFilesReadThroughAFileHandle) {
    TempDir folder;
    const std::string path = folder.write("frames.def", "header\r\n  frame: 1\nlast");
    // The blank and the line break around the name must be trimmed before the file is opened, and
    // getFileName returns the trimmed form. The second argument opens the file at once.
    FileReader reader(" " + path + "\n", true);
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.getFileName(), path);
    EXPECT_EQ(reader.getMode(), FileReaderModes::TEXT);
    EXPECT_EQ(readAll(reader), (std::vector<std::string>{"header", "  frame: 1", "last"}));
    reader.close();
    EXPECT_TRUE(reader.endOfFile());
    EXPECT_EQ(reader.readLine(), "");
}

// The content decides that a file is inflated and read in binary mode, not its name or place: one
// case is found through the search path and the other by its full path, and both have the ordinary
// .def ending.
TEST(FileReader, CompressedFilesAreReadByTheirContentWhereverTheyAre) {
    TempDir folder;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setAssetRoot(folder.path());
    files.setSearchPaths({"Game/Medium"});
    folder.write("Game/Medium/packaged.def", gzip("packed one\npacked two\n"));
    const std::string plain = folder.write("elsewhere/plain.def", gzip("plain one\n"));
    const struct {
        std::string name;
        std::vector<std::string> lines;
    } cases[] = {
        {"packaged.def", {"packed one", "packed two"}},
        {plain, {"plain one"}},
    };
    for (const auto& c : cases) {
        FileReader reader(c.name, true);
        ASSERT_TRUE(reader.isOpen()) << c.name;
        EXPECT_EQ(reader.getMode(), FileReaderModes::BINARY) << c.name;
        EXPECT_EQ(readAll(reader), c.lines) << c.name;
    }
    // FileUtils is a single shared instance, so the root and the search path set above would
    // otherwise carry over into later tests.
    files.reset();
}

TEST(FileReader, PlainRelativePathsOpenFromTheWorkingDirectory) {
    TempDir folder;
    folder.write("defs/local.def", "here\n");
    // The working directory belongs to the process. Results are stored in locals and checked only
    // after it is restored, so a failed expectation cannot leave later tests in a folder that is
    // about to be removed.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    FileReader reader("defs/local.def", true);
    const bool opened = reader.isOpen();
    const std::string first = opened ? reader.readLine() : "";
    std::filesystem::current_path(before);
    EXPECT_TRUE(opened);
    EXPECT_EQ(reader.getMode(), FileReaderModes::TEXT);
    EXPECT_EQ(first, "here");
}

// A line longer than 255 characters is split over several calls: 300 characters arrive as 255 and
// then 45, and the line break is not counted in the second piece. Callers cannot take each result
// for a whole line.
TEST(FileReader, LongLinesArriveInPieces) {
    TempDir folder;
    const std::string path = folder.write("long.def", std::string(300, 'x') + "\n");
    FileReader reader(path, true);
    EXPECT_EQ(reader.readLine().size(), 255u);
    EXPECT_EQ(reader.readLine().size(), 45u);
}

TEST(FileReader, ReopeningTheSameNameKeepsThePosition) {
    TempDir folder;
    const std::string first = folder.write("a.def", "1\n2\n");
    const std::string second = folder.write("b.def", "x\n");
    FileReader reader(first, true);
    EXPECT_EQ(reader.readLine(), "1");
    // Opening the name that is already open succeeds without rewinding, so the next read gives "2"
    // and not "1" again. Only a different name switches files.
    EXPECT_TRUE(reader.open(first));
    EXPECT_TRUE(reader.open());
    EXPECT_EQ(reader.readLine(), "2");
    EXPECT_TRUE(reader.open(second));
    EXPECT_EQ(reader.readLine(), "x");

    FileReader missing(folder.path() + "none.def");
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.readLine(), "");
    FileReader unnamed;
    EXPECT_FALSE(unnamed.open());

    // Whatever opening a folder answers, reading it comes to an end.
    FileReader folderReader(folder.path(), true);
    // The loop has a limit, so a reader that never reports the end of a folder fails the check
    // below instead of hanging the test run.
    for (int i = 0; i < 3 && !folderReader.endOfFile(); ++i)
        folderReader.readLine();
    EXPECT_TRUE(folderReader.endOfFile());
}

// Neither reader is opened, so equality rests on the names alone and ignores their case.
TEST(FileReader, ReadersWithNamesDifferingInCaseAreEqual) {
    EXPECT_TRUE(FileReader("Anims/Hero.def") == FileReader("anims/hero.DEF"));
    EXPECT_TRUE(FileReader("a.def") != FileReader("b.def"));
}

}  // namespace
