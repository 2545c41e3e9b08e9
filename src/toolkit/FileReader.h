// Reads a text definition file line by line, from a plain file through a C
// file handle or, for packaged (possibly gzip-compressed) assets, from an
// in-memory copy. It does not interpret the lines.
#pragma once

#include <cstdio>
#include <string>

#include "toolkit/FileReaderModes.h"
#include "toolkit/TextArg.h"

class FileReader {
public:
    // Stores the trimmed name; opens at once when asked.
    explicit FileReader(TextArg name = TextArg(nullptr), bool openNow = false);
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;
    virtual ~FileReader();

    // An empty name reopens the stored one; the same name on an open reader
    // keeps its position. Answers whether the reader is open.
    bool open(TextArg name = TextArg(nullptr));
    // Reads bytes already in memory as if they were the file name's
    // content (mode Binary, gzip inflated); false for empty data.
    bool openData(TextArg name, const std::string& bytes);
    void close();
    bool isOpen() const { return opened; }
    const std::string& getFileName() const { return fileName; }
    int getMode() const { return mode; }

    bool endOfFile() const;
    // The next line without its break (empty at the end or when closed).
    const std::string& readLine();

    // Equal when the file names are equal ignoring case.
    bool operator==(const FileReader& other) const;
    bool operator!=(const FileReader& other) const { return !(*this == other); }

private:
    void readTextLine();
    void readContentLine();

    std::string fileName;
    bool opened = false;
    std::FILE* file = nullptr;
    std::string content;
    long long position = 0;
    int mode = FileReaderModes::INVALID;
    std::string currentLine;
};
