/*
 * Makes two popups from the shared frame, differing only in their title and their one line of
 * text. Both init methods first build the frame and then hand themselves to buildComingSoon.
 */
#include "shell/HeaderPopupPlaceholders.h"

#include "engine/scene/ColorLayer.h"
#include "framework/GameFonts.h"
#include "platform/LocalizedString.h"
#include "widgets/OVLabel.h"

namespace {

// The popup's title and a black line centred on its body.
bool buildComingSoon(HeaderPopup& popup, const char* title, const char* text) {
    popup.setTitle(title);
    OVLabel* label = OVLabel::createWithTTF(LocalizedString(text), GameFonts::defaultFont(), GameFonts::scaledFontSize(20),
                                            engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) {
        return false;
    }
    label->setTextColor(engine::Color4B(0, 0, 0, 255));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The line goes on the body itself, not into a scrolling region, so it stays put. Its place is
    // worked out once from the body's present height.
    const engine::Size body = popup.body->getContentSize();
    label->setPosition(body.width / 2, body.height / 2);
    popup.body->addChild(label);
    return true;
}

}  // namespace

HeaderPopupLeaders* HeaderPopupLeaders::create() { return engine::createAutoreleased<HeaderPopupLeaders>(); }

bool HeaderPopupLeaders::init() {
    // The order matters: buildComingSoon uses the title label and body that the base init creates,
    // and && skips it when that fails.
    return HeaderPopup::init() && buildComingSoon(*this, "Leaderboards", "Leaderboards coming soon!");
}

HeaderPopupMedals* HeaderPopupMedals::create() { return engine::createAutoreleased<HeaderPopupMedals>(); }

bool HeaderPopupMedals::init() {
    return HeaderPopup::init() && buildComingSoon(*this, "Medals", "Medals coming soon!");
}
