/*
 * Steps the game by a constant frame time, not the clock, and saves a frame when the summed time
 * reaches each entry of a short table. A folder that cannot be made or a failed launch returns
 * before any frame; after a launch, the application goes to the background even if a write failed.
 */
#include "StartPictures.h"

#include "engine/host/Stage.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace desktop {

namespace {

struct Picture {
    float time;
    const char* name;
};

}  // namespace

int writeStartPictures(engine::SdlHost& host, engine::ApplicationDelegate& application, const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "baccarat: cannot make the screenshot folder %s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    if (!application.applicationDidFinishLaunching()) {
        std::fprintf(stderr, "baccarat: the game did not launch\n");
        return 1;
    }
    // Keep these in rising order of time: an entry not later than the time already reached would
    // skip its loop and get no picture.
    const Picture pictures[] = {{SPLASH_PICTURE_TIME, "splash"}, {MENU_PICTURE_TIME, "main-menu"}};
    engine::Stage& stage = engine::Stage::getInstance();
    bool written = true;
    // Carried over from one picture to the next, so both times count from the launch.
    float elapsed = 0;
    for (const Picture& picture : pictures) {
        while (elapsed < picture.time && !stage.isEndRequested()) {
            if (!host.pollEvents()) break;
            stage.step(engine::SdlHost::kHeadlessFrameSeconds);
            elapsed += engine::SdlHost::kHeadlessFrameSeconds;
            if (elapsed >= picture.time) {
                const std::string path = dir + "/" + picture.name + ".png";
                if (!host.writeScreenshot(path)) {
                    std::fprintf(stderr, "baccarat: could not write %s\n", path.c_str());
                    written = false;
                }
            }
            host.present();
        }
    }
    application.applicationDidEnterBackground();
    return written ? 0 : 1;
}

}  // namespace desktop
