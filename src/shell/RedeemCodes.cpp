/*
 * Keeps two text files of redeem codes in a directory the caller names: codes already used, and a
 * queue worked off from the front. Both grow through appendLine, which rewrites the file whole.
 * Used codes are compared line by line, ignoring case and spaces, while the queue is read word by
 * word and compared exactly. Peeking leaves the queue alone; removing copies the rest to a
 * temporary file that takes the queue's place. A separate callback lets other code trigger a queue
 * check.
 */
#include "shell/RedeemCodes.h"

#include "engine/files/FileUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

// Also drops spaces, and changes only the letters A to Z. dst needs room for the whole source and
// its terminator. The result counts source characters, skipped spaces included: "A b" writes "ab"
// and returns 3.
int lowercase(const char* src, char* dst) {
    int length = 0;
    for (; src[length] != '\0'; ++length) {
        const auto c = static_cast<unsigned char>(src[length]);
        if (c == ' ') {
            continue;
        }
        *dst++ = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : src[length];
    }
    *dst = '\0';
    return length;
}

namespace RedeemCodes {

namespace {

// These names are joined straight onto the directory, which must therefore end with its separator.
constexpr const char* USED_CODES_FILE = "redeemcodes.dat";
constexpr const char* QUEUE_FILE = "queuecodes.dat";
constexpr const char* QUEUE_TEMP_FILE = "queuecodes.tmp";
constexpr int LINE_BUFFER_SIZE = 1024;

// Created on first use, so it can be set or run from other static initialisers.
std::function<void()>& queueCheck() {
    static std::function<void()> check;
    return check;
}

std::string normalised(const char* code) {
    std::vector<char> buffer(std::strlen(code) + 1);
    lowercase(code, buffer.data());
    return buffer.data();
}

// Rewrites the file whole with the code as a new last line, so a crash leaves the old or the new list
// and a last line without its line feed is never joined to the code.
bool appendLine(const std::string& path, const std::string& code) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::uint8_t> bytes;
    // A file that has a size but cannot be read is left alone, as rewriting it would lose its
    // codes. A missing file just starts an empty list.
    if (!files.readFile(path, bytes) && files.getFileSize(path) >= 0) {
        return false;
    }
    std::string text(bytes.begin(), bytes.end());
    if (!text.empty() && text.back() != '\n') {
        text += '\n';
    }
    text += code + '\n';
    return files.writeFileAtomically(path, text);
}

bool isControl(unsigned char c) { return c < 32 || c == 127; }

bool isWhiteSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The next white-space separated word of at most MAX_CODE_LENGTH characters; longer words and words
// holding control bytes (a tampered file) are skipped. False at end of file.
bool readWord(std::FILE* file, std::string& word) {
    int c = 0;
    while (true) {
        while ((c = std::fgetc(file)) != EOF && isWhiteSpace(c)) {
        }
        if (c == EOF) {
            return false;
        }
        word.clear();
        bool unusable = false;
        // The first character has already been read by the loop above, so it is handled before the
        // next one is fetched.
        for (; c != EOF && !isWhiteSpace(c); c = std::fgetc(file)) {
            // Once set, the flag stays set to the end of the word, so the rest of an overlong word
            // is swallowed and not taken for a new code.
            unusable = unusable || word.size() == MAX_CODE_LENGTH || isControl(static_cast<unsigned char>(c));
            if (!unusable) {
                word += static_cast<char>(c);
            }
        }
        if (!unusable) {
            return true;
        }
    }
}

}  // namespace

// Rejecting control bytes keeps line feeds out, which would turn one code into two entries.
bool isStorableCode(const std::string& code) {
    if (code.empty() || code.size() > MAX_CODE_LENGTH) {
        return false;
    }
    for (const char ch : code) {
        if (isControl(static_cast<unsigned char>(ch))) {
            return false;
        }
    }
    return true;
}

// The queue is read by white space, so "AB CD" would come back as two codes.
bool isQueueableCode(const std::string& code) { return isStorableCode(code) && code.find(' ') == std::string::npos; }

