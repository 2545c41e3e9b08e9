// The line rules the collection definition files share: every line trimmed,
// blank lines and "//" comments skipped, "key: value" or "key = value" split
// at the first separator, keys compared ignoring case. Does not know what
// any key means.
#pragma once

#include <memory>
#include <string>

#include "toolkit/FileReader.h"

namespace DefinitionLines {

struct KeyValue {
    std::string key;
    std::string value;
    bool is(const char* name) const;
};

// The next line that is neither blank nor a comment, trimmed; false at the end.
bool nextContentLine(FileReader& reader, std::string& line);
// The next line with a non-empty key; false at the end.
bool nextKeyValue(FileReader& reader, KeyValue& out);
// The first content line must be exactly `header`, a blank or tab, and a
// version that parses and equals `version`.
bool readHeader(FileReader& reader, const char* header, float version);
// One line on standard output: the file and where reading stopped.
void reportStop(const FileReader& reader);

}  // namespace DefinitionLines

namespace DefinitionLines {

// Opens the reader when needed, checks the header, then hands every entry
// readEntry returns to add(collection, entry) until one cannot be completed.
// Null for an unopenable file or a bad header. A reader opened here is closed.
template <class Collection, class ReadEntry, class Add>
std::unique_ptr<Collection> readCollection(FileReader& reader, const char* header, float version, ReadEntry readEntry,
                                           Add add) {
    const bool openedHere = !reader.isOpen();
    if (openedHere && !reader.open()) return nullptr;
    std::unique_ptr<Collection> collection;
    if (readHeader(reader, header, version)) {
        collection = std::make_unique<Collection>();
        while (auto* entry = readEntry(reader))
            add(*collection, entry);
        if (!reader.endOfFile()) reportStop(reader);
    }
    if (openedHere) reader.close();
    return collection;
}

}  // namespace DefinitionLines
