// Button bars at two widths: across the whole screen every button fits; in a narrow strip the optional
// ones (Share and Rules) give way, first come first dropped.
#include "GameAssets.h"
#include "Screens.h"

#include "engine/host/Stage.h"
#include "widgets/OVButtonBar.h"
#include "widgets/OVLabel.h"

namespace gallery {

namespace {

OVButtonBar* makeBar(float width, float y) {
    OVButtonBar* bar = OVButtonBar::create();
    if (bar == nullptr) return nullptr;
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    bar->setAnchorPoint(engine::Vec2(0.5f, 0));
    bar->setContentSize(width, bar->getContentSize().height);
    bar->setPosition(win.width / 2, y);
    bar->addElement("Back");
    bar->addElement("Share", nullptr, true);
    bar->addElement("Rules", nullptr, true);
    bar->addElement("Play Again");
    return bar;
}

void addCaption(engine::Node& scene, const char* text, float y) {
    OVLabel* label = OVLabel::createWithTTF(text, "fonts/OpenSans-Semibold.ttf", 22, engine::Size(),
                                            engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return;
    label->enableOutline(engine::Color4B(0, 0, 0, 200), 2);
    label->setPosition(engine::Stage::getInstance().getWinSize().width / 2, y);
    scene.addChild(label);
}

}  // namespace

engine::Scene* buildButtonBarScreen() {
    engine::Scene* scene = makeGameScene();
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // Kept clear of the gallery's caption along the bottom edge.
    if (OVButtonBar* wide = makeBar(win.width, win.height * 0.06f)) scene->addChild(wide);
    addCaption(*scene, "Full width: Back, Share, Rules, Play Again", win.height * 0.22f);
    if (OVButtonBar* narrow = makeBar(win.width * 0.3f, win.height * 0.45f)) scene->addChild(narrow);
    addCaption(*scene, "Narrow: the optional Share and Rules are left out", win.height * 0.61f);
    return scene;
}

}  // namespace gallery
