// The base of both mini-game screens: the frame around the game (back button, header bar, corner
// footer bar, win popup), a swallowing touch listener bound to the screen's four handlers, keyboard
// play of the screen's buttons, the screen's `print` answer, and leaving: back to a new main menu, saving on the way out. It knows
// nothing of tickets or prizes.
#pragma once

#include "framework/GWScene.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine
class FooterBar;
class GWButton;
class HeaderBar;
class KeyboardFocus;
class WinPopupMessage;

class MiniGameScene : public GWScene {
public:
    ~MiniGameScene() override;

    virtual bool onTouchBegan(engine::Touch* touch) = 0;
    virtual void onTouchMoved(engine::Touch* touch) = 0;
    virtual void onTouchEnded(engine::Touch* touch) = 0;
    virtual void onTouchCancelled(engine::Touch* touch) = 0;
    // The answer to `print NAME` while this screen is the latest of its kind.
    virtual std::string describe() const = 0;

    void onBackButtonPressed() { goBack(); }
    // Runs a new main menu.
    void goBack();
    // The back key acts as the back button, unless leaving is blocked or a message box is open.
    void onKeyReleased(int keyCode) override;
    // Stops listening and updating, saves the player data, then clears the scene.
    void clearScene() override;
    void updateCreditLabel() {}
    void updateTicketLabel() {}

    GWButton* backButton = nullptr;
    HeaderBar* headerBar = nullptr;
    FooterBar* footerBar = nullptr;
    WinPopupMessage* winPopup = nullptr;
    // The screen's buttons from the keyboard.
    KeyboardFocus* keyboard = nullptr;

protected:
    // GWScene::init with the scene's analytics name and its print name.
    bool initMiniGame(const char* name, const char* printName);
    // While true (a paid spin running) the back key does nothing.
    virtual bool isLeavingBlocked() const { return false; }

    // Bottom left, labelled ".BACK" at size 25.
    void addBackButton();
    // The header bar at the window's top edge with its back button enabled, and the footer bar in
    // the corner mode at the origin; false when the header bar cannot be built.
    bool addBars();
    void listenToTouches();
    // Centred in the window; false when it cannot be built.
    bool addWinPopup();

private:
    const char* printName = "";
    engine::RefPtr<engine::TouchListener> touchListener;
};
