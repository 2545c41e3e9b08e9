// Writing and reading the player record's save file. A save replaces the file
// whole through a temporary file beside it, so a failure or crash leaves the old
// file readable; a load applies the lines by the rules of SaveFileFormat.
#pragma once

#include "shell/SaveFileFormat.h"

#include <string>

class GWUserData;
class SaveFileSettings;

namespace SaveFile {

inline constexpr const char* FILE_NAME = "savedata.dat";

// Stamps an unset firstPlayed with today and writes every line. False, with a line
// on stdout, the old file untouched and firstPlayed as it was, on any failure.
bool write(const std::string& path, GWUserData& record, const SaveFileSettings& settings);

// Applies the file's lines; false (nothing applied) when it is missing or unreadable.
bool read(const std::string& path, GWUserData& record, SaveFileSettings* settings, SaveFileFormat::Keys keys);

}  // namespace SaveFile
