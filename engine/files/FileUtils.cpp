/*
 * Finds asset files by name and writes save files so that a crash leaves the old or the new
 * contents whole. Reads go through fullPathForFilename(), which tries the remembered path, the
 * search paths in order and then the asset root; writes, renames and removals use their path as
 * given. Whatever changes the search paths or the root must also drop the remembered paths. The
 * mutex guards those remembered paths alone, so the settings must not change while another thread
 * looks files up.
 */
#include "engine/files/FileUtils.h"

#include "engine/files/AssetLocation.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#ifndef ENGINE_DATA_FOLDER
#define ENGINE_DATA_FOLDER "baccarat"
#endif

namespace engine {

namespace {

// An empty path stays empty; a slash added to it would name the root of the file system.
std::string withSeparator(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// stat follows symbolic links, so a link to a file counts, while a folder or a dangling link does
// not.
bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Ties a relative path to the working directory of this moment, so a later change of directory
// does not move it. If that directory cannot be read, the path comes back unchanged.
std::string absoluteFromHere(const std::string& path) {
    if (path.empty() || FileUtils::isAbsolutePath(path)) return path;
    std::error_code error;
    const std::filesystem::path here = std::filesystem::current_path(error);
    return error ? path : (here / path).string();
}

// writeFileAtomically's temporaries: "<name>.tmp-" and six letters or digits.
constexpr std::string_view TEMPORARY_MARK = ".tmp-";
constexpr std::size_t TEMPORARY_SUFFIX = 6;

// Must match the names createTemporaryBeside() makes. "save.json.tmp-aB3x9Z" qualifies;
// ".tmp-aB3x9Z" does not, because something must stand before the 11 characters of the ending.
bool isLeftoverTemporary(const std::string& name) {
    const std::size_t tail = TEMPORARY_MARK.size() + TEMPORARY_SUFFIX;
    if (name.size() <= tail || name.compare(name.size() - tail, TEMPORARY_MARK.size(), TEMPORARY_MARK) != 0)
        return false;
    for (std::size_t i = name.size() - TEMPORARY_SUFFIX; i < name.size(); ++i)
        if (std::isalnum(static_cast<unsigned char>(name[i])) == 0) return false;
    return true;
}

// Creates "<path>.tmp-XXXXXX" with mode 0666 less the umask (mkstemp would force 0600).
int createTemporaryBeside(const std::string& path, std::string& temporary) {
    static constexpr char LETTERS[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};
    // The bounds are inclusive and sizeof counts the closing zero: 63 - 2 = 61 is the index of the
    // last of the 62 characters.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof LETTERS - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path;
        temporary += TEMPORARY_MARK;
        for (std::size_t i = 0; i < TEMPORARY_SUFFIX; ++i)
            temporary += LETTERS[pick(generator)];
        // O_EXCL refuses a name that is already taken, so another writer's temporary is not
        // overwritten. That one error leads to a new name; other errors end the search at once.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The file a path names once symbolic links are followed (a dangling link names its missing target).
std::string followLinks(const std::string& path) {
    std::filesystem::path current = path;
    // The limit ends the walk when links point at each other in a circle. A relative target counts
    // from the link's own folder: "/d/save" pointing to "v2/save" gives "/d/v2/save".
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error)) break;
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) break;
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return current.string();
}

// write(2) until everything is out, retrying interrupted and partial writes.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, since repeating it might go on for ever.
        if (written <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncDirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "save" gives ".", "/save" gives "/" and "/d/save" gives "/d".
    const std::string directory = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// Renames a synced temporary over the target, then syncs the directory so the rename survives a crash.
// The new file is whole once renamed, so a failed directory sync is not reported as a loss.
bool renameDurably(const std::string& temporary, const std::string& target) {
    if (std::rename(temporary.c_str(), target.c_str()) != 0) return false;
    syncDirectoryOf(target);
    return true;
}

}  // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils files;
    return files;
}

FileUtils::FileUtils() { reset(); }

// Also runs from the constructor. Clearing preparedFolders_ makes the next getWritablePath()
// prepare its folder again.
void FileUtils::reset() {
    searchPaths_.clear();
    assetRoot_ = defaultAssetRoot();
    writablePath_.clear();
    environmentValue_.clear();
    environmentPath_.clear();
    applicationFolder_ = ENGINE_DATA_FOLDER;
    preparedFolders_.clear();
    forgetFoundPaths();
}

// The first source that gives a path wins: setWritablePath(), the environment variable,
// XDG_DATA_HOME, HOME, and at last /tmp.
std::string FileUtils::getWritablePath() {
    std::string path = writablePath_;
    if (path.empty()) {
        const std::string value = environment(WRITABLE_PATH_VARIABLE);
        // The value is resolved only when it changes, so "saves" first seen in /a stays /a/saves
        // even after the program moves to /b.
        if (value != environmentValue_) {
            environmentValue_ = value;
            environmentPath_ = absoluteFromHere(value);
        }
        path = environmentPath_;
    }
    if (path.empty()) {
        const std::string dataHome = environment("XDG_DATA_HOME");
        const std::string home = environment("HOME");
        if (isAbsolutePath(dataHome))
            path = withSeparator(dataHome) + applicationFolder_;
        else if (!home.empty())
            path = withSeparator(home) + ".local/share/" + applicationFolder_;
        else
            path = "/tmp/" + applicationFolder_;
    }
    path = withSeparator(path);
    // insert() reports true the first time a folder is seen, so the disk work is done once per
    // folder, and a failure is not tried again before reset().
    if (preparedFolders_.insert(path).second) prepareWritableFolder(path);
    return path;
}

