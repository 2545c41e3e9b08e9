/*
 * Turns the environment and the place of the running binary into an ordered list of asset folders,
 * and picks the first that exists. The binary is located only when the environment variable names
 * no folder. Nothing is cached, so each call looks again.
 */
#include "engine/files/AssetLocation.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>

// The installed tree's asset folder relative to the folder of the program (a build setting).
#ifndef ENGINE_INSTALLED_ASSETS
#error "ENGINE_INSTALLED_ASSETS names the installed asset folder relative to the program's folder"
#endif

namespace engine {

namespace {

constexpr const char* BUILD_TREE_ASSETS = "../assets";

// Works on the text alone, without asking the disk: "/opt/app/bin/../assets" becomes
// "/opt/app/assets/". The closing slash lets callers append a file name directly.
std::string asFolder(const std::filesystem::path& path) {
    std::string folder = path.lexically_normal().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string binaryFolder() {
    std::filesystem::path binary;
    Dl_info info{};
    link_map* map = nullptr;
    // The main program's link map has an empty name; a shared library's names the file it was loaded from.
    if (dladdr1(reinterpret_cast<void*>(&binaryFolder), &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) != 0 &&
        map != nullptr && map->l_name != nullptr && map->l_name[0] != '\0')
        binary = map->l_name;
    else {
        std::error_code error;
        binary = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error) return "";
    }
    // A library loaded by a relative path is recorded that way, so the path is completed from the
    // working directory.
    if (binary.is_relative()) {
        std::error_code error;
        binary = std::filesystem::absolute(binary, error);
        if (error) return "";
    }
    return asFolder(binary.parent_path());
}

std::vector<std::string> assetRootCandidates() {
    const char* named = std::getenv(ASSET_PATH_VARIABLE);
    if (named != nullptr && *named != '\0') {
        std::error_code error;
        const std::filesystem::path absolute = std::filesystem::absolute(named, error);
        return {asFolder(error ? std::filesystem::path(named) : absolute)};
    }
    const std::string folder = binaryFolder();
    // With no binary folder to start from, the build tree's folder is taken relative to the
    // working directory.
    if (folder.empty()) return {asFolder(BUILD_TREE_ASSETS)};
    return {asFolder(std::filesystem::path(folder) / BUILD_TREE_ASSETS),
            asFolder(std::filesystem::path(folder) / ENGINE_INSTALLED_ASSETS)};
}

std::string defaultAssetRoot() {
    const std::vector<std::string> candidates = assetRootCandidates();
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    }
    // The list holds one or two entries, so front() is valid here.
    return candidates.front();
}

}  // namespace engine
