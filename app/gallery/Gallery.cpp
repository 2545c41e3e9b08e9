/*
 * Steps through the table of screens, building each scene afresh when it is shown and adding a
 * caption and navigation listeners to it. The same show call serves interactive paging and the
 * screenshot run, which steps the stage itself for the number of frames each screen asks for. The
 * listeners capture this Gallery, so it must outlive the scenes it shows.
 */
#include "Gallery.h"

#include "Screens.h"

#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/text/Label.h"

#include <SDL.h>

#include <cstdio>

namespace gallery {

namespace {
const char* const kCaptionFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::size_t Gallery::screenCount() { return screens().size(); }

std::string Gallery::currentName() const { return screens()[current_].name; }

void Gallery::show(std::size_t index) {
    // Wraps past the end: with 10 screens, index 10 shows screen 0. The table must not be empty,
    // as the remainder would divide by zero. The index is stored before the build, so it has moved
    // on even when the build returns null and the old scene stays up.
    current_ = index % screenCount();
    engine::Scene* scene = screens()[current_].build();
    if (!scene) return;
    addCaption(*scene);
    listenForNavigation(*scene);
    // Shows the first scene at once, fades to later ones.
    engine::Stage::getInstance().replaceScene(scene);
}

void Gallery::addCaption(engine::Node& scene) const {
    char text[128];
    std::snprintf(text, sizeof text, "%zu/%zu  %s   (click or arrow keys: next)", current_ + 1, screenCount(),
                  screens()[current_].name);
    engine::Label* caption = engine::Label::create(text, kCaptionFont, 16);
    if (!caption) return;
    caption->setAnchorPoint(engine::Vec2(0, 0));
    caption->setPosition(12, 8);
    caption->enableOutline(engine::Color4B(0, 0, 0, 255), 1);
    // The high z-order keeps the caption above the screen's own nodes. Without the font there is
    // no label, and the screen is shown uncaptioned.
    scene.addChild(caption, 1000);
}

void Gallery::listenForNavigation(engine::Node& scene) {
    engine::TouchListener* touch = engine::TouchListener::create();
    // Returning true claims the touch, which is what makes its end arrive at onTouchEnded. A node
    // that swallows the touch first keeps the page from turning.
    touch->onTouchBegan = [](engine::Touch*) { return true; };
    touch->onTouchEnded = [this](engine::Touch*) { next(); };
    engine::EventDispatcher::getInstance().addListener(touch, &scene);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](int code) {
        if (code == engine::KEY_BACK)
            engine::Stage::getInstance().end();
        else if (code == SDLK_RIGHT || code == SDLK_DOWN || code == SDLK_SPACE)
            next();
        else if (code == SDLK_LEFT || code == SDLK_UP)
            previous();
    };
    engine::EventDispatcher::getInstance().addListener(keys, &scene);
}

bool Gallery::writeScreenshots(const std::string& directory) {
    // The directory must not be empty, because back() needs a last character. Both "shots" and
    // "shots/" become "shots/", so file names can be appended directly.
    const std::string folder = directory.back() == '/' ? directory : directory + "/";
    if (!engine::FileUtils::getInstance().createDirectory(folder)) {
        std::fprintf(stderr, "GALLERY: cannot make the directory %s\n", folder.c_str());
        return false;
    }
    engine::Stage& stage = engine::Stage::getInstance();
    bool allWritten = true;
    for (std::size_t i = 0; i < screenCount(); ++i) {
        show(i);
        const Screen& screen = screens()[i];
        // Frames count from 1 and the shot follows the step of the last one: a value of 3 steps
        // three times and then writes. A value of 0 would show the screen but write no picture.
        for (int frame = 1; frame <= screen.framesBeforeShot; ++frame) {
            host_.pollEvents();
            stage.step(engine::SdlHost::kHeadlessFrameSeconds);
            if (frame == screen.framesBeforeShot) {
                char name[256];
                // Numbered from 1 and padded to two digits, so the files sort in gallery order up
                // to 99 screens.
                std::snprintf(name, sizeof name, "%02zu-%s.png", i + 1, screen.name);
                const bool written = host_.writeScreenshot(folder + name);
                std::fprintf(written ? stdout : stderr, "GALLERY: %s %s%s\n", written ? "wrote" : "could not write",
                             folder.c_str(), name);
                allWritten = allWritten && written;
            }
            host_.present();
        }
    }
    return allWritten;
}

}  // namespace gallery
