/*
 * Fills the popup's single region with option rows and wires each row's button to a handler. init
 * reads the current settings, stacks the rows upwards from the bottom and finally sets the body's
 * height to fit them. nextRowY carries the stacking position from one addRow call to the next. A
 * handler changes its setting first and then rewrites the row's label from the new state, finding
 * the label by tags. Toggle rows go through setToggle, multiple-choice rows through an
 * OptionStates object.
 */
#include "shell/HeaderPopupOptions.h"

#include "audio/AudioManager.h"
#include "cards/ModuleCards.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"
#include "framework/GameFonts.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/TableSettings.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"

#include <algorithm>

namespace {

// The button is looked up in its row and the label in its button; buttonLabel depends on both
// tags.
constexpr int ROW_BUTTON_TAG = 101;
constexpr int BUTTON_LABEL_TAG = 102;
constexpr engine::Color3B GREEN(48, 87, 14);
constexpr engine::Color3B RED(140, 23, 8);
constexpr engine::Color3B BLUE(18, 42, 105);
// Applies to the row's background; the button text in the same colour stays fully opaque.
constexpr std::uint8_t ROW_ALPHA = 150;

// Null when the framework has no such module or it is of another type. Callers then leave the deal
// speed alone.
ModuleCards* cardsModule() {
    return dynamic_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
}

// Every step may fail, so a null row, a missing button or a missing label all come out as null.
OVLabel* buttonLabel(engine::ColorLayer* row) {
    engine::Node* button = row != nullptr ? row->getChildByTag(ROW_BUTTON_TAG) : nullptr;
    return button != nullptr ? dynamic_cast<OVLabel*>(button->getChildByTag(BUTTON_LABEL_TAG)) : nullptr;
}

}  // namespace

HeaderPopupOptions* HeaderPopupOptions::create() { return engine::createAutoreleased<HeaderPopupOptions>(); }

bool HeaderPopupOptions::init() {
    if (!HeaderPopup::init()) {
        return false;
    }
    setTitle(LocalizedString(".Options"));
    const float plateHeight = nameZone->getContentSize().height;
    // The lower margin, a third of the title plate's height. The same amount is added above the
    // last row.
    nextRowY = 0.333f * plateHeight;

    dealSpeedStates = OptionStates(".DEAL_SPEED_NORMAL", ".DEAL_SPEED_FAST", ".DEAL_SPEED_FASTER");
    // The selection must be set before the row is built, because addRow takes the button's words
    // from it.
    if (ModuleCards* cards = cardsModule()) {
        dealSpeedStates.setSelectedStateIndex(cards->getDealSpeedIndex());
    }
    const AudioManager* audio = AudioManager::getInstance();

    // The first row added is the lowest on screen, so the bug report ends up at the bottom and the
    // shoe choice at the top.
    if (addRow(".ReportABug", ".REPORT", RED, &HeaderPopupOptions::onReportButton) == nullptr ||
        addRow(".ViewRules", ".VIEW", BLUE, &HeaderPopupOptions::onRulesButton) == nullptr) {
        return false;
    }
    // The toggles start without button text; setToggle gives them their words and colour below.
    ticketNotificationsRow = addRow(".TicketNotifications", "", GREEN, &HeaderPopupOptions::onLocalNotificationsButton);
    soundRow = addRow(".SoundEffects", "", GREEN, &HeaderPopupOptions::onSoundButton);
    dealSpeedRow =
        addRow(".DealSpeed", dealSpeedStates.getSelectedStateName(), GREEN, &HeaderPopupOptions::onDealSpeedButton);
    shoeStates = OptionStates(".SHOE_ONE_DECK", ".SHOE_EIGHT_DECKS");
    // Index 1 stands for the eight-deck shoe, and onShoeButton maps it back the same way. The
    // order of the two names above must match.
    shoeStates.setSelectedStateIndex(TableSettings::shoe() == eShoeChoice::EIGHT_DECK_SHOE ? 1 : 0);
    shoeRow = addRow(".ShoeChoice", shoeStates.getSelectedStateName(), GREEN, &HeaderPopupOptions::onShoeButton);
    // A toggle row that could not be made is caught by setToggle, which returns false for null.
    // Without an audio manager the sound row reads as on.
    if (shoeRow == nullptr ||!setToggle(ticketNotificationsRow, GWUserData::sharedUserData()->localNotifications) ||
        !setToggle(soundRow, audio == nullptr || audio->isSoundEnabled()) || dealSpeedRow == nullptr) {
        return false;
    }

    nextRowY += 0.333f * plateHeight;
    // With a plate of 90 and six rows 100 apart the height is about 30 + 600 + 30 = 660. The rows
    // are placed from the bottom, so they keep their place when the body is resized.
    setHeight(nextRowY);
    return true;
}

