#include "minigames/MiniGameScreen.h"

#include "audio/AudioManager.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "framework/GameFonts.h"
#include "minigames/WinPopupMessage.h"
#include "platform/LocalizedString.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "widgets/FooterBar.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"

namespace MiniGameScreen {

engine::Size windowSize() { return engine::Stage::getInstance().getWinSize(); }

bool hasTicket() { return GWUserData::sharedUserData()->tickets >= 1; }

void playSound(const char* file) {
    if (AudioManager* audio = AudioManager::getInstance()) audio->playSound(file);
}

void blinkForever(engine::Node* node, bool eased) {
    if (node == nullptr) return;
    engine::ActionInterval* out = engine::FadeOut::create(BLINK_HALF_TIME);
    engine::ActionInterval* in = engine::FadeIn::create(BLINK_HALF_TIME);
    if (eased) {
        out = engine::EaseIn::create(out, EASE_RATE);
        in = engine::EaseOut::create(in, EASE_RATE);
    }
    node->runAction(engine::RepeatForever::create(engine::Sequence::create({out, in})));
}

OVLabel* centredLabel(const std::string& text, const std::string& font, int size, float outline) {
    OVLabel* label =
        OVLabel::createWithTTF(text, font, static_cast<float>(GameFonts::scaledFontSize(static_cast<float>(size))),
                               engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->enableOutline(engine::Color4B(0, 0, 0, 255), outline);
    return label;
}

GWButton* addBackButton(engine::Node* scene, std::function<void()> onPress) {
    GWButton* button =
        GWButton::create(engine::CallFunc::create(std::move(onPress)), "miniGame_bottomSquareButtBlack.png", "");
    if (button == nullptr) return nullptr;
    const engine::Size size = button->getButtonSize();
    const float margin = CORNER_MARGIN * windowSize().height;
    button->setPosition(0.5f * size.width + margin, 0.5f * size.height + margin);
    scene->addChild(button);
    if (OVLabel* label = centredLabel(LocalizedString(".BACK"), GameFonts::defaultFont(), 25, -1))
        button->addChild(label);
    return button;
}

HeaderBar* addHeaderBar(engine::Node* scene) {
    HeaderBar* bar = HeaderBar::create();
    if (bar == nullptr) return nullptr;
    bar->setPosition(0, windowSize().height);
    bar->enableBackButton();
    scene->addChild(bar);
    return bar;
}

FooterBar* addFooterBar(engine::Node* scene) {
    FooterBar* bar = FooterBar::create();
    if (bar == nullptr) return nullptr;
    bar->setPosition(0, 0);
    bar->setMode(FOOTER_BAR_MODE_CORNER);
    scene->addChild(bar);
    return bar;
}

WinPopupMessage* addWinPopup(engine::Node* scene) {
    WinPopupMessage* popup = WinPopupMessage::create();
    if (popup == nullptr) return nullptr;
    popup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size window = windowSize();
    popup->setPosition(window.width / 2, window.height / 2);
    scene->addChild(popup);
    return popup;
}

}  // namespace MiniGameScreen
