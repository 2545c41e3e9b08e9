// The engine gallery: one screen per facility. With --headless and a
// --screenshot directory it writes one PNG per screen; with a .png file it
// writes the first screen after --frames frames; with --script it plays the
// script from the first screen (`print screen` answers the screen's name).
#include "Gallery.h"

#include "engine/host/HostOptions.h"
#include "engine/host/ScreenshotTarget.h"
#include "engine/host/ScriptPrints.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"

#include <string>

int main(int argc, char** argv) {
    engine::HostOptions options;
    int exitCode = 0;
    if (!engine::HostOptions::parseCommandLine(argc, argv, options, exitCode)) return exitCode;
    const std::optional<bool> toFolder = engine::screenshotsIntoFolder("gallery", options.screenshot);
    if (!toFolder) return 2;
    engine::SdlHost host(options);
    if (!host.open("Engine gallery")) return 1;
    engine::Stage::getInstance().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);

    gallery::Gallery gallery(host);
    if (options.script.empty() && options.headless && *toFolder)
        return gallery.writeScreenshots(options.screenshot) ? 0 : 1;
    engine::ScriptPrints::shared().add("screen", [&gallery] { return gallery.currentName(); });
    gallery.show(0);
    return host.run(nullptr);
}
