// The options popup: report a bug, view the rules, ticket notifications, sound effects, deal speed and
// the tables' shoe, one coloured row each. The toggles save at once; the deal speed is saved when the
// popup closes; the shoe goes to the tables' settings file at once and is used from the next hand.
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
    // One deck, shuffled every hand, or the eight-deck shoe.
    void onShoeButton();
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
    OptionStates shoeStates;
    engine::ColorLayer* shoeRow = nullptr;

private:
    static constexpr int NUMBER_OF_ROWS = 6;
    // The popup's body stays within this share of the window.
    static constexpr float MAX_HEIGHT = 0.8f;
    // From one row to the next.
    float rowStep(float buttonHeight) const;
    // A row above the previous one: caption on the left, a button with buttonText on the right.
    engine::ColorLayer* addRow(const char* captionKey, const char* buttonText, const engine::Color3B& colour,
                               void (HeaderPopupOptions::*action)());
};
