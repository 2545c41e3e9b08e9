#include "Screens.h"

#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "widgets/OVLabel.h"

#include <algorithm>

#include <set>

namespace gallery {

namespace {
// One second of fade plus a little, so the shot shows the screen itself.
constexpr int kSettled = 70;
// Three quarters through the fade: the incoming screen shows at half strength.
constexpr int kFadingIn = 45;
// The card table: the fifth card sliding and turning, then all six cards dealt and face up.
constexpr int kDealing = 60 + 60 + 100;
constexpr int kDealt = 60 + 60 + 230;
// The dramatic sprites: one settled, one throwing its echo, one slamming in, one fading away.
constexpr int kDramatic = 110;
// The win banners a second into their two-second hold.
constexpr int kBannersHolding = 60 * 2;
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
        {"sprite-animations", buildSpriteAnimationsScreen, kSettled},
        {"game-objects", buildGameObjectsScreen, kSettled},
        {"menu", buildMenuScreen, kSettled},
        {"pay-table", buildPayTableScreen, kSettled},
        {"cards-dealing", buildCardTableScreen, kDealing},
        {"cards-dealt", buildCardTableScreen, kDealt},
        {"buttons", buildButtonsScreen, kSettled},
        {"dramatic-sprites", buildDramaticSpritesScreen, kDramatic},
        {"header-footer", buildHeaderFooterScreen, kSettled},
        {"footer-corner", buildFooterCornerScreen, kSettled},
        {"options-popup", buildOptionsPopupScreen, kSettled},
        {"options-switched-off", buildOptionsSwitchedOffScreen, kSettled},
        {"store-popup", buildStorePopupScreen, kSettled},
        {"stats-popup", buildStatsPopupScreen, kSettled},
        {"message-box-one-button", buildMessageBoxOneButtonScreen, kSettled},
        {"message-box-four-buttons", buildMessageBoxFourButtonsScreen, kSettled},
        {"win-popups", buildWinPopupScreen, kBannersHolding},
        {"button-bars", buildButtonBarScreen, kSettled},
        {"fade", buildFadeScreen, kFadingIn},
    };
    return all;
}

void addArtFolder(const std::string& folder) {
    // The file utilities keep resolved paths, so remember what was asked for.
    static std::set<std::string> added;
    if (!added.insert(folder).second) return;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files.getSearchPaths();
    paths.push_back(folder);
    files.setSearchPaths(paths);
}

engine::Scene* makeScene(const engine::Color4B& background) {
    engine::Scene* scene = engine::Scene::create();
    if (scene) scene->addChild(engine::ColorLayer::create(background));
    return scene;
}

engine::Scene* makeTableScene() {
    engine::Scene* scene = makeScene(engine::Color4B(10, 40, 25, 255));
    if (scene == nullptr) return nullptr;
    addArtFolder("GameResources/Large");
    if (engine::Sprite* felt = engine::Sprite::create("background.png")) {
        const engine::Size win = engine::Stage::getInstance().getWinSize();
        const engine::Size size = felt->getContentSize();
        felt->setScale(std::max(win.width / size.width, win.height / size.height));
        felt->setPosition(win.width / 2, win.height / 2);
        scene->addChild(felt);
    }
    return scene;
}

OVLabel* addGameLabel(engine::Node& parent, const std::string& text, float size, float x, float y) {
    OVLabel* label = OVLabel::createWithTTF(text, "fonts/OpenSans-Bold.ttf", size, engine::Size(),
                                            engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    label->enableOutline(engine::Color4B(0, 0, 0, 200), 2);
    label->setPosition(x, y);
    parent.addChild(label);
    return label;
}

}  // namespace gallery