void FileUtils::prepareWritableFolder(const std::string& path) {
    if (!createDirectory(path)) {
        logWarning("FILES", "cannot create the save folder " + path + ": " + std::strerror(errno));
        return;
    }
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        logWarning("FILES", "cannot write to the save folder " + path + ": " + std::strerror(errno));
        return;
    }
    std::error_code error;
    // Removes temporaries left by writes that were cut short, before the folder is first used.
    // Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        std::error_code ignored;
        if (entry.is_regular_file(ignored) && isLeftoverTemporary(entry.path().filename().string()))
            std::filesystem::remove(entry.path(), ignored);
    }
}

// An empty path gives the choice back to the environment and the defaults.
void FileUtils::setWritablePath(const std::string& path) { writablePath_ = absoluteFromHere(path); }

void FileUtils::setApplicationFolderName(const std::string& name) { applicationFolder_ = name; }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    forgetFoundPaths();
}

void FileUtils::setAssetRoot(const std::string& path) {
    assetRoot_ = withSeparator(path);
    forgetFoundPaths();
}

// Relative entries are joined to the asset root at each lookup, so a later setAssetRoot() moves
// them too. An empty entry stands for the root itself.
std::string FileUtils::resolveSearchEntry(const std::string& entry) const {
    return withSeparator(isAbsolutePath(entry) ? entry : assetRoot_ + entry);
}

// An absolute name is returned without a check that it exists, so callers that need a file test it
// themselves. An empty result means nothing was found.
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return filename;
    {
        std::lock_guard<std::mutex> lock(foundMutex_);
        const auto remembered = found_.find(filename);
        // The remembered path is tested again because the file may have gone since; then the
        // search starts over. Misses are not stored, so a file created later is found.
        if (remembered != found_.end() && isRegularFile(remembered->second)) return remembered->second;
    }
    std::string path;
    for (const std::string& entry : searchPaths_) {
        const std::string candidate = resolveSearchEntry(entry) + filename;
        if (isRegularFile(candidate)) {
            path = candidate;
            break;
        }
    }
    if (path.empty() && isRegularFile(assetRoot_ + filename)) path = assetRoot_ + filename;
    if (!path.empty()) {
        std::lock_guard<std::mutex> lock(foundMutex_);
        found_[filename] = path;
    }
    return path;
}

void FileUtils::forgetFoundPaths() {
    std::lock_guard<std::mutex> lock(foundMutex_);
    found_.clear();
}

bool FileUtils::isFileExist(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

std::vector<std::string> FileUtils::filesInAssetFolder(const std::string& folder) const {
    std::vector<std::string> paths;
    std::error_code error;
    // Lists the folder's own files, not those of its subfolders. A folder that cannot be opened
    // gives an empty list.
    for (std::filesystem::directory_iterator entry(resolveSearchEntry(folder), error), end; !error && entry != end;
         entry.increment(error))
        if (entry->is_regular_file(error)) paths.push_back(entry->path().string());
    // Directories are read in no fixed order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Judged by the outcome, because create_directories also returns false for a folder that
    // already exists.
    return isDirectoryExist(path);
}

// An empty file succeeds with empty output. A read error part way clears what was gathered, so
// callers do not get half a file.
bool FileUtils::readFile(const std::string& filename, std::vector<std::uint8_t>& out) const {
    out.clear();
    const std::string path = fullPathForFilename(filename);
    if (path.empty() || !isRegularFile(path)) return false;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    std::uint8_t buffer[64 * 1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    const bool ok = std::ferror(file) == 0;
    std::fclose(file);
    if (!ok) out.clear();
    return ok;
}

// Failure and an empty file look alike here; readFile() tells them apart.
std::vector<std::uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<std::uint8_t> data;
    readFile(filename, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const std::vector<std::uint8_t> data = getDataFromFile(filename);
    return {data.begin(), data.end()};
}

// Answers -1 for failure, which leaves 0 for an empty file.
long long FileUtils::getFileSize(const std::string& filename) const {
    const std::string path = fullPathForFilename(filename);
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    return static_cast<long long>(info.st_size);
}

bool FileUtils::removeFile(const std::string& path) const { return std::remove(path.c_str()) == 0; }

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
    return std::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view data) const {
    if (path.empty()) return false;
    // Renaming over a symbolic link would replace the link, so the file behind it becomes the
    // target and the temporary is made in that file's folder.
    const std::string target = followLinks(path);
    std::string temporary;
    const int fd = createTemporaryBeside(target, temporary);
    if (fd < 0) return false;
    // An existing target passes its mode on to the new file: 0444 becomes 0644. With no target,
    // the mode from createTemporaryBeside() stays.
    struct stat existing {};
    // The owner can always read and write what is written, whatever an earlier file's mode took away.
    bool ok = ::stat(target.c_str(), &existing) != 0 ||
              ::fchmod(fd, (existing.st_mode & 07777) | S_IRUSR | S_IWUSR) == 0;
    // The data is synced before the rename; otherwise a crash could leave the final name on a file
    // whose contents had not reached the disk.
    ok = ok && writeAll(fd, data) && ::fsync(fd) == 0;
    // close() stands first so that it runs even when an earlier step failed.
    ok = ::close(fd) == 0 && ok;
    ok = ok && renameDurably(temporary, target);
    if (!ok) std::remove(temporary.c_str());
    return ok;
}

// For a temporary the caller has already written. Both paths must be on one file system, since
// rename cannot cross to another. On failure the temporary is left in place, and a link at
// finalPath is replaced, not followed.
bool FileUtils::replaceFileWith(const std::string& temporaryPath, const std::string& finalPath) const {
    const int fd = ::open(temporaryPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return synced && closed && renameDurably(temporaryPath, finalPath);
}

}  // namespace engine
