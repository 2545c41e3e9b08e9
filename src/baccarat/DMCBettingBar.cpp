/*
 * Runs the betting bar: a back button, four chip buttons and a play button over a shared
 * background. init builds the buttons from the game module's minimum and picks a starting bet.
 * Later changes of the bet go through setBetValue, which asks the affordability checker, refreshes
 * the buttons and tells the listeners. Button positions come from layoutBettingBar, while
 * updateBettingBarState decides which buttons are enabled.
 */
#include "baccarat/DMCBettingBar.h"

#include "baccarat/BettingBarLayout.h"
#include "engine/actions/InstantActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

#include <algorithm>

DMCBettingBar* DMCBettingBar::instance = nullptr;

namespace {

constexpr const char* BUTTON_FONT = "fonts/OpenSans-Bold.ttf";
constexpr const char* SQUARE_BUTTON = "mainGame_bottomSquareButt.png";
constexpr const char* ROUND_BUTTON = "mainGame_bottomRoundButt.png";
// In the same order as betAmounts: the picture at index i belongs to the amount at index i.
constexpr const char* CHIP_PICTURES[DMCBettingBar::NUMBER_OF_BET_BUTTONS] = {
    "mainGame_bottomRedChip.png", "mainGame_bottomYellowChip.png", "mainGame_bottomGreenChip.png",
    "mainGame_bottomBlueChip.png"};

// 2.625% of the window's shorter side, so 800 x 600 gives 15.75 in either orientation.
float barMargin() {
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    return std::min(win.width, win.height) * 0.02625f;
}

int barFontSize() { return GameFonts::scaledFontSize(30); }

OVLabel* centredWhiteLabel(const std::string& text, int fontSize) {
    OVLabel* label = OVLabel::createWithTTF(text, BUTTON_FONT, static_cast<float>(fontSize), engine::Size(),
                                            engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0, 0);
    label->setTextColor(engine::Color4B::WHITE);
    return label;
}

// The returned string is a copy, so the local buffer may go away.
std::string abbreviated(std::int64_t amount) {
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberStringAbbr(amount, text);
    return text;
}

}  // namespace

DMCBettingBar* DMCBettingBar::create() { return engine::createAutoreleased<DMCBettingBar>(); }

DMCBettingBar::~DMCBettingBar() {
    // A newer bar may have taken over the pointer by now, and it must stay registered.
    if (instance == this) instance = nullptr;
}

bool DMCBettingBar::init() {
    if (!engine::Node::init()) return false;
    instance = this;
    betValue = 0;
    showBackButton = false;
    playButtonEnabled = true;
    // The bar judges by the user's chips itself until another checker is set. This has to precede
    // the loop below, which already asks the checker.
    affordableBetChecker = this;

    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const int fontSize = barFontSize();
    const float margin = barMargin();

    // Swallows only the touches that land on the bar.
    if (!adoptBackground(OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 128), win.width, 0.1f * win.height, false)))
        return false;

    backButton = GWButton::create(engine::CallFunc::create([this] { backButtonPressed(); }), SQUARE_BUTTON, "");
    backLabel = centredWhiteLabel(LocalizedString(".BACK"), fontSize);
    playButton = GWButton::create(engine::CallFunc::create([this] { playButtonPressed(); }), SQUARE_BUTTON, "");
    playLabel = centredWhiteLabel(LocalizedString(".DEAL"), fontSize);
    // Checked before any of the four is used, since the lines below call straight into them.
    if (backButton == nullptr || backLabel == nullptr || playButton == nullptr || playLabel == nullptr) return false;
    for (GWButton* button : {backButton, playButton}) {
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        background->addChild(button);
    }
    backButton->setVisible(true);
    backButton->addChild(backLabel);
    backButton->fitLabel(backLabel);
    playButton->setEnabled(false);
    playButton->addChild(playLabel);
    playButton->fitLabel(playLabel);

    // Without a game module the minimum is 0 and so are all four amounts. The bet then stays 0,
    // which keeps the play button disabled.
    betAmounts =
        Baccarat::bettingBarChipAmounts(GWModuleFramework::sharedFramework()->getGameModule() != nullptr
                                            ? GWModuleFramework::sharedFramework()->getGameModule()->getMinBuyIn()
                                            : 0);
    for (int i = 0; i < NUMBER_OF_BET_BUTTONS; ++i) {
        const std::int64_t amount = betAmounts[static_cast<std::size_t>(i)];
        // The amounts rise from left to right, so the last affordable one wins: with a minimum of
        // 10 and 300 chips, the amounts 10, 50, 200 and 1000 leave a bet of 200. No listener is
        // told of this starting value.
        if (affordableBetChecker->isBetAffordable(amount)) betValue = amount;
        GWButton* button =
            GWButton::create(engine::CallFunc::create([this, amount] { betButtonPressed(amount); }), ROUND_BUTTON, "");
        engine::Sprite* chip = engine::Sprite::create(CHIP_PICTURES[i]);
        OVLabel* label = OVLabel::createWithTTF(abbreviated(amount), BUTTON_FONT, static_cast<float>(fontSize));
        if (button == nullptr || chip == nullptr || label == nullptr) return false;
        button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Disabled only while building; updateBettingBarState at the end of init sets the real
        // state.
        button->setEnabled(false);
        background->addChild(button);
        betButtons.push_back(button);

        const engine::Size buttonSize = button->getButtonSize();
        const engine::Size chipSize = chip->getContentSize();
        chip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Puts the chip's left edge 5% of the button's width inside the button's left edge,
        // measured from the button's centre. For a button 200 wide and a chip 60 wide, the centre
        // is 30 + 10 - 100 = -60, so the chip starts at -90.
        chip->setPosition(chipSize.width * 0.5f + buttonSize.width * 0.05f - buttonSize.width * 0.5f,
                          -(chipSize.height * 0.045f));
        button->addChild(chip);
        chipSprites.push_back(chip);

        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Anchored at its left edge, the label starts half a margin to the right of the chip,
        // however long its text is.
        label->setPosition(chip->getPositionX() + chipSize.width * 0.5f + 0.5f * margin, 0);
        label->setTextColor(engine::Color4B::WHITE);
        button->addChild(label);
        button->fitLabel(label);
        chipLabels.push_back(label);
    }
    setContentSize(background->getContentSize());
    updateBettingBarState();
    return true;
}

