/*
 * Wraps shared engine and game services in stateless helpers, so the screens agree on ticket
 * checks, blinking and label style. Labels and sounds tolerate a missing font or audio manager,
 * and callers of centredLabel must check for null.
 */
#include "minigames/MiniGameScreen.h"

#include "audio/AudioManager.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "framework/GameFonts.h"
#include "shell/GWUserData.h"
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
        // The fade out starts slowly and the fade in ends slowly, so the node lingers near full
        // opacity and hurries through the faint part.
        out = engine::EaseIn::create(out, EASE_RATE);
        in = engine::EaseOut::create(in, EASE_RATE);
    }
    // One cycle lasts 0.5 seconds. It does not end by itself: the caller stops the node's actions
    // and restores its opacity.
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

}  // namespace MiniGameScreen
