/*
 * Supplies the set-up and tear-down that a mini-game screen builds on. A derived init calls
 * initMiniGame first, which registers the screen's print answer and attaches the keyboard, and
 * then adds the back button, bars, touch listener and popup it wants. Touches are forwarded to the
 * derived class's handlers. The back button and the back key both end in goBack, while clearScene
 * undoes the registrations and saves.
 */
#include "minigames/MiniGameScene.h"

#include "engine/actions/InstantActions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "minigames/MiniGamePrints.h"
#include "minigames/MiniGameScreen.h"
#include "minigames/WinPopupMessage.h"
#include "platform/LocalizedString.h"
#include "shell/FooterBar.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/MainMenuScene.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"
#include "widgets/KeyboardFocus.h"

namespace {

// The back button's distance from the window's corner, as a share of the window height.
constexpr float CORNER_MARGIN = 0.025f;

}  // namespace

// Covers a scene destroyed without having been cleared; after clearScene has detached it, this
// second call does nothing.
MiniGameScene::~MiniGameScene() { MiniGamePrints::detach(printName, this); }

bool MiniGameScene::initMiniGame(const char* name, const char* print) {
    if (!GWScene::init()) return false;
    sceneName = name;
    printName = print;
    // The lambda captures nothing, so it converts to the plain function pointer that attach takes.
    // The scene comes back as a void pointer and must be cast to MiniGameScene, the type it was
    // passed as.
    MiniGamePrints::attach(printName, this,
                           [](const void* scene) { return static_cast<const MiniGameScene*>(scene)->describe(); });
    keyboard = KeyboardFocus::attach(this, false);
    return keyboard != nullptr;
}

void MiniGameScene::addBackButton() {
    backButton = GWButton::create(engine::CallFunc::create([this] { onBackButtonPressed(); }),
                                  "miniGame_bottomSquareButtBlack.png", "");
    if (backButton == nullptr) return;
    const engine::Size size = backButton->getButtonSize();
    const float margin = CORNER_MARGIN * MiniGameScreen::windowSize().height;
    // Half the button plus the margin: in a window 800 high the margin is 20, so a button 100 wide
    // gets x = 50 + 20 = 70. Both gaps use the height, which keeps them equal.
    backButton->setPosition(0.5f * size.width + margin, 0.5f * size.height + margin);
    addChild(backButton);
    if (OVLabel* label = MiniGameScreen::centredLabel(LocalizedString(".BACK"), GameFonts::defaultFont(), 25, -1))
        backButton->addChild(label);
}

// A missing footer bar is tolerated and leaves footerBar null, whereas a missing header bar stops
// before the footer is tried.
bool MiniGameScene::addBars() {
    headerBar = HeaderBar::create();
    if (headerBar == nullptr) return false;
    headerBar->setPosition(0, MiniGameScreen::windowSize().height);
    headerBar->enableBackButton();
    addChild(headerBar);
    footerBar = FooterBar::create();
    if (footerBar != nullptr) {
        footerBar->setPosition(0, 0);
        footerBar->setMode(FOOTER_BAR_MODE_CORNER);
        addChild(footerBar);
    }
    return true;
}

void MiniGameScene::listenToTouches() {
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](engine::Touch* touch) { onTouchCancelled(touch); };
    // The scene keeps its own reference to the listener so that clearScene can remove it by
    // pointer.
    engine::EventDispatcher::getInstance().addListener(touchListener.get(), this);
}

bool MiniGameScene::addWinPopup() {
    winPopup = WinPopupMessage::create();
    if (winPopup == nullptr) return false;
    winPopup->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size window = MiniGameScreen::windowSize();
    winPopup->setPosition(window.width / 2, window.height / 2);
    addChild(winPopup);
    return true;
}

void MiniGameScene::goBack() { GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create()); }

void MiniGameScene::onKeyReleased(int keyCode) {
    if (keyCode != engine::KEY_BACK || isLeavingBlocked() || GWMessageBox::getCount() > 0) return;
    goBack();
}

void MiniGameScene::clearScene() {
    // A repeated call must not save or tear down again. On the first one, touches and updates stop
    // before the save, and the base class clears the scene last, once nothing here needs it any
    // more.
    if (isCleared()) return;
    if (touchListener) engine::EventDispatcher::getInstance().removeListener(touchListener.get());
    unscheduleUpdate();
    saveUserData();
    MiniGamePrints::detach(printName, this);
    GWScene::clearScene();
}
