// Building the main menu's view and following the player's balance.
#include "shell/MainMenuView.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/ScrollView.h"
#include "framework/GWModuleFramework.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "platform/OVUtilities.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* REGULAR_FONT = "fonts/OpenSans-Regular.ttf";
constexpr const char* BOLD_FONT = "fonts/OpenSans-Bold.ttf";
constexpr float STRIP_BOTTOM = 0.2f;
constexpr float STRIP_HEIGHT = 0.65f;
// The title sits in the band between the strip's top and the header bar.
constexpr float TITLE_HEIGHT = 0.885f;

float fontSizeMultiplier() {
    const GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    return game != nullptr ? game->getFontSizeMultiplier() : 1.0f;
}

int scaledFontSize(float points) {
    return GWHelperFunctions::dynamicFontSize(static_cast<int>(points * fontSizeMultiplier()));
}

}  // namespace

MainMenuView* MainMenuView::create() { return engine::createAutoreleased<MainMenuView>(); }

MainMenuView::~MainMenuView() { clearView(); }

bool MainMenuView::init() {
    if (!GWView::init()) return false;
    const engine::Size window = engine::Stage::getInstance().getWinSize();

    backgroundSprite = engine::Sprite::create("background.png");
    if (backgroundSprite != nullptr) {
        backgroundSprite->setPosition(window.width / 2, window.height / 2);
        addChild(backgroundSprite);
    }
    buildTitle(window.width, window.height);
    buildTableStrip(window.width, window.height);

    GWUserData::sharedUserData()->chipsListeners.push_back(this);
    return true;
}

void MainMenuView::buildTitle(float windowWidth, float windowHeight) {
    const int size = scaledFontSize(40);
    char opening[128];
    std::snprintf(opening, sizeof opening, "- %s ", LocalizedString(".SELECT_A"));
    titleLabels[0] = OVLabel::createWithTTF(opening, REGULAR_FONT, size);
    titleLabels[1] = OVLabel::createWithTTF(LocalizedString(".TABLE"), BOLD_FONT, size);
    titleLabels[2] = OVLabel::createWithTTF(" -", REGULAR_FONT, size);
    float lineWidth = 0;
    for (OVLabel* label : titleLabels)
        if (label != nullptr) lineWidth += label->getContentSize().width;
    float x = (windowWidth - lineWidth) / 2;
    for (OVLabel* label : titleLabels) {
        if (label == nullptr) continue;
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(x, TITLE_HEIGHT * windowHeight);
        x += label->getContentSize().width;
        addChild(label);
    }
}

void MainMenuView::buildTableStrip(float windowWidth, float windowHeight) {
    const float stripHeight = STRIP_HEIGHT * windowHeight;
    tableScrollView = engine::ScrollView::create();
    tableScrollView->setContentSize(engine::Size(windowWidth, stripHeight));
    tableScrollView->setPosition(0, STRIP_BOTTOM * windowHeight);
    tableScrollView->setDirection(engine::ScrollDirection::Horizontal);
    tableScrollView->setBounceEnabled(false);
    tableScrollView->setInertiaScrollEnabled(true);
    addChild(tableScrollView);

    tableLayout = engine::LayoutBox::create(engine::Size(windowWidth, stripHeight));
    tableScrollView->addChild(tableLayout);
    tableBackdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), windowWidth, stripHeight);
    tableLayout->addChild(tableBackdrop, -1);
    tableScrollView->setInnerContainerSize(engine::Size(windowWidth, stripHeight));
}

void MainMenuView::clearView() {
    auto& listeners = GWUserData::sharedUserData()->chipsListeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

void MainMenuView::onUserDataChipsUpdated(long long /*oldChips*/, long long /*newChips*/) {}
