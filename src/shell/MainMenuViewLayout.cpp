// Building the main menu's view and following the player's balance.
#include "shell/MainMenuView.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/ScrollView.h"
#include "framework/GWModuleFramework.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/LocalizedString.h"
#include "shell/FooterBar.h"
#include "shell/HeaderBar.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"
#include "widgets/KeyboardFocus.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr const char* REGULAR_FONT = "fonts/OpenSans-Regular.ttf";
constexpr const char* BOLD_FONT = "fonts/OpenSans-Bold.ttf";
// Both are fractions of the window height: at 800 the strip runs from 160 to 680, and the title is
// centred at 708.
constexpr float STRIP_BOTTOM = 0.2f;
constexpr float STRIP_HEIGHT = 0.65f;
// The title sits in the band between the strip's top and the header bar.
constexpr float TITLE_HEIGHT = 0.885f;

// How far left of its plate's centre a table picture sits.
float pictureOffset(float plateWidth) { return plateWidth / 2 + 0.015f * plateWidth; }

struct StakeLine {
    long long value;
    const char* caption;
};

// The stake lines on a plate from the top: the ante only when the game shows it on this screen.
std::vector<StakeLine> stakeLines(int index) {
    std::vector<StakeLine> lines;
    // The module is asked each time a card is built; without one the plate shows just the two
    // bets.
    const GWModuleGame* game = GWModuleFramework::sharedFramework()->getGameModule();
    if (game != nullptr && game->showAnteOnMainScreen())
        lines.push_back({MainMenuView::getTableAnte(index), ".TABLE_ANTE"});
    lines.push_back({MainMenuView::getTableMinimumBet(index), ".TABLE_MINBET"});
    lines.push_back({MainMenuView::getTableMaximumBet(index), ".TABLE_MAXBET"});
    return lines;
}

// Icon, amount and caption of one line in a holder whose origin is the line's left end, centred
// vertically; answers the line's width.
float buildStakeLine(engine::Node& holder, const StakeLine& line, int fontSize) {
    float x = 0;
    if (engine::Sprite* icon = engine::Sprite::create("main_tableInfoChip.png")) {
        // The icon is placed by its centre, so half its width puts its left edge on the holder's
        // origin. A 40 wide icon is centred at 20 and the text starts at 50, a gap of a quarter
        // icon.
        icon->setPosition(icon->getContentSize().width / 2, 0);
        holder.addChild(icon);
        x += icon->getContentSize().width * 1.25f;
    }
    char amount[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberStringAbbr(line.value, amount);
    char caption[128];
    std::snprintf(caption, sizeof caption, " %s", LocalizedString(line.caption));
    // Amount in bold, then caption in regular, each starting where the one before ended. A label
    // that cannot be created is skipped and adds no width.
    for (const auto& [text, font] : {std::pair<const char*, const char*>{amount, BOLD_FONT}, {caption, REGULAR_FONT}}) {
        OVLabel* label = OVLabel::createWithTTF(text, font, static_cast<float>(fontSize));
        if (label == nullptr) continue;
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(x, 0);
        holder.addChild(label);
        x += label->getContentSize().width;
    }
    return x;
}

// The lines from the top; line k counted from the bottom (1 to n) sits at plate height × (k/(n+1) − 0.5)
// from the plate's centre. They fill the plate between `left`, the picture's right edge, and its own;
// when the widest is too wide, all of them shrink alike so the card keeps one text size.
void addStakeLines(engine::Node& plate, const engine::Size& plateSize, int index, float left, int fontSize) {
    const std::vector<StakeLine> lines = stakeLines(index);
    const int count = static_cast<int>(lines.size());
    const float inset = 0.04f * plateSize.width;
    // The plate's right edge lies at half its width from the centre. For a plate 400 wide and left
    // = -106 the inset is 16 and the room is 200 + 106 - 32 = 274.
    const float room = plateSize.width / 2 - left - 2 * inset;
    std::vector<engine::Node*> holders;
    float widest = 0;
    for (int i = 0; i < count; ++i) {
        engine::Node* holder = engine::Node::create();
        widest = std::max(widest, buildStakeLine(*holder, lines[static_cast<size_t>(i)], fontSize));
        const float k = static_cast<float>(count - i);
        holder->setPosition(left + inset, plateSize.height * (k / static_cast<float>(count + 1) - 0.5f));
        plate.addChild(holder);
        holders.push_back(holder);
    }
    // This has to wait until every line is built, as the widest one sets the scale: 300 wide in a
    // room of 274 gives about 0.91. Each holder's origin is its line's left end, so the lines stay
    // aligned on the left.
    if (widest > room)
        for (engine::Node* holder : holders)
            holder->setScale(room / widest);
}

// A table's release action; it holds the view without keeping it alive.
engine::CallFunc* tableAction(MainMenuView* view, int index) {
    return engine::CallFunc::create([view, index] { view->onTableButtonPressed(view, index); });
}

}  // namespace