// Builds one row at nextRowY and moves nextRowY up for the next. Null means that a part could not
// be made; nothing has been attached then and nextRowY is unchanged.
engine::ColorLayer* HeaderPopupOptions::addRow(const char* captionKey, const char* buttonText,
                                               const engine::Color3B& colour, void (HeaderPopupOptions::*action)()) {
    engine::Node* content = regionContent(0);
    // The member function pointer lets all rows share this code; it is called on this popup when
    // the button fires.
    GWButton* button =
        GWButton::create(engine::CallFunc::create([this, action] { (this->*action)(); }), "optionsButton.png", "");
    if (content == nullptr || button == nullptr) {
        return nullptr;
    }
    const engine::Size buttonSize = button->getButtonSize();
    const float width = engine::Stage::getInstance().getWinSize().width;
    // The row takes 1.2 of every 1.4 parts of the step. A button 100 high gives a step of 140, a
    // row of 120 and a gap of 20, and the proportion holds when rowStep returns less.
    engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4B(colour.r, colour.g, colour.b, ROW_ALPHA),
                                                         width, rowStep(buttonSize.height) * (1.2f / 1.4f));
    // Empty text is passed on as it is, without asking for a translation.
    const std::string buttonWords = buttonText != nullptr && buttonText[0] != '\0' ? LocalizedString(buttonText) : "";
    OVLabel* caption = OVLabel::createWithTTF(LocalizedString(captionKey), GameFonts::defaultFont(),
                                              GWHelperFunctions::dynamicFontSize(35), engine::Size(),
                                              engine::TextHAlign::Center, engine::TextVAlign::Top);
    OVLabel* label =
        OVLabel::createWithTTF(buttonWords, GameFonts::buttonFont(), GWHelperFunctions::dynamicFontSize(35),
                               engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (row == nullptr || caption == nullptr || label == nullptr) {
        return nullptr;
    }
    const engine::Size rowSize = row->getContentSize();
    row->setAnchorPoint(engine::Vec2(0, 0));
    row->setPosition(0, nextRowY);
    content->addChild(row);

    caption->enableShadow(engine::Color4B(0, 0, 0, 128), engine::Vec2(2, -2), 3);
    caption->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    caption->setPosition(rowSize.width * 0.33f, rowSize.height * 0.5f);
    row->addChild(caption);

    button->setPosition(rowSize.width * 0.66f, rowSize.height * 0.5f);
    row->addChild(button, 0, ROW_BUTTON_TAG);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    label->setMaxWidth(buttonSize.width * 0.8f);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->addChild(label, 0, BUTTON_LABEL_TAG);

    nextRowY += rowStep(buttonSize.height);
    return row;
}

// Returns before touching the row when the label is missing, which also covers a null row.
bool HeaderPopupOptions::setToggle(engine::ColorLayer* row, bool on) {
    OVLabel* label = buttonLabel(row);
    if (label == nullptr) {
        return false;
    }
    const engine::Color3B colour = on ? GREEN : RED;
    row->setColor(colour);
    label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
    label->setString(LocalizedString(on ? ".ON" : ".OFF"));
    return true;
}

void HeaderPopupOptions::onLocalNotificationsButton() {
    GWUserData* data = GWUserData::sharedUserData();
    data->localNotifications = !data->localNotifications;
    // Works from the value just flipped: on schedules the notification, off removes it. The row
    // and the save then use that same value.
    if (data->localNotifications) {
        GWHelperFunctions::scheduleTicketNotification();
    } else {
        GWHelperFunctions::removeTicketNotification();
    }
    setToggle(ticketNotificationsRow, data->localNotifications);
    saveUserData();
}

void HeaderPopupOptions::onSoundButton() {
    AudioManager* audio = AudioManager::getInstance();
    if (audio == nullptr) {
        return;
    }
    audio->toggleSoundEnabled();
    // Asks the audio manager for the state after the switch, so the row shows what is in force.
    setToggle(soundRow, audio->isSoundEnabled());
    saveUserData();
}

void HeaderPopupOptions::onDealSpeedButton() {
    // The returned index goes straight to the cards module, so the order of the names in init must
    // follow the module's speed indexes.
    const int index = dealSpeedStates.incrementSelectedStateIndex();
    if (ModuleCards* cards = cardsModule()) {
        cards->setDealSpeed(index);
    }
    if (OVLabel* label = buttonLabel(dealSpeedRow)) {
        label->setString(dealSpeedStates.getSelectedStateName());
    }
}

void HeaderPopupOptions::onShoeButton() {
    const int index = shoeStates.incrementSelectedStateIndex();
    TableSettings::setShoe(index == 1 ? eShoeChoice::EIGHT_DECK_SHOE : eShoeChoice::ONE_DECK);
    if (OVLabel* label = buttonLabel(shoeRow)) {
        label->setString(shoeStates.getSelectedStateName());
    }
}

// Reads the title plate, so it needs the base init to have run. With a window 1000 high and a
// plate of 90, 800 - 60 = 740 is left for six rows, about 123 each; a button of 100 asks for 140
// and gets 123. NUMBER_OF_ROWS must equal the number of addRow calls in init, or the body can pass
// its share of the window.
float HeaderPopupOptions::rowStep(float buttonHeight) const {
    // 1.4 button heights apart, closer where the rows would push the title off a short window.
    const float room = MAX_HEIGHT * engine::Stage::getInstance().getWinSize().height -
                       2 * 0.333f * nameZone->getContentSize().height;
    return std::min(buttonHeight * 1.4f, room / static_cast<float>(NUMBER_OF_ROWS));
}

void HeaderPopupOptions::onRulesButton() {
    const GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    const GWModuleGame::RulesPopupCreateFn factory = game != nullptr ? game->getRulesPopupCreateFn() : nullptr;
    engine::Node* parent = getParent();
    // The factory runs only when there is a parent to hold its popup. The rules are created and
    // checked before this popup is removed, so a failure leaves the options on screen.
    engine::Node* rules = factory != nullptr && parent != nullptr ? factory() : nullptr;
    if (rules == nullptr) {
        return;
    }
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    rules->setPosition(window.width / 2, window.height / 2);
    // Same place in the stacking as this popup, so the rules stay above the screen.
    parent->addChild(rules, getLocalZOrder());
    removeWithCleanup();
}

void HeaderPopupOptions::onReportButton() { GWHelperFunctions::reportBug(); }

void HeaderPopupOptions::onCloseButtonPressed() {
    // The base call takes the popup off the screen but does not free it yet, so the override can
    // still finish.
    HeaderPopup::onCloseButtonPressed();
    saveUserData();
}
