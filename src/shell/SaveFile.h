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

enum class ReadResult {
    Read,
    Missing,     // nothing at the path: a new player
    Unreadable,  // something is there that cannot be read (its mode, a folder in its place, an I/O error)
};

// Applies the file's lines; nothing is applied unless it was read. For Unreadable, `why` (when given)
// says what failed.
ReadResult read(const std::string& path, GWUserData& record, SaveFileSettings* settings, SaveFileFormat::Keys keys,
                std::string* why = nullptr);

}  // namespace SaveFile
