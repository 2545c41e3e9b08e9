/*
 * Builds the top bar from two corner pictures and keeps its chip label in step with the player
 * record. Balance changes arrive through the chips listener, are kept in a static shared by all
 * bars, and reach the label in a deferred action. Button presses open popups in the bar's parent
 * or change the scene. The win plate lies over the Get More tab, so showing and hiding it also
 * switches that tab's text. A bar becomes current and follows the balance only after all its parts
 * are built.
 */
#include "shell/HeaderBar.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/GWSceneHelpers.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupPlaceholders.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"
#include "shell/MainMenuScene.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

HeaderBar* HeaderBar::instance = nullptr;
long long HeaderBar::chipsValue = 0;

namespace {

constexpr const char* LABEL_FONT = "fonts/OpenSans-Bold.ttf";
constexpr long long ABBREVIATE_FROM = 100000000;

// Amounts from a hundred million up are abbreviated, smaller ones (negatives too) written in full.
std::string amountText(long long amount) {
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    if (amount >= ABBREVIATE_FROM) {
        GWHelperFunctions::makeNumberStringAbbr(amount, text);
    } else {
        GWHelperFunctions::makeNumberString(amount, text);
    }
    return text;
}

OVLabel* makeLabel(const std::string& text, int fontSize, const engine::Color4B& colour) {
    OVLabel* label = OVLabel::createWithTTF(text, LABEL_FONT, fontSize, engine::Size(), engine::TextHAlign::Center,
                                            engine::TextVAlign::Top);
    // A label that could not be created is returned as null; the builders check for it and init
    // then fails.
    if (label != nullptr) {
        label->setTextColor(colour);
    }
    return label;
}

}  // namespace

HeaderBar* HeaderBar::create() { return engine::createAutoreleased<HeaderBar>(); }

HeaderBar::~HeaderBar() {
    // The record keeps plain pointers and outlives every bar, so a bar destroyed without an onExit
    // must still be taken off the list.
    stopFollowingChips();
    // A newer bar may already be current when an old one is destroyed, and its pointer must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void HeaderBar::stopFollowingChips() {
    auto& listeners = GWUserData::sharedUserData()->chipsListeners;
    // The bar has two bases, so the cast yields the listener pointer that init registered. Nothing
    // is erased when the bar is not on the list, which lets onExit and the destructor both call
    // this.
    listeners.erase(std::remove(listeners.begin(), listeners.end(), static_cast<GWUserDataChipsListener*>(this)),
                    listeners.end());
}

void HeaderBar::onExit() {
    stopFollowingChips();
    engine::Node::onExit();
}

bool HeaderBar::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    // The margin follows the shorter window side: for a 2048 by 1536 window it is 0.02625 * 1536 =
    // 40.32.
    const float margin = 0.02625f * std::min(window.width, window.height);
    const int resourceSize = GWHelperFunctions::getResourceSizeForScreen();
    const bool smallLayout = resourceSize == GWHelperFunctions::RESOURCE_SIZE_SMALL ||
                             resourceSize == GWHelperFunctions::RESOURCE_SIZE_MEDIUM;

    leftCorner = engine::Sprite::create("main_navCorner.png");
    rightCorner =
        smallLayout ? engine::Sprite::create("main_navRightCorner.png") : engine::Sprite::create("main_navCorner.png");
    if (leftCorner == nullptr || rightCorner == nullptr) {
        return false;
    }
    leftCorner->setAnchorPoint(engine::Vec2(0, 1));
    // The corner's top left sits on the bar's origin, so everything is laid out at negative y,
    // below the point where the owner places the bar.
    leftCorner->setPosition(0, 0);
    addChild(leftCorner);
    // The large layout reuses the left corner's picture, mirrored; the small one has its own
    // right-hand picture and needs no flip.
    rightCorner->setFlippedX(!smallLayout);
    rightCorner->setAnchorPoint(engine::Vec2(1, 1));
    rightCorner->setPosition(window.width, 0);
    addChild(rightCorner);

    // The left side must come first, because the win display is placed from the coin's position.
    buildLeftSide(margin);
    buildRightSide(margin, smallLayout);
    buildWinDisplay();
    // The builders return early when a part is missing, so this one test catches all their
    // failures. A bar that fails here is neither current nor registered as a listener.
    if (coinSprite == nullptr || chipsLabel == nullptr || getMoreButton == nullptr || getMoreLabel == nullptr ||
        rightButtons.size() != 4 || winHolder == nullptr || winLabel == nullptr) {
        return false;
    }

    instance = this;
    const long long chips = GWUserData::sharedUserData()->chips;
    // Called directly because the label still shows "0" and the shared value may be out of date;
    // registering alone would leave it so until the next change.
    onUserDataChipsUpdated(chips, chips);
    GWUserData::sharedUserData()->chipsListeners.push_back(this);
    return true;
}