// The result says whether the value is affordable, not whether it changed: setting the current bet
// again returns true and tells nobody. An unaffordable value leaves the bet alone and opens the
// message box. The value need not be one of the four chip amounts.
bool DMCBettingBar::setBetValue(std::int64_t value) {
    const bool affordable = checkCanAffordBet(value);
    if (affordable && value != betValue) {
        betValue = value;
        // Done before the listeners run, so they find the buttons already matching the new bet.
        updateBettingBarState();
        // A listener may remove itself while told.
        const std::vector<DMCBettingBarListener*> told = listeners;
        for (DMCBettingBarListener* listener : told)
            listener->betValueChanged(value);
    }
    return affordable;
}

void DMCBettingBar::playButtonPressed() {
    // Asked again at the press, because the balance may have dropped since the bet was chosen. The
    // bar takes no chips itself; that is left to the listeners.
    if (!checkCanAffordBet(betValue)) return;
    // The copy is fixed before the first call, so listeners may add or remove entries while being
    // told.
    const std::vector<DMCBettingBarListener*> told = listeners;
    for (DMCBettingBarListener* listener : told)
        listener->playButtonPressed();
}

void DMCBettingBar::backButtonPressed() {
    const std::vector<DMCBettingBarListener*> told = listeners;
    for (DMCBettingBarListener* listener : told)
        listener->backButtonPressed();
}

bool DMCBettingBar::isBetAffordable(std::int64_t amount) const { return GWUserData::sharedUserData()->chips >= amount; }

// Unlike isBetAffordable, a refusal here has a visible effect: it opens the message box.
bool DMCBettingBar::checkCanAffordBet(std::int64_t amount) {
    if (affordableBetChecker->isBetAffordable(amount)) return true;
    notifyCannotAffordBet("");
    return false;
}

// An empty message selects the standard text.
void DMCBettingBar::notifyCannotAffordBet(const std::string& message) {
    const std::string text = message.empty() ? "You do not have enough chips to place this bet." : message;
    GWMessageBoxButtonInfo close{"Close", nullptr, true};
    GWMessageBoxButtonInfo getChips{"Get Chips", engine::CallFunc::create([] {
                                        // Looked up when the button is pressed, not when the box
                                        // opens, so a header bar that has gone by then is simply
                                        // skipped.
                                        if (HeaderBar* header = HeaderBar::getCurrentInstance())
                                            header->onGetChipsPressed();
                                    }),
                                    false};
    GWMessageBox::show("Not Enough Chips!", text.c_str(), &close, &getChips, nullptr);
}

// Null is refused, so the checker can be called without a test everywhere else. The bar keeps only
// the pointer, so the checker must stay alive while it is set.
bool DMCBettingBar::setAffordableBetChecker(AffordableBetChecker* checker) {
    if (checker == nullptr) return false;
    affordableBetChecker = checker;
    std::int64_t largest = 0;
    for (std::int64_t amount : betAmounts)
        if (checker->isBetAffordable(amount)) largest = amount;
    // Moves the bet to the largest chip amount the new checker allows, even if the old bet would
    // still do, and tells the listeners if it changed. When no amount is allowed, 0 is tried.
    setBetValue(largest);
    return true;
}

