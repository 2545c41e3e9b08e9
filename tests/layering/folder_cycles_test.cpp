// No two first-level folders of src/ or of engine/ reach each other through their include lines,
// directly or through other folders; and the check itself names the folders of a knot and the lines.
#include "FolderIncludes.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

class SourceTree : public ::testing::TestWithParam<const char*> {};

TEST_P(SourceTree, FoldersDependOneWay) {
    const std::string root = std::string(PROJECT_SOURCE_DIR) + "/" + GetParam();
    const FolderGraph graph = readFolderIncludes(root);
    ASSERT_GT(graph.size(), 1u) << root;
    const std::vector<std::string> cycles = folderCycles(graph);
    EXPECT_TRUE(cycles.empty()) << GetParam() << "/: folders that reach each other:" << joined(cycles);
}

INSTANTIATE_TEST_SUITE_P(, SourceTree, ::testing::Values("src", "engine"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

struct File {
    const char* path;
    const char* content;
};

// The cycles of a tree made of `files` in a fresh folder.
std::vector<std::string> cyclesOf(std::initializer_list<File> files) {
    TempDir tree;
    EXPECT_FALSE(tree.path().empty());
    for (const File& file : files)
        tree.write(file.path, file.content);
    return folderCycles(readFolderIncludes(tree.path()));
}

TEST(FolderCycles, NamesEachKnotWithTheLinesThatTieIt) {
    // a -> b -> c -> a through files in subfolders; d only looks down into a; e and f reach each other
    // directly. Includes of a folder's own files, of names that are no folder, and system headers count
    // for nothing, and so do files that are no source.
    const std::vector<std::string> cycles = cyclesOf({
        {"a/A.cpp", "#include \"a/A.h\"\n#include \"b/B.h\"\n#include <vector>\n#include \"gtest/gtest.h\"\n"},
        {"a/A.h", "#pragma once\n"},
        {"b/deep/B.h", "  #  include \"c/C.h\"  // indented\n"},
        {"c/C.cpp", "#include \"a/A.h\"\n"},
        {"d/D.cpp", "#include \"a/A.h\"\n"},
        {"e/E.h", "#include \"f/F.h\"\n"},
        {"f/F.cpp", "#include \"e/E.h\"\n"},
        {"c/notes.txt", "#include \"d/D.h\"\n"},
    });
    EXPECT_EQ(cycles, (std::vector<std::string>{
                          "a -> b -> c -> a (a/A.cpp includes \"b/B.h\"; b/deep/B.h includes \"c/C.h\"; "
                          "c/C.cpp includes \"a/A.h\")",
                          "e -> f -> e (e/E.h includes \"f/F.h\"; f/F.cpp includes \"e/E.h\")",
                      }));
}

TEST(FolderCycles, OneWayFoldersHaveNone) {
    EXPECT_TRUE(cyclesOf({
                             {"top/T.cpp", "#include \"middle/M.h\"\n#include \"bottom/B.h\"\n"},
                             {"middle/M.h", "#include \"bottom/B.h\"\n"},
                             {"bottom/B.h", "#include \"bottom/Other.h\"\n"},
                         })
                    .empty());
}

}  // namespace
