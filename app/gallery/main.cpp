// The engine gallery: one screen per facility. With --headless and a
// --screenshot directory it writes one PNG per screen; with a .png file it
// writes the first screen after --frames frames.
#include "Gallery.h"

#include "engine/host/HostOptions.h"
#include "engine/host/ScreenshotTarget.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string error;
    if (!engine::HostOptions::parse(argc, argv, options, &error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 2;
    }
    const bool toFolder =
        !options.screenshot.empty() && engine::screenshotTarget(options.screenshot, &error) == engine::ScreenshotTarget::Folder;
    if (!options.screenshot.empty() && !toFolder && !error.empty()) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        return 2;
    }
    engine::SdlHost host(options);
    if (!host.open("Engine gallery")) return 1;
    engine::Stage::getInstance().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);

    gallery::Gallery gallery(host);
    if (options.headless && toFolder)
        return gallery.writeScreenshots(options.screenshot) ? 0 : 1;
    gallery.show(0);
    return host.run(nullptr);
}
