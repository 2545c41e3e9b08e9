// The desktop game: the phone's GameApplication in a resizable window through the engine's SDL host.
// Every host flag works; --data-dir DIR moves the save folder (as ENGINE_WRITABLE_PATH=DIR does).
// Headless with a --screenshot folder and no script, it writes the splash and the main menu.
#include "StartPictures.h"

#include "engine/files/FileUtils.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ScreenshotTarget.h"
#include "engine/host/SdlHost.h"
#include "framework/GameApplication.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* WINDOW_TITLE = "Baccarat";
constexpr const char* DATA_FOLDER_NAME = "baccarat";

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string error;
    if (!engine::HostOptions::parse(argc, argv, options, &error)) {
        std::printf("baccarat: %s\n", error.c_str());
        return 2;
    }
    const bool toFolder =
        !options.screenshot.empty() && engine::screenshotTarget(options.screenshot, &error) == engine::ScreenshotTarget::Folder;
    if (!options.screenshot.empty() && !toFolder && !error.empty()) {
        std::fprintf(stderr, "baccarat: %s\n", error.c_str());
        return 2;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setApplicationFolderName(DATA_FOLDER_NAME);
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--data-dir") == 0) files.setWritablePath(argv[i + 1]);

    engine::SdlHost host(options);
    if (!host.open(WINDOW_TITLE)) return 1;
    GameApplication* application = GameApplication::getInstance();
    if (options.headless && toFolder)
        return desktop::writeStartPictures(host, *application, options.screenshot);
    return host.run(application);
}
