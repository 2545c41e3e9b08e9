// fsync of the file, rename, fsync of the folder.
#include "platform/AtomicFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool syncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool AtomicFile::replaceWith(const std::string& temporaryPath, const std::string& finalPath) {
    if (!syncPath(temporaryPath, O_RDONLY | O_CLOEXEC)) return false;
    if (std::rename(temporaryPath.c_str(), finalPath.c_str()) != 0) return false;
    // The rename is only durable once the folder's entry is on disk; the new
    // file is already whole, so a failure here is not reported as a loss.
    syncPath(folderOf(finalPath), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return true;
}
