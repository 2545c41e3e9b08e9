// The strip along the bottom of the table screen where the player picks a stake and deals: Back at
// the left, four chips of 1, 5, 20 and 100 table minimums, Deal at the right. It keeps the stake,
// refuses one the player cannot afford (offering the shop instead) and tells its listeners about
// stake changes and the Deal and Back presses. It knows nothing of Baccarat.
#pragma once

#include "widgets/OVBackgroundNode.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}
class GWButton;
class OVBlockLayerColor;
class OVLabel;

class AffordableBetChecker {
public:
    virtual ~AffordableBetChecker() = default;
    virtual bool isBetAffordable(std::int64_t amount) const = 0;
};

class DMCBettingBarListener {
public:
    virtual ~DMCBettingBarListener() = default;
    virtual void betValueChanged(std::int64_t value) = 0;
    virtual void playButtonPressed() = 0;
    virtual void backButtonPressed() = 0;
};

class DMCBettingBar : public OVBackgroundNode, public AffordableBetChecker {
public:
    static constexpr int NUMBER_OF_BET_BUTTONS = 4;

    static DMCBettingBar* create();
    // The bar initialised last; null once it is gone.
    static DMCBettingBar* getInstance() { return instance; }

    ~DMCBettingBar() override;
    bool init() override;

    std::int64_t getBetValue() const { return betValue; }
    // Stores an affordable value that differs from the stake and tells the listeners; returns the
    // affordability. An unaffordable value leaves the stake and shows the refusal.
    bool setBetValue(std::int64_t value);
    void betButtonPressed(std::int64_t value) { setBetValue(value); }
    // Tells the listeners only when the stake is still affordable.
    void playButtonPressed();
    void backButtonPressed();

    // The player's chips are at least the amount.
    bool isBetAffordable(std::int64_t amount) const override;
    bool checkCanAffordBet(std::int64_t amount);
    // "Not Enough Chips!" with the message (a default one when empty), Close and Get Chips.
    void notifyCannotAffordBet(const std::string& message);

    // Refuses null; otherwise the stake becomes the largest chip the new checker accepts (0 if none).
    bool setAffordableBetChecker(AffordableBetChecker* checker);
    AffordableBetChecker* getAffordableBetChecker() const { return affordableBetChecker; }
    void resetAffordableBetChecker() { affordableBetChecker = this; }

    void setPlayButtonText(const std::string& text);
    std::string getPlayButtonText() const;
    void setBackButtonText(const std::string& text);
    std::string getBackButtonText() const;
    void setPlayButtonEnabled(bool enabled);
    bool isPlayButtonEnabled() const { return playButtonEnabled; }
    void setBackButtonEnabled(bool enabled);
    // Back (where the layout shows it), the chips and Deal; the background stays.
    void setElementsVisible(bool visible);

    void updateBettingBar();
    void updateBettingBarLayout();
    void updateBettingBarState();
    void updatePlayButton();
    void updateBetButtons();

    bool addListener(DMCBettingBarListener* listener);
    bool removeListener(DMCBettingBarListener* listener);
    bool removeListener(int index);
    bool hasListener(DMCBettingBarListener* listener) const { return indexOfListener(listener) >= 0; }
    int indexOfListener(DMCBettingBarListener* listener) const;
    DMCBettingBarListener* getListener(int index) const;
    int numberOfListeners() const { return static_cast<int>(listeners.size()); }
    void clearListeners() { listeners.clear(); }

    // Resizing (refused for negative sizes) lays the buttons out again.
    void updateLayout() override { updateBettingBarLayout(); }
    void setVisible(bool visible) override;

    GWButton* getBackButton() const { return backButton; }
    GWButton* getPlayButton() const { return playButton; }
    GWButton* getBetButton(int index) const;
    std::int64_t getBetButtonValue(int index) const;
    bool isBackButtonShown() const { return showBackButton; }

private:
    bool playButtonEnabled = true;
    GWButton* backButton = nullptr;
    OVLabel* backLabel = nullptr;
    GWButton* playButton = nullptr;
    OVLabel* playLabel = nullptr;
    std::int64_t betValue = 0;
    std::vector<GWButton*> betButtons;
    std::vector<engine::Sprite*> chipSprites;
    std::vector<OVLabel*> chipLabels;
    std::array<long long, NUMBER_OF_BET_BUTTONS> betAmounts{};
    bool showBackButton = false;
    AffordableBetChecker* affordableBetChecker = this;
    std::vector<DMCBettingBarListener*> listeners;

    static DMCBettingBar* instance;
};
