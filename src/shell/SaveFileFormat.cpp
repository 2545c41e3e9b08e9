/*
 * Turns the player record and the settings into key=value lines and applies such lines back.
 * Writing appends one line after another to a string. Reading cuts the text into pieces, and a
 * Loader sends each key to its field, while dates and the tableChips fallback wait until finish,
 * after the last line. The key names used for writing must match those compared in Loader and
 * FLAG_KEYS, or a value is saved and then ignored on load.
 */
#include "shell/SaveFileFormat.h"

#include "shell/ChipMath.h"
#include "shell/GWUserData.h"
#include "shell/SaveFileSettings.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace SaveFileFormat {

namespace {

void appendLine(std::string& text, const char* format, const char* key, auto... values) {
    // snprintf returns the length the full line would have had, so the append is capped at the 63
    // characters the buffer can hold. The longest number a key here can get, 20 characters with
    // its sign, fits beside it.
    std::array<char, 64> line{};
    int length = std::snprintf(line.data(), line.size(), format, key, values...);
    if (length > 0) text.append(line.data(), std::min(static_cast<std::size_t>(length), line.size() - 1));
}

void appendNumber(std::string& text, const char* key, long long value) { appendLine(text, "%s=%lld\n", key, value); }

void appendNumber(std::string& text, const char* key, int value) { appendLine(text, "%s=%d\n", key, value); }

void appendFlag(std::string& text, const char* key, bool value) { appendNumber(text, key, value ? 1 : 0); }

// The reader takes four year digits, so dates outside years 0 to 9999 are written as the nearest end.
void appendDate(std::string& text, const char* key, const CalendarDate& date) {
    // The record counts months from 0 and the file from 1: a stored month 6 is written as 07.
    int year = date.year(), month = date.month() + 1, day = date.day();
    if (year > 9999) {
        year = 9999, month = 12, day = 31;
    } else if (year < 0) {
        year = 0, month = 1, day = 1;
    }
    appendLine(text, "%s=%04d/%02d/%02d\n", key, year, month, day);
}

// Numbers read like atoi, without its overflow: out-of-range values stop at the limits.
int readInt(const char* value) {
    // For example "3000000000" becomes 2147483647, and text without leading digits becomes 0.
    long n = std::strtol(value, nullptr, 10);
    return n > INT_MAX ? INT_MAX : n < INT_MIN ? INT_MIN : static_cast<int>(n);
}

// Any non-zero number counts as true, so "2" is true; a value that is no number is false.
bool readFlag(const char* value) { return readInt(value) != 0; }

// Chips, tickets and the statistics are never below zero: a damaged negative count reads as 0.
long long readChipCount(const char* value) { return std::max(0LL, std::strtoll(value, nullptr, 10)); }

int readTicketCount(const char* value) { return std::max(0, readInt(value)); }

// Year, month 1 to 12 and day as read so far; -1 for a part not read yet.
struct DateParts {
    // The -1 marks let applyTo tell an unread part from a real 0, since year 0 can be written.
    std::array<int, 3> parts{-1, -1, -1};

    // A value that breaks off early fills just the leading parts: "2023/07" sets year and month
    // and leaves the day at -1, unless another line with the same key supplies it.
    void scan(const char* value) { std::sscanf(value, "%04d/%02d/%02d", &parts[0], &parts[1], &parts[2]); }

    void applyTo(CalendarDate& date) const {
        // An incomplete date leaves the record's own date alone. With all three parts,
        // "2023/07/15" becomes setDate(2023, 6, 15), undoing the month shift made when writing.
        if (parts[0] != -1 && parts[1] != -1 && parts[2] != -1) date.setDate(parts[0], parts[1] - 1, parts[2]);
    }
};

struct FlagKey {
    const char* name;
    bool GWUserData::*field;
};

// On/off values that live directly in the record. A new flag needs a row here and an appendFlag
// line in formatSaveText under the same name.
constexpr FlagKey FLAG_KEYS[] = {
    {"localNotifications", &GWUserData::localNotifications},
    {"pushNotifications", &GWUserData::pushNotifications},
    {"pushPermission", &GWUserData::pushPermission},
    {"askedForPush", &GWUserData::askedForPush},
    {"fblike", &GWUserData::fblike},
    {"tfollow", &GWUserData::tfollow},
    {"gpfollow", &GWUserData::gpfollow},
    {"seenTutorial", &GWUserData::seenTutorial},
};

// Carries the state of one load across its lines. It refers to the caller's record and settings
// without owning them, so both must outlive it.
struct Loader {
    Loader(GWUserData& target, SaveFileSettings* owners, Keys which) : record(target), settings(owners), keys(which) {}

    GWUserData& record;
    SaveFileSettings* settings;
    Keys keys;
    bool sawTableChips = false;
    DateParts firstPlayed, lastPlayed, lastShared;

