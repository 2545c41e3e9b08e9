// The engine gallery: one screen per facility. With --headless and a
// --screenshot directory it writes one PNG per screen; with a .png file it
// writes the first screen after --frames frames.
#include "Gallery.h"

#include "engine/host/HostOptions.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"

#include <cstdio>
#include <string>

namespace {
bool isPngPath(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; }
}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions options;
    std::string error;
    if (!engine::HostOptions::parse(argc, argv, options, &error)) {
        std::printf("gallery: %s\n", error.c_str());
        return 2;
    }
    engine::SdlHost host(options);
    if (!host.open("Engine gallery")) return 1;
    engine::Stage::getInstance().setDesignResolutionSize(1024, 768, engine::ResolutionPolicy::FixedHeight);

    gallery::Gallery gallery(host);
    if (options.headless && !options.screenshot.empty() && !isPngPath(options.screenshot))
        return gallery.writeScreenshots(options.screenshot) ? 0 : 1;
    gallery.show(0);
    return host.run(nullptr);
}