void HeaderBar::buildLeftSide(float margin) {
    const engine::Size corner = leftCorner->getContentSize();
    coinSprite = engine::Sprite::create("main_navCoin.png");
    if (coinSprite == nullptr) {
        return;
    }
    const engine::Size coin = coinSprite->getContentSize();
    coinSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Puts the coin's left edge one margin in, and its centre 7.5% of its height below the middle
    // of the corner.
    coinSprite->setPosition(coin.width * 0.5f + margin, corner.height * 0.5f - coin.height * 0.075f);
    leftCorner->addChild(coinSprite);

    chipsLabel = makeLabel("0", GameFonts::scaledFontSize(40), engine::Color4B(255, 255, 255, 255));
    if (chipsLabel != nullptr) {
        chipsLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The label is anchored at its left edge, a quarter margin past the coin, so longer
        // amounts grow to the right.
        chipsLabel->setPosition(coinSprite->getPositionX() + coin.width * 0.5f + margin * 0.25f, corner.height * 0.5f);
        leftCorner->addChild(chipsLabel);
    }

    getMoreButton =
        GWButton::create(engine::CallFunc::create([this] { onShopPressed(); }), "main_navLeftGetMore.png", "");
    if (getMoreButton == nullptr) {
        return;
    }
    const engine::Size button = getMoreButton->getButtonSize();
    getMoreButton->setAnchorPoint(engine::Vec2(0, 1));
    getMoreButton->setPosition(button.width * 0.5f, leftCorner->getPositionY() - corner.height - button.height * 0.5f);
    addChild(getMoreButton);

    char text[256];
    std::snprintf(text, sizeof text, "+ %s", LocalizedString(".GETMORE"));
    getMoreLabel = makeLabel(text, GameFonts::scaledFontSize(30), engine::Color4B(255, 255, 255, 255));
    if (getMoreLabel != nullptr) {
        getMoreLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The half width cancels the one in the button's own x: with a width of 200 and a margin
        // of 40, the button is at 100 and the label at -60, which puts the text 40 from the bar's
        // left edge.
        getMoreLabel->setPosition(margin - button.width * 0.5f, 0);
        getMoreButton->addChild(getMoreLabel);
    }
}

void HeaderBar::buildRightSide(float margin, bool smallLayout) {
    // One row per button, in left-to-right order: its picture, the method it calls, and the member
    // that will point to it.
    struct Entry {
        const char* picture;
        void (HeaderBar::*action)();
        GWButton** role;
    };
    const Entry entries[] = {
        {"main_navRightInfo.png", &HeaderBar::onInfoPressed, &infoButton},
        {"main_navRightShop.png", &HeaderBar::onShopPressed, &shopButton},
        {"main_navRightOptions.png", &HeaderBar::onOptionsPressed, &optionsButton},
        {"main_navRightExit.png", &HeaderBar::onExitPressed, &exitButton},
    };
    float widths = 0;
    for (const Entry& entry : entries) {
        // The action is copied into the lambda because the table is gone by the time a button is
        // pressed.
        GWButton* button = GWButton::create(
            engine::CallFunc::create([this, action = entry.action] { (this->*action)(); }), entry.picture, "");
        if (button == nullptr) {
            // Leaves fewer than four entries in rightButtons, which makes init fail.
            return;
        }
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        rightButtons.push_back(button);
        rightCorner->addChild(button);
        *entry.role = button;
        widths += button->getButtonSize().width;
    }

    const engine::Size corner = rightCorner->getContentSize();
    const float start = corner.width * 0.175f;
    const float count = static_cast<float>(rightButtons.size());
    // The large layout shares the width left over among the gaps between buttons. With a corner of
    // 800, a start of 140, button widths totalling 440 and a margin of 40, the three gaps are (800
    // - 140 - 440 - 40) / 3 = 60 each. The small layout uses the margin as a fixed gap.
    const float spacing = smallLayout ? margin : (corner.width - start - widths - margin) / (count - 1);
    float x = start;
    for (GWButton* button : rightButtons) {
        const float width = button->getButtonSize().width;
        // Buttons are placed by their centres, so x moves half a width before placing and the
        // other half plus the gap afterwards.
        x += width * 0.5f;
        button->setPosition(x, corner.height * 0.5f);
        x += width * 0.5f + spacing;
    }
    // Only the part of the small corner that holds the buttons stays on screen.
    if (smallLayout && x > 0) {
        // x ends one gap past the last button. With a corner of 1000 and x at 700, the corner
        // moves 300 to the right, its empty part leaves the window and the last button keeps a
        // margin from the edge.
        rightCorner->setPositionX(rightCorner->getPositionX() + (corner.width - x));
    }
}