    void applyWatchKey(const std::string& key, const char* value) {
        if (key == "chips")
            record.setChips(readChipCount(value));
        else if (key == "tickets")
            record.setTickets(readTicketCount(value));
        else if (key == "tableChips") {
            record.tableChips = readChipCount(value);
            // Remembered separately because 0 is a valid table balance and cannot stand for a
            // missing line.
            sawTableChips = true;
        } else if (key == "miniChips")
            record.miniChips = readChipCount(value);
        else if (key == "miniTickets")
            record.miniTickets = readTicketCount(value);
        else if (key == "firstPlayed")
            firstPlayed.scan(value);
        else if (key == "lastPlayed")
            lastPlayed.scan(value);
    }

    void applyOtherKey(const std::string& key, const char* value) {
        if (key == "lastShared") lastShared.scan(value);
        if (key == "dealSpeed" || key == "sound" || key == "music") applySetting(key, value);
        for (const FlagKey& flag : FLAG_KEYS) {
            if (key == flag.name) record.*flag.field = readFlag(value);
        }
    }

    void applySetting(const std::string& key, const char* value) {
        // Without a settings owner these lines are dropped, while the record is still filled.
        if (settings == nullptr) return;
        if (key == "dealSpeed")
            settings->setDealSpeed(readInt(value));
        else if (key == "sound")
            settings->setSoundEnabled(readFlag(value));
        else
            settings->setMusicEnabled(readFlag(value));
    }

    void applyLine(const char* line) {
        // Splits at the first '=', so a later one belongs to the value. A piece without '=' is
        // ignored, and the key is compared exactly, including case and spaces.
        const char* equals = std::strchr(line, '=');
        if (equals == nullptr) return;
        std::string key(line, static_cast<std::size_t>(equals - line));
        const char* value = equals + 1;
        applyWatchKey(key, value);
        if (keys == Keys::All) applyOtherKey(key, value);
    }

    // Must run once after the last line: the tableChips fallback copies record.chips, which is
    // final just then, whatever order the lines came in.
    void finish() {
        firstPlayed.applyTo(record.firstPlayed);
        lastPlayed.applyTo(record.lastPlayed);
        if (keys == Keys::All) lastShared.applyTo(record.lastShared);
        if (!sawTableChips) record.tableChips = record.chips;
    }
};

// The next piece of a line, as a fixed-size line read gives it: up to and including a
// line feed, at most LINE_PIECE_LENGTH bytes, seen as text up to its first NUL.
std::string nextPiece(std::string_view text, std::size_t& position) {
    std::size_t limit = std::min(text.size(), position + LINE_PIECE_LENGTH);
    std::size_t end = position;
    // The line feed is consumed with its piece. Since the caller asks only while text remains,
    // position moves on by at least one byte each time, which ends the caller's loop.
    while (end < limit && text[end++] != '\n') {
    }
    std::string piece(text.substr(position, end - position));
    position = end;
    // Cuts at the first NUL. Position has already passed the whole piece, so bytes after the NUL
    // are skipped and not read as another line.
    piece.resize(std::strlen(piece.c_str()));
    while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r'))
        piece.pop_back();
    return piece;
}

}  // namespace

std::string formatSaveText(const GWUserData& record, const SaveFileSettings& settings) {
    std::string text;
    // Owed amounts are added in the text alone and the record stays unchanged: 500 chips with 200
    // owed are saved as chips=700.
    appendNumber(text, "chips", saturatingAdd(record.chips, record.owedChips));
    appendNumber(text, "tickets", record.tickets);
    appendNumber(text, "tableChips", saturatingAdd(record.tableChips, record.owedTableChips));
    appendNumber(text, "miniChips", record.miniChips);
    appendNumber(text, "miniTickets", record.miniTickets);
    appendNumber(text, "dealSpeed", settings.getDealSpeed());
    appendFlag(text, "sound", settings.isSoundEnabled());
    appendFlag(text, "music", settings.isMusicEnabled());
    appendFlag(text, "localNotifications", record.localNotifications);
    appendFlag(text, "pushNotifications", record.pushNotifications);
    appendFlag(text, "pushPermission", record.pushPermission);
    appendFlag(text, "askedForPush", record.askedForPush);
    appendDate(text, "firstPlayed", record.firstPlayed);
    appendDate(text, "lastPlayed", record.lastPlayed);
    appendDate(text, "lastShared", record.lastShared);
    appendFlag(text, "fblike", record.fblike);
    appendFlag(text, "tfollow", record.tfollow);
    appendFlag(text, "gpfollow", record.gpfollow);
    appendFlag(text, "seenTutorial", record.seenTutorial);
    return text;
}

// Lines are applied in file order, so for a repeated miniChips line the last one wins. Empty text
// still reaches finish, which sets tableChips to the current chips and leaves the dates alone.
void applySaveText(std::string_view text, GWUserData& record, SaveFileSettings* settings, Keys keys) {
    Loader loader(record, settings, keys);
    std::size_t position = 0;
    while (position < text.size())
        loader.applyLine(nextPiece(text, position).c_str());
    loader.finish();
}

}  // namespace SaveFileFormat
