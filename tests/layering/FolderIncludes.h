// Which first-level folders of a source tree include which: every `#include "folder/..."` line whose
// first path part names another first-level folder of the same tree is one tie between the two. It reads
// the files as text and does not follow the preprocessor: an include inside a disabled #if still counts.
#pragma once

#include <map>
#include <string>
#include <vector>

// One include line that ties two folders, as "shell/HeaderBar.cpp includes "widgets/GWButton.h"".
struct FolderTie {
    std::string file;
    std::string included;
};

// From folder to folder, the first include line seen for each pair (files in path order).
using FolderGraph = std::map<std::string, std::map<std::string, FolderTie>>;

FolderGraph readFolderIncludes(const std::string& root);

// Each group of folders that reach one another, written as one cycle through all of them with the line
// behind each step: "a -> b -> a (a/x.cpp includes "b/y.h"; b/y.h includes "a/z.h")". Empty when the
// folders depend one way.
std::vector<std::string> folderCycles(const FolderGraph& graph);