MainMenuView* MainMenuView::create() { return engine::createAutoreleased<MainMenuView>(); }

// In a destructor the call resolves to this class's own clearView. If the scene has already called
// it, the second run finds nothing to erase.
MainMenuView::~MainMenuView() { clearView(); }

bool MainMenuView::init() {
    if (!GWView::init()) return false;
    const engine::Size window = engine::Stage::getInstance().getWinSize();

    backgroundSprite = engine::Sprite::create("background.png");
    if (backgroundSprite != nullptr) {
        backgroundSprite->setPosition(window.width / 2, window.height / 2);
        addChild(backgroundSprite);
    }
    headerBar = HeaderBar::create();
    if (headerBar != nullptr) {
        headerBar->setPosition(0, window.height);
        headerBar->setBackButtonAction(BACK_BUTTON_QUIT);
        addChild(headerBar, 1);
    }
    footerBar = FooterBar::create();
    if (footerBar != nullptr) {
        footerBar->setPosition(0, 0);
        footerBar->setMode(FOOTER_BAR_MODE_FULL);
        addChild(footerBar, 1);
    }
    buildTitle(window.width, window.height);
    buildTableStrip(window.width, window.height);

    updateTableButtons();
    // The menu from the keyboard: the focus starts on the first table.
    if (KeyboardFocus* keys = KeyboardFocus::attach(this, false); keys && !plateButtons.empty())
        keys->setFirstTarget(plateButtons.front());

    GWUserData::sharedUserData()->chipsListeners.push_back(this);
    return true;
}

void MainMenuView::buildTitle(float windowWidth, float windowHeight) {
    const int size = GameFonts::scaledFontSize(40);
    char opening[128];
    std::snprintf(opening, sizeof opening, "- %s ", LocalizedString(".SELECT_A"));
    titleLabels[0] = OVLabel::createWithTTF(opening, REGULAR_FONT, size);
    titleLabels[1] = OVLabel::createWithTTF(LocalizedString(".TABLE"), BOLD_FONT, size);
    titleLabels[2] = OVLabel::createWithTTF(" -", REGULAR_FONT, size);
    // The three labels are centred as one line, so the widths are summed before any label is
    // placed. Widths of 120, 80 and 20 in a window of 1000 total 220, and the labels start at 390,
    // 510 and 590.
    float lineWidth = 0;
    for (OVLabel* label : titleLabels)
        if (label != nullptr) lineWidth += label->getContentSize().width;
    float x = (windowWidth - lineWidth) / 2;
    for (OVLabel* label : titleLabels) {
        if (label == nullptr) continue;
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(x, TITLE_HEIGHT * windowHeight);
        x += label->getContentSize().width;
        addChild(label);
    }
}

