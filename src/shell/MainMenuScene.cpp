#include "shell/MainMenuScene.h"

#include "engine/host/Stage.h"
#include "engine/input/EventListener.h"
#include "framework/GWModuleFramework.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWPlatformCalls.h"
#include "shell/HeaderPopup.h"
#include "shell/MainMenu.h"
#include "shell/MainMenuView.h"
#include "shell/SaveHeldBackNotice.h"
#include "widgets/GWMessageBox.h"

namespace {

// Header popups and message boxes sit above the menu; the back key belongs to them then.
bool isPopupOrMessageBoxOpen() { return HeaderPopup::getCount() > 0 || GWMessageBox::getCount() > 0; }

}  // namespace

MainMenuScene* MainMenuScene::create() { return engine::createAutoreleased<MainMenuScene>(); }

MainMenuScene* MainMenuScene::create(bool /*fromSplash*/) { return create(); }

bool MainMenuScene::init() {
    if (!GWScene::init()) return false;
    sceneName = SCENE_NAME;
    mainMenu = MainMenu::create();
    if (mainMenu == nullptr) return false;
    addChild(mainMenu);
    return true;
}

void MainMenuScene::clearScene() {
    // The children go with the base's clear; the controller is not looked at again.
    if (mainMenu != nullptr) {
        if (MainMenuView* view = mainMenu->getMainMenuView()) view->clearView();
        mainMenu = nullptr;
    }
    GWScene::clearScene();
}

void MainMenuScene::onKeyReleased(int keyCode) {
    if (keyCode != engine::KEY_BACK) return;
    if (isPopupOrMessageBoxOpen()) return;
    engine::Stage::getInstance().end();
}

void MainMenuScene::onEnterTransitionDidFinish() {
    GWScene::onEnterTransitionDidFinish();
    onPushAskFinished();
    // Above the daily box, so the player reads it first.
    SaveHeldBackNotice::showIfDue();
    // The screens the menu leads to decode on workers again where a screen left since dropped its
    // pictures, so opening a table or a mini-game does not decode on the frame that builds it.
    GWModuleFramework::sharedFramework()->preloadScreenPictures();
}

void MainMenuScene::onPushAskFinished() {
    GWHelperFunctions::enablePush();
    GWHelperFunctions::checkForDailyTicket();
    GWHelperFunctions::checkRedeemCodeQueue();
}
