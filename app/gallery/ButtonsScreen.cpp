// The game's buttons: normal, held down, disabled, and a strip of table buttons in a scrolling
// region whose edges clip both their pictures and their touches. Releases are named on screen.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "widgets/GWButton.h"
#include "widgets/GWScrollingRegion.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

#include <string>

namespace gallery {

namespace {

const char* const kTables[] = {"main_tableTruckStop.png",   "main_tableBazaar.png",     "main_tableKremlin.png",
                               "main_tableUnderTheSea.png", "main_tableTokyoGrift.png", "main_tablePTomb.png",
                               "main_tablePalasade.png",    "main_tableGrandCorner.png"};

// A green pop-up button captioned `text`, with the faded picture as its pressed look.
GWButton* makeGreenButton(engine::Node& parent, const std::string& text, float x, float y, engine::CallFunc* release) {
    GWButton* button = GWButton::create(release, "popUpGreenButton.png", "popUpFadedGreenButton.png");
    if (button == nullptr) return nullptr;
    button->setPosition(x, y);
    addGameLabel(*button, text, 30, 0, 2);
    parent.addChild(button);
    return button;
}

}  // namespace

engine::Scene* buildButtonsScreen() {
    engine::Scene* scene = makeTableScene();
    if (scene == nullptr) return nullptr;
    addArtFolder("FrameworkResources/Large");
    const engine::Size win = engine::Stage::getInstance().getWinSize();

    OVLabel* released = addGameLabel(*scene, "Tap a button", 34, win.width / 2, win.height * 0.9f);
    auto says = [released](const std::string& text) {
        return engine::CallFunc::create([released, text] { released->setString(text); });
    };

    const float rowY = win.height * 0.7f;
    makeGreenButton(*scene, "PLAY", win.width * 0.25f, rowY, says("Released: PLAY"));
    GWButton* held = makeGreenButton(*scene, "HELD", win.width * 0.5f, rowY, says("Released: HELD"));
    if (held) held->getButtonView()->onButtonPress();
    GWButton* disabled = makeGreenButton(*scene, "LOCKED", win.width * 0.75f, rowY, says("Released: LOCKED"));
    if (disabled) disabled->setEnabled(false);
    const float captionY = rowY - 58;
    addGameLabel(*scene, "normal", 22, win.width * 0.25f, captionY);
    addGameLabel(*scene, "pressed", 22, win.width * 0.5f, captionY);
    addGameLabel(*scene, "disabled", 22, win.width * 0.75f, captionY);

    // The strip's panel swallows the touches that land on it, so dragging does not turn the page.
    const engine::Size strip(win.width * 0.84f, 232);
    OVBlockLayerColor* panel =
        OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 120), strip.width, strip.height, false);
    panel->setPosition((win.width - strip.width) / 2, win.height * 0.14f);
    scene->addChild(panel);
    GWScrollingRegion* region =
        GWScrollingRegion::create(engine::Vec2(12, 12), engine::Size(strip.width - 24, strip.height - 24));
    panel->addChild(region);
    constexpr float kSpacing = 256;
    float x = 120 - kSpacing / 2;  // the first table starts half scrolled out on the left
    for (const char* table : kTables) {
        GWButton* button = GWButton::create(says(std::string("Released: ") + table), table, "");
        if (button == nullptr) continue;
        button->setPosition(x, region->getContentSize().height / 2);
        button->setSwallowsTouches(false);
        region->addChild(button);
        x += kSpacing;
    }
    addGameLabel(*scene, "Drag the tables: only their visible part takes touches", 22, win.width / 2,
                 panel->getPositionY() + strip.height + 24);
    return scene;
}

}  // namespace gallery
