// Opening through the C library or the engine's file utilities, and the
// line splitting of both modes.
#include "toolkit/FileReader.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/files/Gzip.h"
#include "platform/OVUtilities.h"

namespace {

std::string trimmedName(TextArg name) { return OVUtilities::trimString(name.str()); }

// gzip data inflated (what inflated, possibly nothing, when it is corrupt); other bytes unchanged.
std::string inflateIfCompressed(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!engine::isGzipData(data, bytes.size())) return bytes;
    std::vector<std::uint8_t> out;
    engine::gunzipData(data, bytes.size(), out);
    return std::string(out.begin(), out.end());
}

bool startsGzip(const std::string& path) {
    std::uint8_t magic[2] = {};
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr) return false;
    const std::size_t got = std::fread(magic, 1, sizeof magic, probe);
    std::fclose(probe);
    return engine::isGzipData(magic, got);
}

}  // namespace

FileReader::FileReader(TextArg name, bool openNow) : fileName(trimmedName(name)) {
    if (openNow) open();
}

FileReader::~FileReader() { close(); }

bool FileReader::open(TextArg name) {
    const std::string wanted = trimmedName(name);
    if (wanted.empty()) {
        if (opened) return true;
        if (fileName.empty()) return false;
    } else if (OVUtilities::compareStringsIgnoreCase(wanted, fileName) != 0) {
        close();
        fileName = wanted;
    } else if (opened) {
        return true;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::string path = files.fullPathForFilename(fileName);
    // A plain path outside the search paths is opened as given (relative to the working directory).
    if (path.empty() && std::filesystem::is_regular_file(fileName)) path = fileName;
    if (path.empty()) return openData(fileName, files.getStringFromFile(fileName));
    // A compressed file is recognised by its content, whatever its name, and read in memory.
    if (startsGzip(path)) return openData(fileName, files.getStringFromFile(path));
    file = std::fopen(path.c_str(), "r");
    if (file == nullptr) return openData(fileName, files.getStringFromFile(path));
    opened = true;
    mode = FileReaderModes::TEXT;
    return true;
}

bool FileReader::openData(TextArg name, const std::string& bytes) {
    close();
    fileName = trimmedName(name);
    if (bytes.empty()) return false;
    content = inflateIfCompressed(bytes);
    position = 0;
    opened = true;
    mode = FileReaderModes::BINARY;
    return true;
}

void FileReader::close() {
    if (!opened) return;
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    content.clear();
    position = 0;
    currentLine.clear();
    mode = FileReaderModes::INVALID;
    opened = false;
}

bool FileReader::endOfFile() const {
    if (!opened) return true;
    if (mode == FileReaderModes::BINARY) return position < 0 || position >= static_cast<long long>(content.size());
    // A read error (a folder opened as a file) also ends it, so loops on
    // readLine() until the end cannot stall.
    return std::feof(file) != 0 || std::ferror(file) != 0;
}

const std::string& FileReader::readLine() {
    currentLine.clear();
    if (!opened) return currentLine;
    if (mode == FileReaderModes::TEXT)
        readTextLine();
    else if (mode == FileReaderModes::BINARY)
        readContentLine();
    return currentLine;
}

void FileReader::readTextLine() {
    // Lines longer than the buffer arrive in pieces.
    char buffer[256];
    if (std::fgets(buffer, sizeof buffer, file) == nullptr) return;
    currentLine = OVUtilities::trimString(buffer, false, true);
}

void FileReader::readContentLine() {
    if (position < 0 || position >= static_cast<long long>(content.size())) return;
    const size_t from = static_cast<size_t>(position);
    const size_t at = content.find_first_of("\n\r", from);
    if (at == std::string::npos) {
        currentLine = content.substr(from);
        position = -1;
        return;
    }
    currentLine = content.substr(from, at - from);
    // "\n\r" and "\r\n" count as one break.
    size_t next = at + 1;
    if (next < content.size() && (content[next] == '\n' || content[next] == '\r') && content[next] != content[at])
        ++next;
    position = static_cast<long long>(next);
}

bool FileReader::operator==(const FileReader& other) const {
    return OVUtilities::compareStringsIgnoreCase(fileName, other.fileName) == 0;
}
