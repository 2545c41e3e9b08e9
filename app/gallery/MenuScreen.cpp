// A menu of labelled items on a dark panel: one item in each colour state
// (normal, active, disabled) and one without a picture, sized to its label.
// Tapping an item toggles it active.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/text/Label.h"
#include "widgets/OVMenu.h"
#include "widgets/OVText.h"

namespace gallery {

engine::Scene* buildMenuScreen() {
    addArtFolder("FrameworkResources/Large");
    addArtFolder("fonts");
    engine::Scene* scene = makeScene(engine::Color4B(40, 24, 32, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    OVMenu* menu = OVMenu::create(engine::Color4B(0, 0, 0, 170));
    if (!menu) return scene;
    menu->setFontSize(44);
    menu->setTextColour(OVText::alternateTextColour);
    menu->setItemSpacing(18);
    const auto toggle = [](engine::Ref* sender) {
        auto* button = static_cast<OVButton*>(sender);
        button->toggleActive();
    };
    const char* const picture = "popUpGreenButton.png";
    menu->addItem("Play", toggle, picture);
    if (OVMenuItem* active = menu->addItem("Options", toggle, picture)) {
        active->getOVButton()->setActiveColour(255, 210, 90, 255);
        active->getOVButton()->setActive(true);
    }
    if (OVMenuItem* disabled = menu->addItem("Locked", toggle, picture)) {
        disabled->getOVButton()->setEnabled(false);
        disabled->getOVButton()->updateState();
    }
    menu->addItem("Text only", toggle, "");
    menu->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    menu->setPosition(win.width * 0.5f, win.height * 0.52f);
    scene->addChild(menu);

    if (engine::Label* note = engine::Label::create("normal, active, disabled, no picture", "OpenSans-Regular.ttf", 22)) {
        note->setPosition(win.width * 0.5f, win.height * 0.1f);
        scene->addChild(note);
    }
    return scene;
}

}  // namespace gallery