bool redeemCodeValidToUse(const std::string& directory, const std::string& code) {
    std::FILE* file = std::fopen((directory + USED_CODES_FILE).c_str(), "rb");
    if (file == nullptr) {
        // With no file to open, no code counts as used.
        return true;
    }
    const std::string wanted = normalised(code.c_str());
    char line[LINE_BUFFER_SIZE];
    bool valid = true;
    while (valid && std::fgets(line, LINE_BUFFER_SIZE - 1, file) != nullptr) {
        size_t length = std::strlen(line);
        while (length > 0 && (line[length - 1] == '\r' || line[length - 1] == '\n')) {
            line[--length] = '\0';
        }
        // Both sides are normalised, so a stored "Ab C1" matches "abc1". Blank lines match
        // nothing, and the first match ends the loop.
        valid = length == 0 || normalised(line) != wanted;
    }
    std::fclose(file);
    return valid;
}

bool markRedeemCodeAsUsed(const std::string& directory, const std::string& code) {
    // The code is stored as given; case and spaces are dealt with when it is compared.
    return isStorableCode(code) && appendLine(directory + USED_CODES_FILE, code);
}

bool appendToQueue(const std::string& directory, const std::string& code) {
    return isQueueableCode(code) && appendLine(directory + QUEUE_FILE, code);
}

// Repeated calls give the same code until removeQueuedCode takes it off.
std::string peekNextQueuedCode(const std::string& directory) {
    std::FILE* queue = std::fopen((directory + QUEUE_FILE).c_str(), "rb");
    if (queue == nullptr) {
        return "";
    }
    std::string first;
    if (!readWord(queue, first)) {
        // Needed because readWord may leave the start of a skipped word in its argument when it
        // reaches the end of the file.
        first.clear();
    }
    std::fclose(queue);
    return first;
}

std::vector<std::string> queuedCodes(const std::string& directory) {
    std::vector<std::string> codes;
    std::FILE* queue = std::fopen((directory + QUEUE_FILE).c_str(), "rb");
    if (queue == nullptr) {
        return codes;
    }
    for (std::string word; readWord(queue, word);) {
        codes.push_back(word);
    }
    std::fclose(queue);
    return codes;
}

bool removeQueuedCode(const std::string& directory, const std::string& code) {
    const std::string queuePath = directory + QUEUE_FILE;
    const std::string tempPath = directory + QUEUE_TEMP_FILE;
    std::FILE* queue = std::fopen(queuePath.c_str(), "rb");
    if (queue == nullptr) {
        return false;
    }
    std::string first;
    // Only the front code can be removed, and it must match exactly, so a call with an outdated
    // code changes nothing.
    if (!readWord(queue, first) || first != code) {
        std::fclose(queue);
        return false;
    }
    std::FILE* temp = std::fopen(tempPath.c_str(), "wb");
    if (temp == nullptr) {
        std::fclose(queue);
        return false;
    }
    bool written = true;
    bool anyLeft = false;
    // Reading goes on behind the first word: removing A1 from A1, B2, C3 writes B2 and C3. Words
    // that readWord skips are not carried over.
    for (std::string word; readWord(queue, word);) {
        written = std::fprintf(temp, "%s\n", word.c_str()) >= 0 && written;
        anyLeft = true;
    }
    // A failed read or write leaves the queue as it was, so the same code comes up again.
    const bool complete = std::ferror(queue) == 0 && written;
    std::fclose(queue);
    // Buffered text may only be written on closing, so a failure here counts as a failed write.
    // Both files are closed before either is moved or deleted.
    const bool closed = std::fclose(temp) == 0;
    bool removed = false;
    if (complete && closed) {
        // When the last code goes, the queue file is deleted instead of being replaced by an empty
        // one.
        removed = anyLeft ? engine::FileUtils::getInstance().replaceFileWith(tempPath, queuePath)
                          : std::remove(queuePath.c_str()) == 0;
    }
    std::remove(tempPath.c_str());  // already gone after a move
    return removed;
}

std::string takeNextQueuedCode(const std::string& directory) {
    std::string code = peekNextQueuedCode(directory);
    if (!code.empty()) {
        removeQueuedCode(directory, code);
    }
    return code;
}

void runQueueCheck() {
    // Calling an empty std::function would throw, so nothing happens until a check has been set.
    if (queueCheck()) {
        queueCheck()();
    }
}

// Replaces the earlier check; an empty function switches the check off.
void setQueueCheck(std::function<void()> check) { queueCheck() = std::move(check); }

}  // namespace RedeemCodes
