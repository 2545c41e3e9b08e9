// File access for the game: the writable directory, asset look-up through search paths, whole-file
// reads, sizes, removal, renames and atomic writes. Paths are plain UTF-8 strings with "/" separators.
// Not thread-safe for configuration changes or getWritablePath (main thread); reads may run on any thread.
#pragma once

#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    // Environment variable that overrides the writable directory (tests point it at a temp folder).
    static constexpr const char* WRITABLE_PATH_VARIABLE = "ENGINE_WRITABLE_PATH";

    static FileUtils& getInstance();

    // Absolute, ends in "/". Order: setWritablePath, then $ENGINE_WRITABLE_PATH, then
    // $XDG_DATA_HOME/<folder>/, ~/.local/share/<folder>/, or /tmp/<folder>/ without a home. A relative
    // setting is taken against the working directory of the moment it is set (or first read). On first
    // use of a folder it is created, a folder that cannot be written is reported in one line, and
    // temporaries that a crashed writeFileAtomically left behind are removed.
    std::string getWritablePath();
    // "" goes back to the default.
    void setWritablePath(const std::string& path);
    // The folder name under the data directory (build setting ENGINE_DATA_FOLDER by default).
    void setApplicationFolderName(const std::string& name);

    // Replaces the list. Relative entries are taken under the asset root; a missing "/" is added.
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // The folder a search path entry stands for: under the asset root unless absolute, ending in "/".
    std::string resolveSearchEntry(const std::string& entry) const;
    // The packaged asset folder (by default the one AssetLocation.h finds), itself searched after the list.
    void setAssetRoot(const std::string& path);
    const std::string& getAssetRoot() const { return assetRoot_; }

    // First existing match in search order; absolute names come back unchanged; "" when missing.
    // A match is remembered until the search paths or the asset root change (packaged files do not
    // move while the program runs); a remembered file that is gone is looked for again.
    std::string fullPathForFilename(const std::string& filename) const;
    // For a name found through the search paths or an absolute path.
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& path) const;
    // Full paths of the regular files in an asset folder (a search-path entry: relative to the asset
    // root, or absolute), sorted; empty when the folder is missing.
    std::vector<std::string> filesInAssetFolder(const std::string& folder) const;
    // Creates the directory and its missing parents.
    bool createDirectory(const std::string& path) const;
    static bool isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

    // Whole-file reads; false (and `out` emptied) when the file cannot be read.
    bool readFile(const std::string& filename, std::vector<std::uint8_t>& out) const;
    // Empty when missing or unreadable.
    std::vector<std::uint8_t> getDataFromFile(const std::string& filename) const;
    std::string getStringFromFile(const std::string& filename) const;
    // Bytes, or −1 when the file does not exist.
    long long getFileSize(const std::string& filename) const;

    // These take full paths.
    bool removeFile(const std::string& path) const;
    bool renameFile(const std::string& oldPath, const std::string& newPath) const;
    // Writes a temporary file beside `path`, syncs it, renames it over `path` and syncs the directory:
    // after a crash the old or the new content is there, whole. False, with `path` untouched and the
    // temporary removed, when a step up to the rename fails. A symbolic link is written through to its
    // target; an existing file keeps its mode with the owner's read and write added, a new one gets the
    // process's umask.
    bool writeFileAtomically(const std::string& path, std::string_view data) const;
    // The same commit for a temporary file its caller filled (a stream, a transfer): syncs it, renames
    // it over `finalPath` (same directory) and syncs the directory. False, `finalPath` untouched, when
    // the sync or the rename fails; the temporary is then the caller's to remove.
    bool replaceFileWith(const std::string& temporaryPath, const std::string& finalPath) const;

    // Back to the defaults (tests).
    void reset();

private:
    FileUtils();
    void prepareWritableFolder(const std::string& path);
    void forgetFoundPaths();

    std::vector<std::string> searchPaths_;
    std::string assetRoot_;
    std::string writablePath_;
    std::string environmentValue_;  // $ENGINE_WRITABLE_PATH as last read, and where it pointed then
    std::string environmentPath_;
    std::string applicationFolder_;
    std::set<std::string> preparedFolders_;
    // Matches of fullPathForFilename by file name; reads may come from any thread.
    mutable std::mutex foundMutex_;
    mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
