// The fade transition: a bright screen, shot while it fades in from black.
#include "Pictures.h"
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"

namespace gallery {

engine::Scene* buildFadeScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(250, 250, 250, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    engine::Sprite* badge = engine::Sprite::createWithTexture(badgeTexture());
    badge->setPosition(win.width / 2, win.height / 2);
    badge->setScale(3);
    scene->addChild(badge);
    return scene;
}

}  // namespace gallery
