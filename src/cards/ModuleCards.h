// The cards module: the deal speed every card timing derives from, its three
// pause values, and the card sounds. It does not animate cards itself.
#pragma once

#include <string>

#include "framework/GWModule.h"

enum eCardDealSpeed {
    CARD_DEAL_SPEED_NORMAL = 0,
    CARD_DEAL_SPEED_FAST = 1,
    CARD_DEAL_SPEED_FASTER = 2,
};

class ModuleCards : public GWModule {
public:
    static constexpr const char* MODULE_NAME = "Cards";
    static constexpr int NUMBER_OF_DEAL_SPEEDS = 3;

    // Names the module, sets values (0.1, 0.05), speed Normal, and registers
    // the "Card Place" and "Card Slide" groups on the shared audio manager.
    ModuleCards();
    // The module built and initialised.
    static ModuleCards* create();

    // The deal-speed index of the module registered as "Cards" with the
    // framework; Normal when none is registered.
    static int registeredDealSpeedIndex();

    bool init() override { return true; }
    std::string getResourcePath(const std::string& name) const override { return "CardResources/" + name; }

    int getDealSpeed() const { return dealSpeedIndex; }
    int getDealSpeedIndex() const { return dealSpeedIndex; }
    // Accept 0 to 2 only.
    bool setDealSpeed(int speed) { return setDealSpeedIndex(speed); }
    bool setDealSpeedIndex(int index);
    void resetDealSpeed() { dealSpeedIndex = CARD_DEAL_SPEED_NORMAL; }
    // Step without wrapping; answer the new index.
    int increaseDealSpeed();
    int decreaseDealSpeed();
    // Step with wrap-around; answer the new index.
    int incrementDealSpeedIndex();
    int decrementDealSpeedIndex();

    float getDealSpeedValue() const { return dealSpeedValues[dealSpeedIndex]; }
    // 0 outside 0 to 2.
    float getDealSpeedValue(int index) const;
    float getDealSpeedValue(eCardDealSpeed speed) const { return getDealSpeedValue(static_cast<int>(speed)); }
    // Refuses an index outside 0 to 2 or a negative value.
    bool setDealSpeedValue(int index, float seconds);
    bool setDealSpeedValue(eCardDealSpeed speed, float seconds) {
        return setDealSpeedValue(static_cast<int>(speed), seconds);
    }
    // value[i] = max(0, base + (2 - i) * step); refuses a negative base.
    bool setDealSpeedValues(float base, float step);

private:
    int dealSpeedIndex = CARD_DEAL_SPEED_NORMAL;
    float dealSpeedValues[NUMBER_OF_DEAL_SPEEDS] = {0.2f, 0.15f, 0.1f};
};
