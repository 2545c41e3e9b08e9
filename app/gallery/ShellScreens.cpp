// The header bar, the footer bar in both modes and each header popup, over the main menu's background,
// as the main menu and the tables compose them.
#include "GameAssets.h"
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "shell/FooterBar.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"

namespace gallery {

namespace {

// A returning player: a few tickets, some winnings, one social reward claimed.
void samplePlayer() {
    GWUserData* data = GWUserData::sharedUserData();
    data->setChips(1284500);
    data->setTickets(12);
    data->tableChips = 123456;
    data->miniChips = 2500;
    data->miniTickets = 3;
    data->tfollow = true;
}

// The menu's background with a header bar along the top and a footer bar in `mode` along the bottom.
engine::Scene* makeShellScene(int footerMode, HeaderBar** headerOut = nullptr) {
    useGameAssets();
    samplePlayer();
    engine::Scene* scene = makeScene(engine::Color4B(20, 60, 40, 255));
    if (scene == nullptr) return nullptr;
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("background.png")) {
        background->setPosition(window.width / 2, window.height / 2);
        scene->addChild(background);
    }
    if (FooterBar* footer = FooterBar::create()) {
        footer->setMode(footerMode);
        scene->addChild(footer);
    }
    HeaderBar* header = HeaderBar::create();
    if (header != nullptr) {
        header->setPosition(0, window.height);
        scene->addChild(header);
    }
    if (headerOut != nullptr) *headerOut = header;
    return scene;
}

template <class Popup, class... Args> engine::Scene* makePopupScene(Args... args) {
    HeaderBar* header = nullptr;
    engine::Scene* scene = makeShellScene(FOOTER_BAR_MODE_FULL, &header);
    if (scene != nullptr && header != nullptr) header->openPopup(Popup::create(args...));
    return scene;
}

}  // namespace

engine::Scene* buildHeaderFooterScreen() {
    HeaderBar* header = nullptr;
    engine::Scene* scene = makeShellScene(FOOTER_BAR_MODE_FULL, &header);
    if (header != nullptr) header->displayWin(400, 0);
    return scene;
}

engine::Scene* buildFooterCornerScreen() { return makeShellScene(FOOTER_BAR_MODE_CORNER); }

engine::Scene* buildOptionsPopupScreen() { return makePopupScene<HeaderPopupOptions>(); }

// The switches' off look: red rows reading OFF.
engine::Scene* buildOptionsSwitchedOffScreen() {
    HeaderBar* header = nullptr;
    engine::Scene* scene = makeShellScene(FOOTER_BAR_MODE_FULL, &header);
    HeaderPopupOptions* options = HeaderPopupOptions::create();
    if (scene == nullptr || header == nullptr || options == nullptr) return scene;
    HeaderPopupOptions::setToggle(options->soundRow, false);
    HeaderPopupOptions::setToggle(options->ticketNotificationsRow, false);
    header->openPopup(options);
    return scene;
}

engine::Scene* buildStorePopupScreen() { return makePopupScene<HeaderPopupShop>(0); }

engine::Scene* buildStatsPopupScreen() { return makePopupScene<HeaderPopupStats>(); }

}  // namespace gallery