void DMCBettingBar::setPlayButtonText(const std::string& text) { playLabel->setString(text); }
std::string DMCBettingBar::getPlayButtonText() const { return playLabel->getString(); }
void DMCBettingBar::setBackButtonText(const std::string& text) { backLabel->setString(text); }
std::string DMCBettingBar::getBackButtonText() const { return backLabel->getString(); }

// Stores the caller's wish apart from the button's state: with a bet of 0 the button stays
// disabled, and it comes on by itself once a bet is set.
void DMCBettingBar::setPlayButtonEnabled(bool enabled) {
    playButtonEnabled = enabled;
    updatePlayButton();
}

void DMCBettingBar::setBackButtonEnabled(bool enabled) { backButton->setEnabled(enabled); }

void DMCBettingBar::setElementsVisible(bool visible) {
    // Back returns only if the last layout found room for it; the other buttons follow the flag
    // alone.
    backButton->setVisible(visible && showBackButton);
    playButton->setVisible(visible);
    for (GWButton* button : betButtons)
        button->setVisible(visible);
}

void DMCBettingBar::updateBettingBar() {
    updateBettingBarLayout();
    updateBettingBarState();
}

void DMCBettingBar::updateBettingBarLayout() {
    if (betButtons.size() != NUMBER_OF_BET_BUTTONS) return;  // still being built
    std::array<float, NUMBER_OF_BET_BUTTONS> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = betButtons[i]->getButtonSize().width;
    // The layout works from the bar's own size, so it has to run again after a resize.
    const engine::Size& size = getContentSize();
    const Baccarat::BettingBarPlaces places =
        Baccarat::layoutBettingBar(size.width, size.height, barMargin(), backButton->getButtonSize().width,
                                   playButton->getButtonSize().width, widths);
    backButton->setPosition(places.backX, places.y);
    playButton->setPosition(places.playX, places.y);
    for (std::size_t i = 0; i < widths.size(); ++i)
        betButtons[i]->setPosition(places.chipX[i], places.y);
    // Remembered for setElementsVisible, which must not bring back a button that has no room.
    showBackButton = places.showBackButton;
    backButton->setVisible(showBackButton);
}

void DMCBettingBar::updateBettingBarState() {
    updatePlayButton();
    updateBetButtons();
}

void DMCBettingBar::updatePlayButton() {
    // The button is null until init has created it.
    if (playButton != nullptr) playButton->setEnabled(playButtonEnabled && betValue > 0);
}

void DMCBettingBar::updateBetButtons() {
    // Disables the chip that matches the current bet, so with a bet of 200 among 10, 50, 200 and
    // 1000 only the third is off. A bet matching no chip leaves all four enabled. Affordability
    // plays no part here.
    for (std::size_t i = 0; i < betButtons.size(); ++i)
        betButtons[i]->setEnabled(betAmounts[i] != betValue);
}

// Refusing duplicates means each listener hears an event once. The bar keeps plain pointers, so a
// listener must remove itself before it is destroyed.
bool DMCBettingBar::addListener(DMCBettingBarListener* listener) {
    if (listener == nullptr || hasListener(listener)) return false;
    listeners.push_back(listener);
    return true;
}

bool DMCBettingBar::removeListener(DMCBettingBarListener* listener) {
    // An unknown listener gives index -1, which the index version refuses.
    return removeListener(indexOfListener(listener));
}

bool DMCBettingBar::removeListener(int index) {
    if (index < 0 || index >= numberOfListeners()) return false;
    listeners.erase(listeners.begin() + index);
    return true;
}

int DMCBettingBar::indexOfListener(DMCBettingBarListener* listener) const {
    auto found = std::find(listeners.begin(), listeners.end(), listener);
    return found == listeners.end() ? -1 : static_cast<int>(found - listeners.begin());
}

DMCBettingBarListener* DMCBettingBar::getListener(int index) const {
    return index >= 0 && index < numberOfListeners() ? listeners[static_cast<std::size_t>(index)] : nullptr;
}

void DMCBettingBar::setVisible(bool visible) {
    // The background is switched along with the node itself; it is null if this is called before
    // init has adopted one.
    if (background != nullptr) background->setVisible(visible);
    engine::Node::setVisible(visible);
}

GWButton* DMCBettingBar::getBetButton(int index) const {
    return index >= 0 && index < static_cast<int>(betButtons.size()) ? betButtons[static_cast<std::size_t>(index)]
                                                                     : nullptr;
}

std::int64_t DMCBettingBar::getBetButtonValue(int index) const {
    // Out of range gives 0, which is also the amount of a real chip when the table minimum is 0.
    return index >= 0 && index < NUMBER_OF_BET_BUTTONS ? betAmounts[static_cast<std::size_t>(index)] : 0;
}
