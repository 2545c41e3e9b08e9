// Crash-safe replacement of small files: write a temporary file beside the target, then commit it so a
// crash at any moment leaves either the old or the new file whole. It does not lock against other writers.
#pragma once

#include <cstdio>
#include <string>

namespace DurableFile {

// Flushes, fsyncs and closes `file` (always closed), renames `tempPath` over `targetPath` and fsyncs the
// directory (best effort: the rename already happened). On a failure before the rename the temporary file
// is removed, the target is untouched and false is returned.
bool commit(std::FILE* file, const std::string& tempPath, const std::string& targetPath);

// Renames a temporary file that is already synced and closed over the target, then fsyncs the directory
// (best effort). False, with the temporary file removed, when the rename fails.
bool replace(const std::string& tempPath, const std::string& targetPath);

// Flushes, fsyncs and closes `file` (always closed); false when any step fails.
bool syncAndClose(std::FILE* file);

// Fsyncs the directory holding `path`, so a rename or removal there survives a crash.
bool syncDirectoryOf(const std::string& path);

}  // namespace DurableFile