void HeaderBar::buildWinDisplay() {
    winHolder = engine::Sprite::create("mainGame_winHolder.png");
    if (winHolder == nullptr || coinSprite == nullptr) {
        return;
    }
    const engine::Size holder = winHolder->getContentSize();
    // The coin's position is in the left corner's coordinates, while the plate is a child of the
    // bar, so it has to be converted first.
    const engine::Vec2 coin = leftCorner->getNodeToParentTransform().apply(coinSprite->getPosition());
    winHolder->setAnchorPoint(engine::Vec2(0, 1));
    // Anchored at its top left, the plate starts at the coin's lower edge, shifted left by 15.25%
    // of its own width.
    winHolder->setPosition(coin.x - holder.width * 0.1525f, coin.y - coinSprite->getContentSize().height * 0.5f);
    winHolder->setVisible(false);
    winHolder->setOpacity(0);
    // Makes the label fade together with the plate; displayWin and hideWin run their fades on the
    // plate only.
    winHolder->setCascadeOpacityEnabled(true);
    addChild(winHolder);

    winLabel = makeLabel("+ 0", GameFonts::scaledFontSize(40), engine::Color4B(0, 0, 0, 255));
    if (winLabel != nullptr) {
        winLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        winLabel->setPosition(holder.width * 0.5f, holder.height * 0.5f);
        winHolder->addChild(winLabel);
    }
}

void HeaderBar::onUserDataChipsUpdated(long long /*oldChips*/, long long newChips) {
    chipsValue = newChips;
    // The action reads chipsValue when it runs, so after several changes in a row each pending
    // update writes the latest balance.
    runAction(engine::CallFunc::create([this] { updateUserDataChipsLabel(); }));
}

void HeaderBar::updateUserDataChipsLabel() {
    if (chipsLabel != nullptr) {
        chipsLabel->setString(amountText(chipsValue));
    }
}

void HeaderBar::setBackButtonEnabled(bool enabled) {
    if (exitButton != nullptr) {
        exitButton->setEnabled(enabled);
    }
}

bool HeaderBar::isBackButtonEnabled() const { return exitButton != nullptr && exitButton->getEnabled(); }

bool HeaderBar::setBackButtonAction(int action) {
    // Checked before the cast so that backButtonAction holds one of the three enumerators, which
    // onExitPressed handles without a default case.
    if (action < BACK_BUTTON_NONE || action > BACK_BUTTON_QUIT) {
        return false;
    }
    backButtonAction = static_cast<eHeaderBarBackButtonAction>(action);
    return true;
}

void HeaderBar::onExitPressed() {
    switch (backButtonAction) {
        case BACK_BUTTON_MAIN_MENU:
            GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create());
            break;
        case BACK_BUTTON_QUIT:
            engine::Stage::getInstance().end();
            break;
        case BACK_BUTTON_NONE:
            break;
    }
}

void HeaderBar::displayWin(long long amount, float seconds) {
    if (amount <= 0 || seconds < 0) {
        return;
    }
    // Drops the timed hide of an earlier win, which would otherwise take this one down too soon,
    // and any fade still running.
    winHolder->stopAllActions();
    winHolder->setOpacity(0);
    winHolder->setVisible(true);
    // The plate fades in over the tab: the two texts must never show through each other.
    getMoreLabel->setVisible(false);
    winLabel->setString("+ " + amountText(amount));
    winHolder->runAction(engine::Sequence::create(
        {engine::FadeIn::create(WIN_AMOUNT_FADE_TIME), engine::CallFunc::create([this] { winDisplayed(); })}));
    if (seconds > 0) {
        // Runs alongside the fade-in, so the fade time is added to keep the plate fully visible
        // for the requested time. With 2.25 seconds, the fade-out starts 2.60 seconds after the
        // call and ends at 2.95.
        winHolder->runAction(engine::Sequence::create({engine::DelayTime::create(seconds + WIN_AMOUNT_FADE_TIME),
                                                       engine::CallFunc::create([this] { hideWin(); })}));
    }
}

void HeaderBar::hideWin() {
    if (!winHolder->isVisible()) {
        return;
    }
    // Cancels the pending timed hide, so hiding early is not followed by a second fade-out.
    winHolder->stopAllActions();
    winHolder->runAction(engine::Sequence::create(
        {engine::FadeOut::create(WIN_AMOUNT_FADE_TIME), engine::CallFunc::create([this] { winHidden(); })}));
}

