// The home screen's scene: one MainMenu controller, push enabled once the fade in has finished and
// then the daily-ticket and redeem-queue checks, and the back key quitting the game when no header
// popup and no message box is open. A fresh scene is built for every visit.
#pragma once

#include "framework/GWScene.h"

class MainMenu;

class MainMenuScene : public GWScene {
public:
    static constexpr const char* SCENE_NAME = "Main Menu";

    static MainMenuScene* create();
    // The flag has no effect.
    static MainMenuScene* create(bool fromSplash);
    bool init() override;

    // Unregisters the view's chips listener, then clears the scene the usual way.
    void clearScene() override;
    void onKeyReleased(int keyCode) override;
    void onEnterTransitionDidFinish() override;
    // Enables push without asking, then runs the daily-ticket and redeem-queue checks.
    void onPushAskFinished();

    MainMenu* getMainMenu() const { return mainMenu; }

private:
    MainMenu* mainMenu = nullptr;
};
