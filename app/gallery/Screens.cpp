#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"

namespace gallery {

namespace {
// One second of fade plus a little, so the shot shows the screen itself.
constexpr int kSettled = 70;
// Three quarters through the fade: the incoming screen shows at half strength.
constexpr int kFadingIn = 45;
}  // namespace

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"sprites", buildSpritesScreen, kSettled},
        {"color-layers", buildColorLayersScreen, kSettled},
        {"discs", buildDiscsScreen, kSettled},
        {"stencil-holes", buildStencilScreen, kSettled},
        {"scissor-list", buildScissorListScreen, kSettled},
        {"labels", buildLabelsScreen, kSettled},
        {"scroll-views", buildScrollListScreen, kSettled},
        {"image-buttons", buildImageButtonScreen, kSettled},
        {"header-footer", buildHeaderFooterScreen, kSettled},
        {"footer-corner", buildFooterCornerScreen, kSettled},
        {"options-popup", buildOptionsPopupScreen, kSettled},
        {"store-popup", buildStorePopupScreen, kSettled},
        {"stats-popup", buildStatsPopupScreen, kSettled},
        {"fade", buildFadeScreen, kFadingIn},
    };
    return all;
}

engine::Scene* makeScene(const engine::Color4B& background) {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(engine::ColorLayer::create(background));
    return scene;
}

}  // namespace gallery