// Undoes displayWin once the fade-out has ended. A new win during the fade stops this callback, so
// the Get More text stays hidden under the new plate.
void HeaderBar::winHidden() {
    winHolder->setVisible(false);
    winHolder->setOpacity(0);
    getMoreLabel->setVisible(true);
}

// Adds the bar's own height to the tab's lower edge: a bar at y 1536 with the edge at -250 gives
// 1286.
float HeaderBar::getLowestPoint() const { return getPositionY() + getMoreButton->getHitBox().getMinY(); }

bool HeaderBar::openPopup(HeaderPopup* popup) {
    engine::Node* parent = getParent();
    if (popup == nullptr || parent == nullptr) {
        return false;
    }
    const int highest = GWHelperFunctions::getHighestZOrder(parent);
    // Ten above the highest order found, so 5 gives 15; near the top of the int range it stays at
    // INT_MAX, since adding would overflow.
    const int z = highest > INT_MAX - 10 ? INT_MAX : highest + 10;
    // Added to the parent, not the bar, so that the popup can cover the bar's siblings too.
    parent->addChild(popup, z);
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    popup->setPosition(window.width / 2, window.height / 2);
    return true;
}

void HeaderBar::onInfoPressed() { openPopup(HeaderPopupStats::create()); }

void HeaderBar::openShop(int page) { openPopup(HeaderPopupShop::create(page)); }

void HeaderBar::onOptionsPressed() { openPopup(HeaderPopupOptions::create()); }

void HeaderBar::onLeadersPressed() { openPopup(HeaderPopupLeaders::create()); }

void HeaderBar::onMedalsPressed() { openPopup(HeaderPopupMedals::create()); }

GWMessageBox* HeaderBar::showOutOfTickets(const char* title, const char* message) {
    const GWMessageBoxButtonInfo close{"Close", nullptr, false};
    const GWMessageBoxButtonInfo getMore{"Get More", engine::CallFunc::create([] {
                                             // The current bar is looked up when the button is
                                             // pressed, because the bar that was current when the
                                             // box opened may be gone by then.
                                             if (HeaderBar* bar = getCurrentInstance()) bar->onGetTicketsPressed();
                                         }),
                                         false};
    return GWMessageBox::show(title, message, &close, &getMore, nullptr);
}

void HeaderBar::startMiniGame(const char* name) {
    // Only checks for a ticket; none is taken here, so the balance is unchanged if no mini-game
    // can be started.
    if (GWUserData::sharedUserData()->tickets <= 0) {
        showOutOfTickets("Out of tickets!", "You need at least 1 ticket to play a mini-game.");
        return;
    }
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    const int count = framework->numberOfMiniGames();
    // Also keeps zero out of the remainder below.
    if (count == 0) {
        return;
    }
    GWModuleMiniGame* miniGame = name != nullptr ? framework->getMiniGame(name) : nullptr;
    if (miniGame == nullptr) {
        // The remainder gives an index from 0 to count - 1: with three mini-games, 0, 1 or 2.
        miniGame = framework->getMiniGame(static_cast<int>(lrand48() % count));
    }
    if (miniGame == nullptr) {
        return;
    }
    GWSceneManager::sharedSceneManager()->runScene(miniGame->createScene());
}

void HeaderBar::askUserToEnablePush(engine::CallFunc* onYes, engine::CallFunc* onNo) {
    // The lambdas copy these references, which keeps both callbacks alive after this call returns,
    // until an answer needs them.
    const engine::RefPtr<engine::CallFunc> yesAction(onYes);
    const engine::RefPtr<engine::CallFunc> noAction(onNo);
    const GWMessageBoxButtonInfo no{
        "No", engine::CallFunc::create([noAction] {
            // The caller's onNo is attached to this second box, so it waits for "Okay" rather than
            // running on "No". Nothing is saved on this path.
            const GWMessageBoxButtonInfo okay{"Okay", noAction.get(), false};
            GWMessageBox::show("D'oh!", "If you change your mind, you can adjust this later in the options.", &okay,
                               nullptr);
        }),
        true};
    const GWMessageBoxButtonInfo yes{"Yes", engine::CallFunc::create([yesAction] {
                                         // Sets the pushNotifications flag as well, so it must
                                         // precede the save for both flags to be written together.
                                         // The caller's action runs last and sees the finished
                                         // state.
                                         GWHelperFunctions::enablePush();
                                         GWUserData::sharedUserData()->pushPermission = true;
                                         saveUserData();
                                         if (yesAction) yesAction->execute();
                                     }),
                                     false};
    GWMessageBox::show("Notifications", "Want to know when something cool happens?", &no, &yes, nullptr);
}
