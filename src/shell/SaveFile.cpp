/*
 * Saves and loads the player record as one block of text, with SaveFileFormat turning it into
 * lines and back. A save stamps the first day, formats the record and hands the text to the atomic
 * file write; a load reads all the bytes before a line is applied. Both clear errno first, so that
 * a reported reason belongs to this attempt.
 */
#include "shell/SaveFile.h"

#include "engine/files/FileUtils.h"
#include "shell/GWUserData.h"
#include "engine/platform/Log.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

namespace SaveFile {

namespace {

// Today's date for a firstPlayed that is still unset; false when it was set already.
bool stampFirstPlayed(GWUserData& record) {
    if (!GWUserData::isDateUnset(record.firstPlayed)) return false;
    CalendarDate today;
    record.firstPlayed.setDate(today.year(), today.month(), today.day());
    return true;
}

}  // namespace

bool write(const std::string& path, GWUserData& record, const SaveFileSettings& settings) {
    // Copied before the stamp so that a failed write can put it back; the stamp itself must
    // precede formatSaveText, or the saved text would lack the date.
    CalendarDate firstPlayed = record.firstPlayed;
    bool stamped = stampFirstPlayed(record);
    errno = 0;
    if (engine::FileUtils::getInstance().writeFileAtomically(path, SaveFileFormat::formatSaveText(record, settings)))
        return true;
    // Nothing was saved, so the first day is stamped by the first save that succeeds.
    if (stamped) record.firstPlayed = firstPlayed;
    engine::logWarning("SAVE", "could not write " + path + ": " + (errno != 0 ? std::strerror(errno) : "failed"));
    return false;
}

ReadResult read(const std::string& path, GWUserData& record, SaveFileSettings* settings, SaveFileFormat::Keys keys,
                std::string* why) {
    std::vector<std::uint8_t> bytes;
    errno = 0;
    if (!engine::FileUtils::getInstance().readFile(path, bytes)) {
        // Kept now because the stat below may overwrite errno.
        const int readError = errno;
        // Zeroed, so if stat fails for a reason other than ENOENT the folder test is false and
        // readError decides the message.
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 && errno == ENOENT) return ReadResult::Missing;
        if (why != nullptr)
            *why = S_ISDIR(info.st_mode) ? std::strerror(EISDIR)
                   : readError != 0      ? std::strerror(readError)
                                         : "not a regular file";
        return ReadResult::Unreadable;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    SaveFileFormat::applySaveText(text, record, settings, keys);
    return ReadResult::Read;
}

}  // namespace SaveFile
