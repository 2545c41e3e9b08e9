/*
 * Builds the footer as a tree of panels, buttons and labels, and keeps its ticket counts in step
 * with the player data. init creates all the parts first and only then publishes the instance,
 * fills the labels, applies the mode and registers as a listener, so a failed build leaves no
 * pointer to the bar behind. From there a ticket change arrives through the listener callback and
 * rewrites both count labels, while setMode only switches which parts are visible. A button press
 * goes through startMiniGame, which either runs the mini-game's scene or shows the out-of-tickets
 * message.
 */
#include "shell/FooterBar.h"

#include "engine/actions/InstantActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/LocalizedString.h"
#include "shell/HeaderBar.h"
#include "widgets/GWButton.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <utility>

FooterBar* FooterBar::instance = nullptr;

namespace {

constexpr const char* BOLD_FONT = "fonts/OpenSans-Bold.ttf";
constexpr const char* REGULAR_FONT = "fonts/OpenSans-Regular.ttf";
constexpr const char* SEMIBOLD_FONT = "fonts/OpenSans-Semibold.ttf";
// The first count that is abbreviated: 9999 is still written out in full, 10000 is not.
constexpr int ABBREVIATE_FROM = 10000;

struct MiniGameNames {
    std::string luckyWheel;
    std::string luckyScratch;
};

// A function-local static is constructed on first use, so the names can be set from another file's
// static initialization without depending on the order of the two.
MiniGameNames& miniGameNames() {
    static MiniGameNames names;
    return names;
}

// White, centred in its box, anchored at its left middle.
OVLabel* makeLabel(const char* text, const char* font, int size) {
    OVLabel* label = OVLabel::createWithTTF(text, font, GameFonts::scaledFontSize(static_cast<float>(size)),
                                            engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    // Creation can fail, for example over the font, and null is passed on; the build methods check
    // for it and give up.
    if (label != nullptr) {
        label->setTextColor(engine::Color4B(255, 255, 255, 255));
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
    }
    return label;
}

// Erases every occurrence and does nothing when the listener is absent, so it may run more than
// once. Callers name T explicitly because deduction would conflict: the vector holds
// listener-interface pointers while the argument is a FooterBar pointer, which must first convert
// to that base.
template <class T> void removeListener(std::vector<T*>& listeners, T* listener) {
    listeners.erase(std::remove(listeners.begin(), listeners.end(), listener), listeners.end());
}

}  // namespace

FooterBar* FooterBar::create() { return engine::createAutoreleased<FooterBar>(); }

FooterBar::~FooterBar() {
    stopFollowingUserData();
    // A newer bar may have taken over the instance before this one is destroyed; its pointer must
    // then stay.
    if (instance == this) {
        instance = nullptr;
    }
}

void FooterBar::stopFollowingUserData() {
    // Runs from both onExit and the destructor. The lists hold plain pointers that do not own the
    // bar, so one left behind would be called after the bar is gone.
    GWUserData* data = GWUserData::sharedUserData();
    removeListener<GWUserDataTicketsListener>(data->ticketsListeners, this);
    removeListener<GWUserDataChipsListener>(data->chipsListeners, this);
}

void FooterBar::onExit() {
    stopFollowingUserData();
    engine::Node::onExit();
}

bool FooterBar::init() {
    if (!engine::Node::init()) {
        return false;
    }
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    // The margin follows the shorter window side, so it is the same in portrait and landscape: a
    // 960 by 600 window gives 600 * 0.02625 = 15.75.
    const float margin = std::min(window.width, window.height) * 0.02625f;
    if (!buildPanels(margin) || !buildMiniGameButtons(margin) || !buildCorner(margin)) {
        return false;
    }
    // From here on nothing can fail. The labels and panels exist by now, which updateTicketLabel
    // and setMode need because they use them without a null check.
    instance = this;
    updateTicketLabel();
    setMode(DEFAULT_MODE);
    GWUserData* data = GWUserData::sharedUserData();
    data->chipsListeners.push_back(this);
    data->ticketsListeners.push_back(this);
    return true;
}

bool FooterBar::buildPanels(float margin) {
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    // The ticket and caption panels stack to the height of the buttons panel, and the widths add
    // up to the window's. For 960 by 600 the left column is 192 wide with heights 40 and 80, and
    // the buttons panel is 768 by 120.
    ticketPanel =
        OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 192), 0.2f * window.width, 0.2f * window.height / 3, false);
    captionPanel = OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 128), 0.2f * window.width,
                                             0.2f * window.height * 2 / 3, false);
    buttonsPanel =
        OVBlockLayerColor::create(engine::Color4B(0, 0, 0, 96), 0.8f * window.width, 0.2f * window.height, false);
    if (ticketPanel == nullptr || captionPanel == nullptr || buttonsPanel == nullptr) {
        return false;
    }
    for (OVBlockLayerColor* panel : {ticketPanel, captionPanel, buttonsPanel}) {
        panel->setAnchorPoint(engine::Vec2(0, 0));
        addChild(panel);
    }
    ticketPanel->setPosition(0, 0);
    captionPanel->setPosition(0, ticketPanel->getContentSize().height);
    buttonsPanel->setPosition(0.2f * window.width, 0);

    const engine::Size caption = captionPanel->getContentSize();
    OVLabel* selectA = makeLabel(LocalizedString(".SELECT_A"), REGULAR_FONT, 30);
    captionLabel = makeLabel(LocalizedString(".MINIGAME"), BOLD_FONT, 30);
    if (selectA == nullptr || captionLabel == nullptr) {
        return false;
    }
    selectA->setPosition(margin, caption.height * 5 / 7);
    captionPanel->addChild(selectA);
    captionLabel->setPosition(margin, caption.height * 2 / 7);
    captionPanel->addChild(captionLabel);

    const engine::Size tickets = ticketPanel->getContentSize();
    ticketIcon = engine::Sprite::create("main_MGticket.png");
    ticketCountLabel = makeLabel("0", BOLD_FONT, 40);
    if (ticketIcon == nullptr || ticketCountLabel == nullptr) {
        return false;
    }
    const engine::Size icon = ticketIcon->getContentSize();
    ticketIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The icon's left edge ends up a tenth of its width to the left of the margin. With a margin
    // of 16 and an icon 80 wide, the centre is at 16 + 40 - 8 = 48, so the icon spans 8 to 88, and
    // the count label starts at 48 + 32 + 4 = 84.
    ticketIcon->setPosition(margin + 0.5f * icon.width - 0.1f * icon.width,
                            0.5f * tickets.height - 0.125f * icon.height);
    ticketPanel->addChild(ticketIcon);
    ticketCountLabel->setPosition(ticketIcon->getPositionX() + 0.4f * icon.width + 0.25f * margin,
                                  0.5f * tickets.height);
    ticketPanel->addChild(ticketCountLabel);
    return true;
}

