// The options popup: report a bug, view the rules, ticket notifications, sound effects and deal speed,
// one coloured row each. The toggles save at once; the deal speed is saved when the popup closes.
#pragma once

#include "shell/HeaderPopup.h"
#include "shell/OptionStates.h"

namespace engine {
class ColorLayer;
}

class HeaderPopupOptions : public HeaderPopup {
public:
    static HeaderPopupOptions* create();

    bool init() override;
    // Closes, then saves (which records the deal speed and the sound switch).
    void onCloseButtonPressed() override;

    void onLocalNotificationsButton();
    void onSoundButton();
    void onDealSpeedButton();
    // Replaces this popup with the game's rules popup; nothing without a rules-popup factory.
    void onRulesButton();
    void onReportButton();

    // The row's look for on (green, ".ON") or off (red, ".OFF"); false when the row, its button or the
    // button's label is missing.
    static bool setToggle(engine::ColorLayer* row, bool on);

    float nextRowY = 0;
    OptionStates dealSpeedStates;
    engine::ColorLayer* dealSpeedRow = nullptr;
    engine::ColorLayer* soundRow = nullptr;
    engine::ColorLayer* ticketNotificationsRow = nullptr;

private:
    // A row above the previous one: caption on the left, a button with buttonText on the right.
    engine::ColorLayer* addRow(const char* captionKey, const char* buttonText, const engine::Color3B& colour,
                               void (HeaderPopupOptions::*action)());
};
