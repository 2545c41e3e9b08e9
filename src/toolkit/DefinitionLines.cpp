/*
 * Reads definition files through a FileReader in layers: nextContentLine filters the lines, and
 * nextKeyValue and readHeader take theirs from it. The reader's position is the shared state and
 * each call moves it forward, so the header has to be read before the entries.
 */
#include "toolkit/DefinitionLines.h"

#include <cstdio>

#include "platform/OVUtilities.h"
#include "engine/platform/Log.h"

namespace DefinitionLines {

bool KeyValue::is(const char* name) const { return OVUtilities::compareStringsIgnoreCase(key, name) == 0; }

bool nextContentLine(FileReader& reader, std::string& line) {
    while (!reader.endOfFile()) {
        line = OVUtilities::trimString(reader.readLine());
        if (!line.empty() && !OVUtilities::isComment(line)) return true;
    }
    return false;
}

bool nextKeyValue(FileReader& reader, KeyValue& out) {
    std::string line;
    while (nextContentLine(reader, line)) {
        out.key = OVUtilities::getVariableID(line);
        // A line that yields no key is skipped and does not end the reading.
        if (out.key.empty()) continue;
        out.value = OVUtilities::getVariableValue(line);
        return true;
    }
    return false;
}

bool readHeader(FileReader& reader, const char* header, float version) {
    std::string line;
    if (!nextContentLine(reader, line)) return false;
    // Splitting at the last blank lets the header itself contain blanks: "Some Header 1.5" gives
    // "Some Header" and "1.5".
    const size_t split = line.find_last_of(" \t");
    if (split == std::string::npos) return false;
    if (OVUtilities::trimString(line.substr(0, split)) != header) return false;
    bool parsed = false;
    const float found = OVUtilities::parseFloat(OVUtilities::trimString(line.substr(split + 1)), &parsed);
    return parsed && found == version;
}

void reportStop(const FileReader& reader) {
    engine::logWarning("DEFINITION FILE",
                       reader.getFileName() + ": stopped at an entry that cannot be completed; later entries ignored");
}

}  // namespace DefinitionLines