void MainMenuView::buildTableStrip(float windowWidth, float windowHeight) {
    const float stripHeight = STRIP_HEIGHT * windowHeight;
    // Taken from the shorter window side: 21 for a window 800 high and wider than that.
    const float margin = 0.02625f * std::min(windowWidth, windowHeight);
    tableScrollView = engine::ScrollView::create();
    tableScrollView->setContentSize(engine::Size(windowWidth, stripHeight));
    tableScrollView->setPosition(0, STRIP_BOTTOM * windowHeight);
    tableScrollView->setDirection(engine::ScrollDirection::Horizontal);
    tableScrollView->setBounceEnabled(false);
    tableScrollView->setInertiaScrollEnabled(true);
    tableScrollView->addTouchEventListener(
        [this](engine::Ref* sender, engine::TouchEventType type) { tableTouchEvent(sender, type); });
    addChild(tableScrollView);

    tableLayout = engine::LayoutBox::create(engine::Size(windowWidth, stripHeight));
    tableScrollView->addChild(tableLayout);
    // Fully transparent, and order -1 puts it behind the cards. Its width here is provisional and
    // grows with the content below.
    tableBackdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 0), windowWidth, stripHeight);
    tableLayout->addChild(tableBackdrop, -1);

    const int fontSize = GameFonts::scaledFontSize(28);
    // Cards are created first and placed afterwards, because the spacing comes from the measured
    // size of the first plate and picture.
    for (int i = 0; i < numberOfTables; ++i)
        buildTableCard(i, fontSize);

    // Cards alternate between two rows and step half a card to the right, so the rows interlock.
    const engine::Size plate = plateButtons.front()->getButtonSize();
    const float pictureHalfWidth = pictureButtons.front()->getButtonSize().width / 2;
    // Room for one plate, half a picture and a margin. With a plate of 400 by 200, a picture 200
    // wide and a margin of 20 this is 520, and neighbouring cards step by 260.
    const float cardWidth = pictureHalfWidth + plate.width + margin;
    const float rowOffset = plate.height / 2 + margin;
    // Puts the first picture's left edge one margin into the strip: with the same sizes 20 + 206 +
    // 100 = 326, and the picture starts at 326 - 306 = 20.
    const float firstX = margin + pictureOffset(plate.width) + pictureHalfWidth;
    // Starting from the window width keeps the content at least as wide as the view when the cards
    // need less.
    float contentWidth = windowWidth;
    for (int i = 0; i < numberOfTables; ++i) {
        const float x = firstX + i * cardWidth / 2;
        // Even tables go in the upper row and odd ones in the lower. The offset of half a plate
        // plus a margin leaves two margins between the rows.
        const float y = stripHeight / 2 + (i % 2 == 0 ? rowOffset : -rowOffset);
        plateButtons[static_cast<size_t>(i)]->setPosition(x, y);
        // Ends as the last card's right edge plus a margin: with the sizes above, 326 + 7 * 260 +
        // 200 + 20 = 2366.
        contentWidth = std::max(contentWidth, x + plate.width / 2 + margin);
    }
    // Layout, backdrop and scroll range must get the same width, or the last cards could not be
    // scrolled fully into view.
    tableLayout->setContentSize(engine::Size(contentWidth, stripHeight));
    tableBackdrop->setContentSize(engine::Size(contentWidth, stripHeight));
    tableScrollView->setInnerContainerSize(engine::Size(contentWidth, stripHeight));
}

// Must be called in index order from 0: the three lists are filled with push_back, and their
// positions have to match the index bound into the press actions.
void MainMenuView::buildTableCard(int index, int fontSize) {
    GWButton* plate = GWButton::create(tableAction(this, index), "main_tableInfo.png", "");
    plate->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Lets a drag that starts on a plate reach the scroll view, whose listener then switches the
    // buttons off.
    plate->setSwallowsTouches(false);
    // Buttons are disabled during every swipe, so dimming would make the cards flicker while they
    // scroll. Locked plates keep their normal look too.
    plate->setDimWhenDisabled(false);
    tableLayout->addChild(plate);
    plateButtons.push_back(plate);
    const engine::Size plateSize = plate->getButtonSize();

    // Pictures sit in the scrolling strip too, so they let drags through to it.
    GWButton* picture = GWButton::create(tableAction(this, index), tableImageFileNames[index], "");
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setSwallowsTouches(false);
    picture->setDimWhenDisabled(false);
    picture->setPosition(-pictureOffset(plateSize.width), 0);
    plate->addChild(picture);
    pictureButtons.push_back(picture);

    engine::Sprite* lock = engine::Sprite::create("main_tableLocked.png");
    // An empty sprite stands in for a missing picture, because updateTableButtons uses
    // lockSprites[i] without a null check and needs one entry per table.
    if (lock == nullptr) lock = engine::Sprite::create();
    lock->setPosition(picture->getPosition());
    lock->setVisible(false);
    plate->addChild(lock, 1);
    lockSprites.push_back(lock);

    // The picture's centre plus half its width is its right edge, measured from the plate's centre
    // like the stake lines.
    addStakeLines(*plate, plateSize, index, picture->getPosition().x + picture->getButtonSize().width / 2, fontSize);
}

void MainMenuView::clearView() {
    auto& listeners = GWUserData::sharedUserData()->chipsListeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
}

// The arguments are ignored and both balances are read again from GWUserData, so the new values
// must be stored there before listeners are told.
void MainMenuView::onUserDataChipsUpdated(long long /*oldChips*/, long long /*newChips*/) { updateTableButtons(); }
