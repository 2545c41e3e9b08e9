// Walks through the gallery's screens: a click or the right/down arrow shows
// the next one (with the Stage's fade), left/up the previous, Escape quits.
// Headless, it writes one PNG per screen into a directory.
#pragma once

#include "engine/host/SdlHost.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <string>

namespace gallery {

class Gallery {
public:
    explicit Gallery(engine::SdlHost& host) : host_(host) {}

    // Shows screen `index` (wrapping), fading when something is on screen.
    void show(std::size_t index);
    void next() { show(current_ + 1); }
    void previous() { show(current_ + screenCount() - 1); }
    // The name of the screen shown last.
    std::string currentName() const;

    // Runs every screen for its frame count and writes <dir>/<NN>-<name>.png.
    // False when the directory cannot be made or a picture not written.
    bool writeScreenshots(const std::string& directory);

private:
    static std::size_t screenCount();
    // The screen's number and name along the bottom edge.
    void addCaption(engine::Node& scene) const;
    void listenForNavigation(engine::Node& scene);

    engine::SdlHost& host_;
    std::size_t current_ = 0;
};

}  // namespace gallery
