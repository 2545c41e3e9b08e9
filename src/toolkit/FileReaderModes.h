// The two ways a FileReader reads: through a C file handle ("Text") or from
// an in-memory copy of the whole file ("Binary").
#pragma once

#include "toolkit/TextArg.h"

namespace FileReaderModes {

enum Mode { TEXT = 0, BINARY = 1 };

constexpr int INVALID = -1;
constexpr int defaultFileReaderMode = TEXT;
extern const char* const fileReaderModeStrings[2];

bool isValid(int mode);
// "Text", "Binary", or "Invalid".
const char* toString(int mode);
// Trimmed, ignoring case; INVALID for anything else, null or empty.
int parseFrom(TextArg text);

}  // namespace FileReaderModes
