/*
 * Makes a finished temporary file the new content of its target in a fixed order: data to disk,
 * rename, then the directory entry. Were the rename to come before the data sync, a crash could
 * leave the target's name on incomplete content.
 */
#include "platform/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace DurableFile {

bool syncAndClose(std::FILE* file) {
    bool ok = std::fflush(file) == 0;
    // The call stands left of &&, so fsync runs even after a failed flush; fclose below is placed
    // the same way and so always releases the file.
    ok = ::fsync(::fileno(file)) == 0 && ok;
    return std::fclose(file) == 0 && ok;
}

bool syncDirectoryOf(const std::string& path) {
    const std::string::size_type slash = path.find_last_of('/');
    // The slash is kept, so "/a" gives "/" and "saves/a" gives "saves/"; a bare name means the
    // current directory.
    const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

bool replace(const std::string& tempPath, const std::string& targetPath) {
    if (std::rename(tempPath.c_str(), targetPath.c_str()) != 0) {
        std::remove(tempPath.c_str());
        return false;
    }
    syncDirectoryOf(targetPath);
    return true;
}

bool commit(std::FILE* file, const std::string& tempPath, const std::string& targetPath) {
    if (!syncAndClose(file)) {
        std::remove(tempPath.c_str());
        return false;
    }
    return replace(tempPath, targetPath);
}

}  // namespace DurableFile
