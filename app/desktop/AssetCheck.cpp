/*
 * Settles the asset root in the shared FileUtils, then samples a few files under it and lets the
 * launch go on only if each gives a byte. The helpers hand back text for people, with an empty
 * string meaning no fault. The first fault found ends the check and becomes the printed line.
 */
#include "AssetCheck.h"

#include "engine/files/AssetLocation.h"
#include "engine/files/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace desktop {

namespace {

// One file of each kind the build puts there: the texts, a font, a shader, a picture and a sound.
constexpr const char* REQUIRED_FILES[] = {
    "languages/Localized_en",
    "fonts/OpenSans-Regular.ttf",
    "shaders/Shadow.fsh",
    "FrameworkResources/Medium/DMCsplash.png",
    "GameResources/sfx/chipsHandle1.wav",
};

// "" when the file gives at least one byte; else why not.
std::string readProblem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    char byte = 0;
    // Opening is not enough: a directory opens read-only too and fails only here, and a
    // zero-length file shows itself by giving 0 bytes.
    const ssize_t got = ::read(fd, &byte, 1);
    // Kept because close may overwrite errno before the message is made.
    const int error = errno;
    ::close(fd);
    if (got < 0) return std::strerror(error);
    return got == 0 ? "empty" : "";
}

std::string joined(const std::vector<std::string>& folders) {
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        // Three folders read "a, b and c" and two read "a and b"; an empty list gives an empty
        // text.
        if (i > 0) text += i + 1 == folders.size() ? " and " : ", ";
        text += folders[i];
    }
    return text;
}

// "" when `root` serves; otherwise what is wrong, naming the folders looked in.
std::string assetProblem(const std::string& root, const std::vector<std::string>& lookedIn) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error))
        return "no game assets: looked in " + joined(lookedIn) +
               " (name the folder with --assets DIR or ENGINE_ASSET_PATH)";
    for (const char* file : REQUIRED_FILES) {
        // Joined with no separator, so the root has to end in a slash.
        const std::string problem = readProblem(root + file);
        if (!problem.empty())
            return "the game assets in " + root + " are incomplete: cannot read " + file + " (" + problem + ")";
    }
    return "";
}

}  // namespace

bool prepareAssets(const std::optional<std::string>& namedFolder) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> lookedIn;
    if (namedFolder) {
        std::error_code error;
        // Run from /games/bin, "../assets" becomes /games/assets, by text alone: symbolic links
        // are not resolved. If this fails, the name is used as given.
        const std::filesystem::path absolute = std::filesystem::absolute(*namedFolder, error);
        files.setAssetRoot(error ? *namedFolder : absolute.lexically_normal().string());
        lookedIn = {files.getAssetRoot()};
    } else {
        lookedIn = engine::assetRootCandidates();
    }
    const std::string problem = assetProblem(files.getAssetRoot(), lookedIn);
    if (problem.empty()) return true;
    std::fprintf(stderr, "baccarat: %s\n", problem.c_str());
    return false;
}

}  // namespace desktop
