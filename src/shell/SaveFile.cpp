#include "shell/SaveFile.h"

#include "platform/DurableFile.h"
#include "shell/GWUserData.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace SaveFile {

namespace {

bool fail(const std::string& path, const char* step, int error)
{
    std::printf("SAVE: could not %s %s: %s\n", step, path.c_str(), std::strerror(error));
    return false;
}

void stampFirstPlayed(GWUserData& record)
{
    if (!GWUserData::isDateUnset(record.firstPlayed))
        return;
    CalendarDate today;
    record.firstPlayed.setDate(today.year(), today.month(), today.day());
}

} // namespace

bool write(const std::string& path, GWUserData& record, const SaveFileSettings& settings)
{
    std::string temporary = path + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return fail(temporary, "create", errno);

    stampFirstPlayed(record);
    std::string text = SaveFileFormat::formatSaveText(record, settings);
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
        int error = errno;
        std::fclose(file);
        std::remove(temporary.c_str());
        return fail(temporary, "write", error);
    }
    errno = 0;
    if (!DurableFile::commit(file, temporary, path))
        return fail(path, "replace", errno);
    return true;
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
