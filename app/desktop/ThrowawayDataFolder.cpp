/*
 * Owns one temporary folder through its path, where an empty path means there is nothing to
 * remove.
 */
#include "ThrowawayDataFolder.h"

#include "engine/files/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace desktop {

ThrowawayDataFolder::~ThrowawayDataFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ThrowawayDataFolder::make() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "baccarat-data-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so pattern holds the real name
    // afterwards.
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
        std::fprintf(stderr, "baccarat: cannot make a data folder for a headless run in %s: %s\n",
                     std::filesystem::temp_directory_path(error).c_str(), std::strerror(errno));
        return false;
    }
    // Set only on success, so the destructor removes no folder that this object did not make.
    path_ = pattern + "/";
    return true;
}

bool dataFolderNamed(bool dataDirFlagGiven) {
    const char* named = std::getenv(engine::FileUtils::WRITABLE_PATH_VARIABLE);
    // A variable set to an empty value counts as not named.
    return dataDirFlagGiven || (named != nullptr && *named != '\0');
}

}  // namespace desktop
