#include "shell/SaveFile.h"

#include "engine/files/FileUtils.h"
#include "shell/GWUserData.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace SaveFile {

namespace {

// Today's date for a firstPlayed that is still unset; false when it was set already.
bool stampFirstPlayed(GWUserData& record)
{
    if (!GWUserData::isDateUnset(record.firstPlayed))
        return false;
    CalendarDate today;
    record.firstPlayed.setDate(today.year(), today.month(), today.day());
    return true;
}

} // namespace

bool write(const std::string& path, GWUserData& record, const SaveFileSettings& settings)
{
    CalendarDate firstPlayed = record.firstPlayed;
    bool stamped = stampFirstPlayed(record);
    errno = 0;
    if (engine::FileUtils::getInstance().writeFileAtomically(path, SaveFileFormat::formatSaveText(record, settings)))
        return true;
    // Nothing was saved, so the first day is stamped by the first save that succeeds.
    if (stamped)
        record.firstPlayed = firstPlayed;
    std::printf("SAVE: could not write %s: %s\n", path.c_str(), errno != 0 ? std::strerror(errno) : "failed");
    return false;
}

bool read(const std::string& path, GWUserData& record, SaveFileSettings* settings, SaveFileFormat::Keys keys)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr)
        return false;
    std::string text;
    std::array<char, 4096> chunk{};
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0)
        text.append(chunk.data(), got);
    if (std::ferror(file))
        std::printf("SAVE: could not read all of %s\n", path.c_str());
    std::fclose(file);
    SaveFileFormat::applySaveText(text, record, settings, keys);
    return true;
}

} // namespace SaveFile
