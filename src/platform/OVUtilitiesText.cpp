// Text helpers: lengths, decimal widths, copies, trimming, comparison,
// search, variable lines and path joining.
#include "platform/OVUtilities.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

const char* const OVUtilities::newLine = "\n";

namespace {

// Counts the characters std::to_string writes, so -128 gives 4 with its sign.
template <class T> int decimalLength(T value) { return static_cast<int>(std::to_string(value).size()); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineBreak(char c) { return c == '\n' || c == '\r'; }

// Index of the first ':' or '=' in text, or npos.
size_t variableSeparator(const std::string& text) { return text.find_first_of(":="); }

}  // namespace

int OVUtilities::byteLength(signed char value) { return decimalLength(static_cast<int>(value)); }
int OVUtilities::unsignedByteLength(unsigned char value) { return decimalLength(static_cast<unsigned>(value)); }
int OVUtilities::shortLength(short value) { return decimalLength(static_cast<int>(value)); }
int OVUtilities::unsignedShortLength(unsigned short value) { return decimalLength(static_cast<unsigned>(value)); }
int OVUtilities::intLength(int value) { return decimalLength(value); }
// With a 32-bit int the cast makes -1 into 4294967295, which counts 10 characters.
int OVUtilities::unsignedIntLength(int value) { return decimalLength(static_cast<unsigned>(value)); }
int OVUtilities::longLength(long value) { return decimalLength(value); }
int OVUtilities::unsignedLongLength(unsigned long value) { return decimalLength(value); }
int OVUtilities::longLongLength(long long value) { return decimalLength(value); }
int OVUtilities::unsignedLongLongLength(unsigned long long value) { return decimalLength(value); }

int OVUtilities::stringLength(const char* text) { return text == nullptr ? 0 : static_cast<int>(std::strlen(text)); }

const char* OVUtilities::toString(int value) {
    // The buffer is shared by all calls of this overload, so two results used in one expression
    // show the same number.
    static char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

const char* OVUtilities::toString(double value) {
    // Room for "%f" of the largest double (309 digits, point, six decimals, sign).
    static char buffer[352];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

bool OVUtilities::copyString(char* destination, int size, const char* source) {
    if (destination == nullptr || source == nullptr || size <= 0) return false;
    const size_t length = std::strlen(source);
    // One byte is held back for the terminator: size 4 and "hello" copy "hel" and answer false.
    const size_t room = static_cast<size_t>(size) - 1;
    const size_t copied = length < room ? length : room;
    std::memcpy(destination, source, copied);
    destination[copied] = '\0';
    return copied == length;
}

char* OVUtilities::copyString(const char* source) {
    if (source == nullptr) return nullptr;
    const size_t length = std::strlen(source);
    char* copy = new char[length + 1];
    std::memcpy(copy, source, length + 1);
    return copy;
}

char* OVUtilities::trimCopyString(const char* source) {
    if (source == nullptr) return nullptr;
    // Only blanks are trimmed here, so a closing line break stays and shields the blanks before
    // it. The temporary string lives until the copy is made.
    return copyString(trimString(source, true, false).c_str());
}

std::string OVUtilities::trimString(const std::string& text, bool blanks, bool lineBreaks) {
    // Both kinds are tested together, so a mixed run such as space, line feed, tab goes in one
    // pass. With both flags off the text comes back unchanged.
    const auto trimmed = [&](char c) { return (blanks && isBlank(c)) || (lineBreaks && isLineBreak(c)); };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && trimmed(text[begin]))
        ++begin;
    // Stopping at begin makes a text of nothing but trimmed characters come out empty.
    while (end > begin && trimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::string OVUtilities::substring(const std::string& text, int start, int end) {
    const int length = static_cast<int>(text.size());
    if (start < 0) start = 0;
    if (end > length) end = length;
    // By now end is at most the length, so a start at or past the end of the text also lands here
    // and substr below cannot throw. "abcdef" from -2 to 3 gives "abc".
    if (text.empty() || end <= start) return std::string();
    return text.substr(static_cast<size_t>(start), static_cast<size_t>(end - start));
}

int OVUtilities::compareStrings(const char* a, const char* b, bool caseSensitive) {
    if (a == nullptr) return b == nullptr ? 0 : -1;
    if (b == nullptr) return 1;
    // Only the sign of the result carries meaning; its size is up to the library.
    return caseSensitive ? std::strcmp(a, b) : strcasecmp(a, b);
}

int OVUtilities::compareStrings(const std::string& a, const char* b, bool caseSensitive) {
    return compareStrings(a.c_str(), b, caseSensitive);
}

int OVUtilities::compareStrings(const char* a, const std::string& b, bool caseSensitive) {
    return compareStrings(a, b.c_str(), caseSensitive);
}

// Going through c_str, the comparison stops at a null character inside either string.
int OVUtilities::compareStrings(const std::string& a, const std::string& b, bool caseSensitive) {
    return compareStrings(a.c_str(), b.c_str(), caseSensitive);
}

int OVUtilities::firstIndexOf(const char* text, char c) {
    if (text == nullptr) return -1;
    const char* found = std::strchr(text, c);
    // strchr also finds the terminator, so a search for the null character has to be turned into
    // -1 here.
    return found == nullptr || c == '\0' ? -1 : static_cast<int>(found - text);
}

int OVUtilities::lastIndexOf(const char* text, char c) {
    if (text == nullptr) return -1;
    const char* found = std::strrchr(text, c);
    return found == nullptr || c == '\0' ? -1 : static_cast<int>(found - text);
}

bool OVUtilities::isComment(const char* line, const char* prefix) {
    // An empty prefix would match every line, so it is refused.
    if (line == nullptr || prefix == nullptr || *prefix == '\0') return false;
    // The terminator is not a blank, so the loop stops at the end of the text.
    while (isBlank(*line))
        ++line;
    return std::strncmp(line, prefix, std::strlen(prefix)) == 0;
}

std::string OVUtilities::getVariableID(const std::string& text) {
    const std::string line = trimString(text);
    // The first separator decides: "ratio = 4:3" gives the name ratio, and getVariableValue gives
    // 4:3.
    const size_t at = variableSeparator(line);
    return at == std::string::npos ? std::string() : trimString(line.substr(0, at));
}

std::string OVUtilities::getVariableValue(const std::string& text) {
    const std::string line = trimString(text);
    const size_t at = variableSeparator(line);
    return at == std::string::npos ? std::string() : trimString(line.substr(at + 1));
}

std::string OVUtilities::generateFullPath(const std::string& directory, const std::string& file) {
    const std::string dir = trimString(directory);
    const std::string name = trimString(file);
    if (dir.empty()) return name;
    // This comes before the "." test, so "." with no file stays ".".
    if (name.empty()) return dir;
    if (dir == ".") return name;
    const char last = dir.back();
    // The separator is added only when missing: "data" and "data/" both give "data/a.txt". A slash
    // leading the file name is kept, so "data" and "/a.txt" give "data//a.txt".
    return last == '/' || last == '\\' ? dir + name : dir + "/" + name;
}
