// The strip along the bottom of the main menu: the player's tickets on the left and the two buttons
// that start the lucky scratch card and the lucky wheel on the right. Inside a mini-game it shrinks to
// a corner badge with the ticket count only. The counts follow the player data's tickets listeners.
#pragma once

#include "engine/scene/Node.h"
#include "shell/GWUserData.h"

#include <string>

namespace engine {
class Sprite;
}
class GWButton;
class OVBlockLayerColor;
class OVLabel;

enum eFooterBarMode : int {
    FOOTER_BAR_MODE_FULL = 0,
    FOOTER_BAR_MODE_CORNER = 1,
    FOOTER_BAR_MODE_HIDDEN = 2,
};

class FooterBar : public engine::Node, public GWUserDataTicketsListener, public GWUserDataChipsListener {
public:
    static constexpr eFooterBarMode DEFAULT_MODE = FOOTER_BAR_MODE_FULL;
    static FooterBar* create();
    // The bar initialised last, or null once it is gone.
    static FooterBar* getInstance() { return instance; }

    ~FooterBar() override;
    bool init() override;
    // Stops following the player data.
    void onExit() override;

    // False, with nothing changed, for a value that is no mode.
    bool setMode(int mode);
    eFooterBarMode getMode() const { return mode; }
    // The three panels exactly in the full mode, the corner exactly in the corner mode.
    void updateVisibility();
    // Grouped digits below 10,000, abbreviated from there up, in both count labels.
    void updateTicketLabel();
    void updateChipLabel() {}

    void onUserDataTicketsUpdated(int oldTickets, int newTickets) override;
    void onUserDataChipsUpdated(long long oldChips, long long newChips) override;

    // The module names of the mini-games the two buttons open. The game module that registers the
    // mini-games sets them (the shell cannot know them); a name no mini-game has opens nothing.
    static void setMiniGameNames(std::string luckyWheel, std::string luckyScratch);

    // Start the mini-game by module name; without mini-games nothing, without a ticket the
    // out-of-tickets message. The mini-game takes the ticket itself.
    void onLuckyWheelButtonPressed();
    void onLuckyScratchButtonPressed();

    OVBlockLayerColor* captionPanel = nullptr;
    OVBlockLayerColor* ticketPanel = nullptr;
    OVBlockLayerColor* buttonsPanel = nullptr;
    OVLabel* captionLabel = nullptr;
    engine::Sprite* ticketIcon = nullptr;
    OVLabel* ticketCountLabel = nullptr;
    GWButton* luckyWheelButton = nullptr;
    GWButton* luckyScratchButton = nullptr;
    engine::Sprite* wheelPicture = nullptr;
    engine::Sprite* scratchPicture = nullptr;
    OVLabel* wheelTitle = nullptr;
    OVLabel* scratchTitle = nullptr;
    OVLabel* wheelPriceLine = nullptr;
    OVLabel* scratchPriceLine = nullptr;
    engine::Sprite* corner = nullptr;
    engine::Sprite* cornerTicketIcon = nullptr;
    OVLabel* cornerTicketCountLabel = nullptr;
    eFooterBarMode mode = DEFAULT_MODE;

private:
    bool buildPanels(float margin);
    bool buildMiniGameButtons(float margin);
    bool buildCorner(float margin);
    void stopFollowingUserData();
    // The mini-game's scene, or the out-of-tickets message naming it.
    void startMiniGame(const char* moduleName, const char* outOfTicketsText);

    static FooterBar* instance;
};
