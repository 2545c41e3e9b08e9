// Dramatic sprites caught at four moments of their life (settled, throwing off the echo, slamming
// in, fading away) and labels held to a maximum width.
#include "Screens.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "widgets/GWDramaticSprite.h"
#include "widgets/OVLabel.h"

#include <string>

namespace gallery {

namespace {

const char* const kLongText = "Cold Hard Kremlin pays out";

// A sprite whose entrance starts `delay` seconds after the screen, hidden until then.
void enterLater(engine::Node& scene, GWDramaticSprite* sprite, float delay) {
    if (sprite == nullptr) return;
    sprite->setVisible(false);
    engine::RefPtr<GWDramaticSprite> held(sprite);
    scene.runAction(engine::Sequence::create({engine::DelayTime::create(delay), engine::CallFunc::create([held] {
                                                  held->setVisible(true);
                                                  held->dramaticEffect();
                                              })}));
}

}  // namespace

engine::Scene* buildDramaticSpritesScreen() {
    engine::Scene* scene = makeTableScene();
    if (scene == nullptr) return nullptr;
    addArtFolder("FrameworkResources/Large");
    const engine::Size win = engine::Stage::getInstance().getWinSize();

    // The shot is taken about 1.8 s in: these times put each sprite at its moment then.
    const struct {
        const char* picture;
        float scale, enterAt, fadeDelay;
        const char* caption;
    } moments[] = {
        {"mainGame_winnerTag.png", 0.8f, 0.f, -1, "settled"},
        {"textWinner.png", 0.42f, 1.22f, -1, "echo"},
        {"textBigWin.png", 0.42f, 1.41f, -1, "slamming in"},
        {"textSoClose.png", 0.42f, 0.f, 1.65f, "fading out"},
    };
    addGameLabel(*scene, "Dramatic sprites", 34, win.width / 2, win.height * 0.88f);
    const float rowY = win.height * 0.64f;
    float x = win.width / 8;
    for (const auto& m : moments) {
        GWDramaticSprite* sprite = GWDramaticSprite::create(m.picture, m.fadeDelay, m.scale);
        if (sprite) {
            sprite->setPosition(x, rowY);
            scene->addChild(sprite);
            if (m.enterAt > 0) enterLater(*scene, sprite, m.enterAt);
        }
        addGameLabel(*scene, m.caption, 22, x, rowY - 80);
        x += win.width / 4;
    }

    // The same text free and held to 260 points, the limit shown as a slot behind it.
    constexpr float kLimit = 260;
    const float labelsY = win.height * 0.3f;
    addGameLabel(*scene, "Labels held to a width", 34, win.width / 2, win.height * 0.42f);
    addGameLabel(*scene, kLongText, 34, win.width * 0.3f, labelsY);
    addGameLabel(*scene, "no limit", 22, win.width * 0.3f, labelsY - 50);
    constexpr float kSlotHeight = 60;
    if (engine::ColorLayer* slot = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 130), kLimit, kSlotHeight)) {
        slot->setPosition(win.width * 0.72f - kLimit / 2, labelsY - kSlotHeight / 2);
        scene->addChild(slot);
    }
    if (OVLabel* held = addGameLabel(*scene, kLongText, 34, win.width * 0.72f, labelsY)) held->setMaxWidth(kLimit);
    addGameLabel(*scene, "max width 260", 22, win.width * 0.72f, labelsY - 50);
    return scene;
}

}  // namespace gallery
