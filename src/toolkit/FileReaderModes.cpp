// Names of the reader modes.
#include "toolkit/FileReaderModes.h"

#include "platform/OVUtilities.h"

// Indexed by the Mode values, so the order must match TEXT = 0 and BINARY = 1.
const char* const FileReaderModes::fileReaderModeStrings[2] = {"Text", "Binary"};

bool FileReaderModes::isValid(int mode) { return mode == TEXT || mode == BINARY; }

// INVALID is -1 and would index before the array, so the mode is checked before the look-up.
const char* FileReaderModes::toString(int mode) { return isValid(mode) ? fileReaderModeStrings[mode] : "Invalid"; }

int FileReaderModes::parseFrom(TextArg text) {
    const std::string name = OVUtilities::trimString(text.str());
    if (name.empty()) return INVALID;
    for (int mode : {TEXT, BINARY})
        if (OVUtilities::compareStringsIgnoreCase(name, fileReaderModeStrings[mode]) == 0) return mode;
    return INVALID;
}
