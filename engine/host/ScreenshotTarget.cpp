/*
 * Decides from a path's extension, and from what is on disk, whether screenshots go to one file or
 * into a folder. screenshotTarget makes the decision; screenshotsIntoFolder reduces it to a yes or
 * no for main and prints the reason for a refusal.
 */
#include "engine/host/ScreenshotTarget.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

namespace engine {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool isOtherPictureKind(const std::string& extension) {
    constexpr const char* KINDS[] = {".jpg", ".jpeg", ".bmp", ".gif", ".tga", ".webp", ".tif", ".tiff", ".ppm"};
    return std::find(std::begin(KINDS), std::end(KINDS), extension) != std::end(KINDS);
}

}  // namespace

ScreenshotTarget screenshotTarget(const std::string& path, std::string* reason) {
    const std::string extension = lowerExtension(path);
    // Decided before the disk is looked at, so even an existing folder with this ending counts as
    // a file.
    if (extension == ".png") return ScreenshotTarget::File;
    std::error_code error;
    // With the error_code overloads a failed lookup does not throw; exists then returns false and
    // the extension alone decides.
    const bool existingFile = std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
    if (existingFile || isOtherPictureKind(extension)) {
        if (reason != nullptr)
            *reason = "--screenshot " + path +
                      " names a file, but one picture per screen needs a folder (or a .png file for the first screen)";
        return ScreenshotTarget::Refused;
    }
    return ScreenshotTarget::Folder;
}

std::optional<bool> screenshotsIntoFolder(const std::string& program, const std::string& path) {
    if (path.empty()) return false;
    std::string reason;
    const ScreenshotTarget target = screenshotTarget(path, &reason);
    if (target == ScreenshotTarget::Refused) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), reason.c_str());
        return std::nullopt;
    }
    return target == ScreenshotTarget::Folder;
}

}  // namespace engine