bool FooterBar::buildMiniGameButtons(float margin) {
    // The action captures the bar as a plain pointer and does not keep it alive, so it must not
    // run once the bar is destroyed.
    luckyScratchButton =
        GWButton::create(engine::CallFunc::create([this] { onLuckyScratchButtonPressed(); }), "main_MGButt.png", "");
    luckyWheelButton =
        GWButton::create(engine::CallFunc::create([this] { onLuckyWheelButtonPressed(); }), "main_MGButt.png", "");
    if (luckyScratchButton == nullptr || luckyWheelButton == nullptr) {
        return false;
    }
    const engine::Size panel = buttonsPanel->getContentSize();
    const engine::Size scratch = luckyScratchButton->getButtonSize();
    const engine::Size wheel = luckyWheelButton->getButtonSize();
    const float gap = panel.width - (scratch.width + wheel.width);
    // With enough room the free width is split into three equal gaps: left, middle and right. A
    // panel 800 wide with two buttons of 250 leaves 300, so the spacing is 100, the offset 175 and
    // the centres are at 225 and 575. When the free width is smaller than the margin, the margin
    // is kept between the buttons and the outer gaps shrink instead.
    const float spacing = margin > gap ? margin : gap / 3;
    const float offset = 0.5f * scratch.width + 0.5f * spacing;
    luckyScratchButton->setPosition(0.5f * panel.width - offset, 0.5f * panel.height);
    luckyWheelButton->setPosition(0.5f * panel.width + offset, 0.5f * panel.height);
    buttonsPanel->addChild(luckyScratchButton);
    buttonsPanel->addChild(luckyWheelButton);

    // One row of data per button, so that both faces are laid out by the same loop. The last three
    // fields point at the bar's own members, which the loop fills in once the parts exist.
    struct Face {
        GWButton* button;
        const char* picture;
        float pictureShift;  // of the picture's width, towards the button's left edge
        const char* title;
        const char* priceLine;
        engine::Sprite** pictureField;
        OVLabel** titleField;
        OVLabel** priceField;
    };
    const Face faces[] = {
        {luckyScratchButton, "main_MGScratch.png", 0.15f, ".LUCKYSCRATCH", ".LUCKYSCRATCH_TICKETSPERPLAY",
         &scratchPicture, &scratchTitle, &scratchPriceLine},
        {luckyWheelButton, "main_MGWheel.png", 0, ".LUCKYWHEEL", ".LUCKYWHEEL_TICKETSPERPLAY", &wheelPicture,
         &wheelTitle, &wheelPriceLine},
    };
    for (const Face& face : faces) {
        const engine::Size button = face.button->getButtonSize();
        engine::Sprite* picture = engine::Sprite::create(face.picture);
        OVLabel* title = makeLabel(LocalizedString(face.title), SEMIBOLD_FONT, 28);
        OVLabel* price = makeLabel(LocalizedString(face.priceLine), REGULAR_FONT, 22);
        if (picture == nullptr || title == nullptr || price == nullptr) {
            return false;
        }
        const float pictureWidth = picture->getContentSize().width;
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // Positions on the button are measured from its centre, hence the subtracted halves. For a
        // picture 100 wide on a button 300 wide, the wheel sits at 50 - 150 = -100, flush with the
        // left edge; the scratch card's shift of 0.15 moves it to -115, so it sticks out by 15.
        // Title and price both start at the picture's right edge.
        picture->setPosition(0.5f * pictureWidth - 0.5f * button.width - face.pictureShift * pictureWidth, 0);
        face.button->addChild(picture);
        title->setPosition(picture->getPositionX() + 0.5f * pictureWidth, button.height * 5 / 7 - 0.5f * button.height);
        face.button->addChild(title);
        price->setPosition(title->getPositionX(), button.height * 2 / 7 - 0.5f * button.height);
        face.button->addChild(price);
        *face.pictureField = picture;
        *face.titleField = title;
        *face.priceField = price;
    }
    return true;
}

