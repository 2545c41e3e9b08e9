// The strip across the top of every screen after the splash: the chip balance with its coin and
// get-more button on the left, the info, shop, options and exit buttons on the right, and a win
// display under the coin. The most recently built bar is the current one, through which other
// screens open popups, show wins and start mini-games. It saves nothing itself except after the
// notification prompt's answer.
#pragma once

#include "engine/scene/Node.h"
#include "shell/GWUserData.h"

#include <vector>

namespace engine {
class CallFunc;
class Sprite;
}  // namespace engine
class GWButton;
class GWMessageBox;
class HeaderPopup;
class OVLabel;

enum eHeaderBarBackButtonAction : int {
    BACK_BUTTON_NONE = 0,
    BACK_BUTTON_MAIN_MENU = 1,
    BACK_BUTTON_QUIT = 2,
};

class HeaderBar : public engine::Node, public GWUserDataChipsListener {
public:
    static constexpr float WIN_AMOUNT_DISPLAY_TIME = 2.25f;
    static constexpr float WIN_AMOUNT_FADE_TIME = 0.35f;

    static HeaderBar* create();
    // The bar initialised last, or null once it is gone.
    static HeaderBar* getCurrentInstance() { return instance; }

    ~HeaderBar() override;
    // Stops following the balance.
    void onExit() override;
    // Builds the bar, makes it current, shows the balance and follows it. The owner places the bar
    // at (0, window height): everything hangs below that point.
    bool init() override;
    // The label changes at the bar's next action step, showing the latest value.
    void onUserDataChipsUpdated(long long oldChips, long long newChips) override;
    void updateUserDataChipsLabel();

    void enableBackButton() { setBackButtonEnabled(true); }
    void disableBackButton() { setBackButtonEnabled(false); }
    void setBackButtonEnabled(bool enabled);
    bool isBackButtonEnabled() const;
    // False, with nothing changed, for a value that is no action.
    bool setBackButtonAction(int action);
    eHeaderBarBackButtonAction getBackButtonAction() const { return backButtonAction; }
    void onExitPressed();

    // The lowest point of what hangs below the bar (the Get More tab), in the parent's coordinates:
    // a screen keeps its own art below it.
    float getLowestPoint() const;

    // "+ amount" under the coin, faded in over the Get More tab, whose text is hidden meanwhile; hidden again seconds + the fade time later, or left up
    // when seconds is 0. Amounts of 0 or less and negative durations do nothing.
    void displayWin(long long amount, float seconds);
    void hideWin();

    // Adds the popup above everything in the bar's parent, centred in the window. False (nothing
    // opened) for a null popup or a bar without a parent.
    bool openPopup(HeaderPopup* popup);
    void onInfoPressed();
    void openShop(int page);
    void onShopPressed() { openShop(0); }
    void onGetChipsPressed() { openShop(0); }
    void onGetTicketsPressed() { openShop(0); }
    void onOptionsPressed();
    void onLeadersPressed();
    void onMedalsPressed();

    // The named mini-game, or a random one when the name is null or unknown; without a ticket the
    // out-of-tickets message instead. The mini-game takes the ticket itself.
    void startMiniGame(const char* name);
    void onStartMiniGame() { startMiniGame(nullptr); }

    // Asks whether to enable push; yes enables, records and saves it, then runs onYes; no explains
    // where to change it and runs onNo when that message is dismissed.
    void askUserToEnablePush(engine::CallFunc* onYes, engine::CallFunc* onNo);

    // The out-of-tickets message: "Close", and "Get More", which opens the current bar's store.
    static GWMessageBox* showOutOfTickets(const char* title, const char* message);

    engine::Sprite* leftCorner = nullptr;
    engine::Sprite* rightCorner = nullptr;
    engine::Sprite* coinSprite = nullptr;
    OVLabel* chipsLabel = nullptr;
    GWButton* getMoreButton = nullptr;
    OVLabel* getMoreLabel = nullptr;
    std::vector<GWButton*> rightButtons;
    GWButton* infoButton = nullptr;
    GWButton* shopButton = nullptr;
    GWButton* optionsButton = nullptr;
    GWButton* exitButton = nullptr;
    engine::Sprite* winHolder = nullptr;
    OVLabel* winLabel = nullptr;
    eHeaderBarBackButtonAction backButtonAction = BACK_BUTTON_MAIN_MENU;

private:
    void stopFollowingChips();
    void winDisplayed() {}
    void winHidden();
    void buildLeftSide(float margin);
    void buildRightSide(float margin, bool smallLayout);
    void buildWinDisplay();

    static HeaderBar* instance;
    // The balance last reported to any bar, shown when the deferred label update runs.
    static long long chipsValue;
};