bool FooterBar::buildCorner(float margin) {
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    corner = engine::Sprite::create("main_navCorner.png");
    cornerTicketIcon = engine::Sprite::create("main_navTicket.png");
    cornerTicketCountLabel = makeLabel("0", BOLD_FONT, 40);
    if (corner == nullptr || cornerTicketIcon == nullptr || cornerTicketCountLabel == nullptr) {
        return false;
    }
    // Anchored by its lower right corner, so the badge sits in the window's bottom right corner
    // whatever the picture's size.
    corner->setAnchorPoint(engine::Vec2(1, 0));
    corner->setPosition(window.width, 0);
    corner->setFlippedX(true);
    corner->setFlippedY(true);
    addChild(corner);

    const engine::Size badge = corner->getContentSize();
    const engine::Size icon = cornerTicketIcon->getContentSize();
    cornerTicketIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cornerTicketIcon->setPosition(0.1f * badge.width + 0.5f * icon.width + 0.25f * margin,
                                  0.5f * badge.height - 0.1f * icon.height);
    corner->addChild(cornerTicketIcon);
    cornerTicketCountLabel->setPosition(cornerTicketIcon->getPositionX() + 0.5f * icon.width + margin,
                                        0.5f * badge.height);
    corner->addChild(cornerTicketCountLabel);
    return true;
}

bool FooterBar::setMode(int newMode) {
    // The range check comes before the cast, so mode never holds a value outside the enum. It
    // relies on FULL being the lowest and HIDDEN the highest value; a new mode has to keep that or
    // the check must change.
    if (newMode < FOOTER_BAR_MODE_FULL || newMode > FOOTER_BAR_MODE_HIDDEN) {
        return false;
    }
    mode = static_cast<eFooterBarMode>(newMode);
    updateVisibility();
    return true;
}

void FooterBar::updateVisibility() {
    const bool full = mode == FOOTER_BAR_MODE_FULL;
    captionPanel->setVisible(full);
    ticketPanel->setVisible(full);
    buttonsPanel->setVisible(full);
    // The hidden mode matches neither condition, so everything is switched off.
    corner->setVisible(mode == FOOTER_BAR_MODE_CORNER);
}

void FooterBar::updateTicketLabel() {
    const int tickets = GWUserData::sharedUserData()->tickets;
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    if (tickets >= ABBREVIATE_FROM) {
        GWHelperFunctions::makeNumberStringAbbr(tickets, text);
    } else {
        GWHelperFunctions::makeNumberString(tickets, text);
    }
    // Both labels are written whatever the mode, so a mode change shows the right count without
    // another update.
    ticketCountLabel->setString(text);
    cornerTicketCountLabel->setString(text);
}

// The count is read again from the player data rather than taken from the arguments, so init and
// the listener share one path.
void FooterBar::onUserDataTicketsUpdated(int /*oldTickets*/, int /*newTickets*/) { updateTicketLabel(); }

void FooterBar::onUserDataChipsUpdated(long long /*oldChips*/, long long /*newChips*/) { updateChipLabel(); }

void FooterBar::setMiniGameNames(std::string luckyWheel, std::string luckyScratch) {
    miniGameNames() = {std::move(luckyWheel), std::move(luckyScratch)};
}

void FooterBar::onLuckyWheelButtonPressed() {
    startMiniGame(miniGameNames().luckyWheel.c_str(),
                  "You need at least 1 lottery ticket to play the lucky wheel mini-game.");
}

void FooterBar::onLuckyScratchButtonPressed() {
    startMiniGame(miniGameNames().luckyScratch.c_str(),
                  "You need at least 1 lottery ticket to play the lucky scratch mini-game.");
}

void FooterBar::startMiniGame(const char* moduleName, const char* outOfTicketsText) {
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    // The order of the checks decides what the player sees. Without registered mini-games a press
    // does nothing, even with no tickets. After that the ticket check comes before the name
    // lookup, so a player with 0 tickets gets the message even for a name that no mini-game has.
    if (framework->numberOfMiniGames() == 0) {
        return;
    }
    if (GWUserData::sharedUserData()->tickets < 1) {
        HeaderBar::showOutOfTickets("Out of Tickets!", outOfTicketsText);
        return;
    }
    if (GWModuleMiniGame* miniGame = framework->getMiniGame(moduleName)) {
        GWSceneManager::sharedSceneManager()->runScene(miniGame->createScene());
    }
}
