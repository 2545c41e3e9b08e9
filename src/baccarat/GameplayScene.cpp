/*
 * Runs one table screen from choosing a zone and stake to paying the result. After init has built
 * the nodes, startNewGame opens the table, and each zone press or stake change goes through
 * updateAll, which redraws from selectedZone, winner, roundInProgress and the stake held by the
 * betting bar. Deal fixes the whole outcome in the hand object at once; dealCards then plays it
 * back as timed steps that end in showResults. settleHand is reached from showResults or, when the
 * player leaves early, from clearScene, and acts only while the hand is still in its dealing
 * state.
 */
#include "baccarat/GameplayScene.h"

#include "audio/AudioManager.h"
#include "baccarat/BaccaratRules.h"
#include "baccarat/ScoreboardPopup.h"
#include "cards/Card.h"
#include "cards/CardGroup.h"
#include "cards/ModuleCards.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Random.h"
#include "engine/host/Stage.h"
#include "engine/input/EventListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "framework/GWModuleFramework.h"
#include "framework/GWSceneManager.h"
#include "framework/GameFonts.h"
#include "minigames/WinPopupMessage.h"
#include "platform/GWNumberFormat.h"
#include "platform/GWScreenSize.h"
#include "platform/LocalizedString.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopup.h"
#include "shell/MainMenuScene.h"
#include "shell/MainMenuView.h"
#include "shell/ShareHelper.h"
#include "widgets/GWButton.h"
#include "widgets/GWDramaticSprite.h"
#include "widgets/KeyboardFocus.h"
#include "widgets/OVButtonBar.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <cstdlib>

namespace Baccarat {

namespace {

using engine::Vec2;

constexpr const char* BOLD_FONT = "fonts/OpenSans-Bold.ttf";
// The picture tables and the zone arrays share one index: 0 is Player on the left, 1 Tie in the
// middle, 2 Banker on the right. A change of order here has to be made in every one of them.
constexpr const char* HIGHLIGHT_PICTURES[GameplayScene::NUMBER_OF_ZONES] = {
    "mainGame_betZoneLeftSelected.png", "mainGame_betZoneMiddleSelected.png", "mainGame_betZoneRightSelected.png"};
constexpr const char* TABLE_NOTE_PICTURES[GameplayScene::NUMBER_OF_ZONES] = {
    "mainGame_tableNotePlayer.png", "mainGame_tableNoteTie.png", "mainGame_tableNoteBanker.png"};
constexpr const char* WIN_NOTE_PICTURES[GameplayScene::NUMBER_OF_ZONES] = {
    "mainGame_tableNotePlayerWin.png", "mainGame_tableNoteTieWin.png", "mainGame_tableNoteBankerWin.png"};
const engine::Color4B WON_TOTAL_COLOUR(107, 4, 42, 255);

// Clear space between a zone highlight and the header's tab, as a share of the window's height.
constexpr float HIGHLIGHT_GAP = 0.01f;
// The desktop host passes printable keys as their character codes.
constexpr char ZONE_KEYS[GameplayScene::NUMBER_OF_ZONES] = {'1', '2', '3'};
// Each position is the index handed to the bar's getBetButton. The letters are lower case because
// onKeyReleased folds capitals before it compares.
constexpr char CHIP_KEYS[DMCBettingBar::NUMBER_OF_BET_BUTTONS] = {'q', 'w', 'e', 'r'};
constexpr char SCOREBOARD_KEY = 'h';

GWModuleGame* gameModule() { return GWModuleFramework::sharedFramework()->getGameModule(); }

// Passes a failed load on as null without touching the anchor, so the build methods can test the
// result and make init fail. Despite the name, a caller can choose another anchor, as the value
// backdrops do to stand on their foot.
engine::Sprite* centredSprite(const char* picture, Vec2 anchor = Vec2(0.5f, 0.5f)) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite != nullptr) sprite->setAnchorPoint(anchor);
    return sprite;
}

OVLabel* textLabel(const std::string& text, const std::string& font, float size) {
    return OVLabel::createWithTTF(text, font, size, engine::Size(), engine::TextHAlign::Center,
                                  engine::TextVAlign::Top);
}

// Value letters by value code, suit letters by suit 1 to 4, as the script answers write them.
char valueLetter(int value) { return "23456789TJQKA*"[std::clamp(value, 0, 13)]; }
// The leading blank fills index 0, so suit 1 gives C and suit 4 gives S. The clamp keeps other
// numbers inside the string: 7 also gives S.
char suitLetter(int suit) { return " CDHS"[std::clamp(suit, 0, 4)]; }

}  // namespace

GameplayScene* GameplayScene::create() { return engine::createAutoreleased<GameplayScene>(); }

// The null test covers a scene whose init returned false before buildBars had made the bar.
GameplayScene::~GameplayScene() {
    // The bar may outlive the scene (an action or a test may hold it); it must not call back into it.
    if (bettingBar) bettingBar->removeListener(this);
}

int GameplayScene::getCardValue(const Card* card) { return card != nullptr ? cardPointValue(card->getValue()) : 0; }

// Totals whatever cards lie in the group now, so during the deal it gives the running total and
// not the final one. The group itself must not be null.
int GameplayScene::getHandValue(const CardGroup* group) {
    std::vector<int> values;
    for (const Card* card : group->getCards())
        values.push_back(card->getValue());
    return handValue(values);
}

// The order of the build steps matters: columns and rows come first because the later steps place
// by them, the header before the zones, the shoe before the hand decorations, and the bars before
// startNewGame, which uses them. A false return leaves the scene partly built.
bool GameplayScene::init() {
    if (!GWScene::init()) return false;
    // srand48 seeds the process-wide generator behind drand48 and its relatives, so their sequence
    // restarts whenever a table scene is initialised.
    srand48(static_cast<long>(engine::clockSeed()));
    sceneName = SCENE_NAME;
    selectedZone = BET_ZONE_NONE;
    winner = BET_ZONE_NONE;
    roundInProgress = false;

    // Without the cards module no speeds are set here, and dealCards uses its own fallback pause.
    if (auto* cards =
            static_cast<ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME)))
        cards->setDealSpeedValues(0.175f, 0.15f);

    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // In a window 1200 wide the spacing is 375, which puts the columns at 225, 600 and 975.
    columnSpacing = 0.3125f * win.width;
    columnX = {win.width / 2 - columnSpacing, win.width / 2, win.width / 2 + columnSpacing};
    handRowY = 0.555f * win.height;
    holderRowY = 0.1975f * win.height;
    const float bigFont = static_cast<float>(GameFonts::scaledFontSize(52));
    const float smallFont = static_cast<float>(GameFonts::scaledFontSize(30));

    background = centredSprite("background.png");
    if (background == nullptr) return false;
    background->setPosition(win.width / 2, win.height / 2);
    addChild(background);

    // Created and placed ahead of buildZones, which fits the highlights under its lowest point. It
    // joins the scene later, in buildBars.
    headerBar = HeaderBar::create();
    if (headerBar == nullptr) return false;
    headerBar->setPosition(0, win.height);
    headerBar->enableBackButton();

    if (!buildZones()) return false;

    // Has to come before buildHandDecorations, which measures the shoe's top card to find where
    // the totals go.
    if (!tableShoe.build(this, Vec2(win.width / 2, win.height / 2), cardScale)) return false;

    if (!buildHandDecorations(bigFont) || !buildNotesAndHolders(smallFont)) return false;
    addChild(playerHand);
    addChild(bankerHand);

    betHolder = centredSprite("mainGame_betHolder.png");
    betLabel = textLabel("0", BOLD_FONT, smallFont);
    if (betHolder == nullptr || betLabel == nullptr) return false;
    betHolder->setVisible(false);
    betLabel->setTextColor(engine::Color4B::WHITE);
    // The chip's face is light: a dark rim keeps the white amount readable.
    betLabel->enableOutline(engine::Color4B(60, 20, 20, 255), GWHelperFunctions::dynamicSize(2));
    betLabel->setPosition(betHolder->getContentSize().width * 0.5f, betHolder->getContentSize().height * 0.525f);
    // As a child of the chip, the amount moves along when updateBetValueLabel puts the chip on
    // another column.
    betHolder->addChild(betLabel);
    addChild(betHolder);
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        xTags[i] = centredSprite("mainGame_xTag.png");
        if (xTags[i] == nullptr) return false;
        xTags[i]->setPosition(columnX[i], holderRowY);
        xTags[i]->setVisible(false);
        addChild(xTags[i]);
    }

    winnerTag = GWDramaticSprite::create("mainGame_winnerTag.png", -1, 1);
    if (winnerTag == nullptr) return false;
    winnerTag->setAnchorPoint(Vec2(0.5f, 0.5f));
    winnerTag->setVisible(false);
    addChild(winnerTag);

    // startNewGame comes last because it touches the notes, holders, tags, both bars and the
    // hands, and tests none of them for null.
    if (!buildBars() || !buildScoreboardButton()) return false;
    startNewGame();
    return true;
}

bool GameplayScene::buildScoreboardButton() {
    scoreboardButton =
        GWButton::create(engine::CallFunc::create([this] { openScoreboard(); }), "mainGame_scoreboardTab.png", "");
    OVLabel* label = textLabel(LocalizedString(".Scoreboard"), BOLD_FONT, static_cast<float>(GameFonts::scaledFontSize(30)));
    if (scoreboardButton == nullptr || label == nullptr || headerBar->getMoreButton == nullptr) return false;
    // The header's get-more tab mirrored: at the right edge, level with it.
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const engine::Size button = scoreboardButton->getButtonSize();
    // The tab's position is relative to the header, so it is converted before its height is used
    // for a child of the scene.
    const Vec2 getMore = headerBar->convertToWorldSpace(headerBar->getMoreButton->getPosition());
    scoreboardButton->setPosition(win.width - button.width * 0.5f, getMore.y);
    // Anchored at its right edge, the text grows to the left from a fixed margin, and the maximum
    // width keeps it to 62% of the button. In a 1200 by 800 window the margin from the button's
    // right edge is 0.02625 * 800 = 21.
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setTextColor(engine::Color4B::WHITE);
    label->setMaxWidth(button.width * 0.62f);
    label->setPosition(button.width * 0.5f - 0.02625f * std::min(win.width, win.height), 0);
    scoreboardButton->addChild(label);
    addChild(scoreboardButton);
    return true;
}

// Reads the results, status and odds from the shoe at the moment of the call. The stake comes out
// as at least 1: the current bet if positive, otherwise the table minimum raised to 1 if lower, or
// plain 1 without a game module.
ScoreboardFigures GameplayScene::scoreboardFigures() {
    ScoreboardFigures figures;
    figures.roads = ScoreboardRoads(tableShoe.results());
    figures.shoe = tableShoe.status();
    figures.casinoShoe = tableShoe.choice() == eShoeChoice::EIGHT_DECK_SHOE;
    figures.odds = tableShoe.nextHandOdds();
    const GWModuleGame* game = gameModule();
    // With nothing on the bar yet, the returns are those of the table's smallest stake.
    figures.stake = getStake() > 0 ? getStake() : game != nullptr ? std::max<std::int64_t>(1, game->getMinBuyIn()) : 1;
    return figures;
}

// The popup count turns away a second press, by button or by key, while a header popup is already
// open.
void GameplayScene::openScoreboard() {
    // The roads show finished hands only: a hand being dealt is not on them yet.
    if (hand.state() == eTableState::DEALING || headerBar == nullptr || HeaderPopup::getCount() > 0) return;
    headerBar->openPopup(ScoreboardPopup::create(scoreboardFigures()));
}

bool GameplayScene::buildZones() {
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // All the pictures are loaded before any is placed, because the stretch below needs the widths
    // of both the side and the middle art.
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        zoneHighlights[i] = centredSprite(HIGHLIGHT_PICTURES[i]);
        // The index is captured by value, so each button keeps its own zone after the loop has
        // ended.
        zoneButtons[i] =
            GWButton::create(engine::CallFunc::create([this, i] { betZoneButtonPressed(i); }), "blank.png", "");
        if (zoneHighlights[i] == nullptr || zoneButtons[i] == nullptr) return false;
    }
    // The highlight art is drawn for a 3:2 window. Stretched across by the window's own width, each
    // stays centred on its column and neighbours just meet, at any aspect ratio.
    const float artSpacing =
        (zoneHighlights[1]->getContentSize().width + zoneHighlights[0]->getContentSize().width) / 2;
    // With side art 360 wide and middle art 390, artSpacing is 375. A window 1500 wide has a
    // column spacing of 468.75, so stretch is 1.25. Art without width would divide by zero and
    // keeps a stretch of 1 instead.
    const float stretch = artSpacing > 0 ? columnSpacing / artSpacing : 1.0f;
    const float middle = zoneHighlights[1]->getContentSize().width * stretch;
    // Each highlight rests where the art puts it and tops out a gap below the header's Get More tab.
    const float artHeight = zoneHighlights[0]->getContentSize().height;
    const float bottom = (win.height - artHeight) / 2;
    const float top = std::min(bottom + artHeight, headerBar->getLowestPoint() - HIGHLIGHT_GAP * win.height);
    // With art 900 high in a window of 1000, bottom is 50 and the unsqueezed top 950. If the
    // header reaches down to 890, the gap of 10 lowers top to 880 and squeeze becomes 830 / 900,
    // about 0.92. If no room is left above bottom, the art keeps its full height.
    const float squeeze = artHeight > 0 && top > bottom ? (top - bottom) / artHeight : 1.0f;
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        engine::Sprite* highlight = zoneHighlights[i];
        const float width = highlight->getContentSize().width * stretch;
        // Half the middle width plus half a side width: with the widths above, 243.75 + 225 =
        // 468.75, exactly the column spacing. That is why the edges meet while the centres stay on
        // the columns.
        const float offset = i == 1 ? 0 : (middle / 2 + width / 2) * (i == 0 ? -1 : 1);
        highlight->setScaleX(stretch);
        highlight->setScaleY(squeeze);
        // The sprite is placed by its centre, so half the squeezed height is added to bottom. The
        // foot stays put and only the top comes down.
        highlight->setPosition(win.width / 2 + offset, bottom + artHeight * squeeze / 2);
        highlight->setVisible(false);
        addChild(highlight);

        GWButton* button = zoneButtons[i];
        const engine::Size picture = button->getButtonSize();
        // Takes the art's own height and ignores squeeze, so the header's depth does not change
        // the touch area. Art 900 high gives 681.75.
        const engine::Size cover(width, highlight->getContentSize().height * 0.7575f);
        // Scales the blank picture up to the wanted cover; the tests avoid a division by zero when
        // the picture has no size.
        button->setScaleX(picture.width > 0 ? cover.width / picture.width : 1);
        button->setScaleY(picture.height > 0 ? cover.height / picture.height : 1);
        // The touch area rests on the betting bar.
        button->setPosition(highlight->getPositionX(), 0.5f * cover.height + 0.1f * win.height);
        button->setEnabled(true);
        button->setVisible(true);
        addChild(button);
    }
    // Runs before the scoreboard button exists, which is why updateBetZoneButtons tests its nodes
    // for null. It also replaces the visibility and enabling set in the loop with what
    // roundInProgress calls for.
    updateBetZoneButtons();

    const float thickness = 0.0035f * std::min(win.width, win.height);
    for (int k = 0; k < 2; ++k) {
        dividers[k] = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 128), thickness, 0.9f * win.height);
        if (dividers[k] == nullptr) return false;
        dividers[k]->setAnchorPoint(Vec2(0.5f, 0));
        // With this off, the anchor counts: the position set next is the middle of the line's
        // foot. The lines stand on the middle highlight's two edges and run from a tenth of the
        // window's height to its top.
        dividers[k]->setIgnoreAnchorForPosition(false);
        dividers[k]->setPosition(win.width / 2 + (k == 0 ? -middle / 2 : middle / 2), 0.1f * win.height);
        addChild(dividers[k]);
    }
    return true;
}

bool GameplayScene::buildHandDecorations(float bigFont) {
    const char* markerPictures[2] = {"mainGame_markerP.png", "mainGame_markerB.png"};
    const Card* shoeCard = tableShoe.group()->getTopCard();
    // An empty shoe gives a height of 0, which puts the totals on the hand row itself instead of
    // half a card above it.
    const float shoeCardHeight = shoeCard != nullptr ? shoeCard->getScaledCardDimensions().height : 0;
    const float spacing = 0.09f * std::min(engine::Stage::getInstance().getWinSize().width,
                                           engine::Stage::getInstance().getWinSize().height);
    for (int k = 0; k < 2; ++k) {
        const float x = columnX[k == 0 ? BET_ZONE_PLAYER : BET_ZONE_BANKER];
        markers[k] = centredSprite(markerPictures[k]);
        if (markers[k] == nullptr) return false;
        markers[k]->setPosition(x - markers[k]->getContentSize().width * 0.15f, handRowY);
        addChild(markers[k]);
        valueBackdrops[k] = centredSprite("mainGame_handValueBackdrop.png", Vec2(0.5f, 0));
        valueWinBackdrops[k] = centredSprite("mainGame_handValueWinBackdrop.png", Vec2(0.5f, 0));
        valueLabels[k] = textLabel("0", GameFonts::defaultFont(), bigFont);
        if (valueBackdrops[k] == nullptr || valueWinBackdrops[k] == nullptr || valueLabels[k] == nullptr) return false;
        for (engine::Node* node :
             {static_cast<engine::Node*>(valueBackdrops[k]), static_cast<engine::Node*>(valueWinBackdrops[k]),
              static_cast<engine::Node*>(valueLabels[k])}) {
            // The totals stay hidden until updateHandValueLabels finds more than one card in the
            // hand.
            node->setVisible(false);
            addChild(node);
        }
        valueLabels[k]->setAnchorPoint(Vec2(0.5f, 0.5f));

        // The groups are created here for both sides, but init adds them to the scene once the
        // notes and holders are in place.
        CardGroup* group = CardGroup::create();
        if (group == nullptr) return false;
        group->setPosition(x, handRowY);
        group->setCardScale(cardScale);
        group->setCardSpacing(Vec2(spacing, 0));
        group->setSpreadFromMiddle(true);
        group->enableCardShadows();
        (k == 0 ? playerHand : bankerHand) = group;

        const Vec2 backdrop(x, handRowY + shoeCardHeight / 2);
        valueBackdrops[k]->setPosition(backdrop);
        valueWinBackdrops[k]->setPosition(backdrop);
        valueLabels[k]->setPosition(backdrop.x, backdrop.y + valueBackdrops[k]->getContentSize().height * 0.45f);
    }
    return true;
}

// Both notes of a zone share one place, and so do its holders and the label. Later changes of
// state therefore switch visibility and move nothing.
bool GameplayScene::buildNotesAndHolders(float smallFont) {
    const float noteRowY = 0.325f * engine::Stage::getInstance().getWinSize().height;
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        const Vec2 anchor = i == BET_ZONE_TIE ? Vec2(0.5f, 0) : Vec2(0.5f, 0.5f);
        tableNotes[i] = centredSprite(TABLE_NOTE_PICTURES[i], anchor);
        winNotes[i] = centredSprite(WIN_NOTE_PICTURES[i], anchor);
        holdersEnabled[i] = centredSprite("mainGame_betHolderEnabled.png");
        holdersDisabled[i] = centredSprite("mainGame_betHolderDisabled.png");
        placeBetLabels[i] = textLabel(LocalizedString(".PLACE_BET"), BOLD_FONT, smallFont);
        if (tableNotes[i] == nullptr || winNotes[i] == nullptr || holdersEnabled[i] == nullptr ||
            holdersDisabled[i] == nullptr || placeBetLabels[i] == nullptr)
            return false;
        // The Tie note stands on its foot, half a Player note below the row.
        const float tieDrop = i == BET_ZONE_TIE ? tableNotes[BET_ZONE_PLAYER]->getContentSize().height / 2 : 0;
        const Vec2 notePlace(columnX[i], noteRowY - tieDrop);
        tableNotes[i]->setPosition(notePlace);
        winNotes[i]->setPosition(notePlace);
        winNotes[i]->setVisible(false);
        holdersEnabled[i]->setPosition(columnX[i], holderRowY);
        holdersDisabled[i]->setPosition(columnX[i], holderRowY);
        holdersDisabled[i]->setVisible(false);
        placeBetLabels[i]->setTextColor(engine::Color4B::WHITE);
        placeBetLabels[i]->setPosition(columnX[i], holderRowY);
        for (engine::Node* node :
             {static_cast<engine::Node*>(tableNotes[i]), static_cast<engine::Node*>(winNotes[i]),
              static_cast<engine::Node*>(holdersEnabled[i]), static_cast<engine::Node*>(holdersDisabled[i]),
              static_cast<engine::Node*>(placeBetLabels[i])})
            addChild(node);
    }
    return true;
}

bool GameplayScene::buildBars() {
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    bettingBar = DMCBettingBar::create();
    buttonBar = OVButtonBar::create();
    winPopup = WinPopupMessage::create();
    if (!bettingBar || buttonBar == nullptr || winPopup == nullptr) return false;
    bettingBar->setAnchorPoint(Vec2(0.5f, 0));
    bettingBar->setPosition(win.width / 2, 0);
    bettingBar->setPlayButtonText(LocalizedString(".DEAL"));
    // Paired with the removeListener calls in clearScene and the destructor. From here on a stake
    // change calls updateAll, so the nodes it uses must already exist.
    bettingBar->addListener(this);

    const auto element = [this](const char* key, bool optional, std::function<void()> action) {
        return buttonBar->addElement(LocalizedString(key), engine::CallFunc::create(std::move(action)), optional,
                                     OVButtonBarElement::DEFAULT_TEXT_COLOUR, OVButtonBarElement::DEFAULT_FONT_STYLE,
                                     OVButtonBarElement::DEFAULT_FONT_SIZE);
    };
    // Back and Play Again are kept in fields because playButtonPressed shows Back by itself during
    // the deal and onKeyReleased taps Play Again.
    backElement = element(".BACK", true, [this] { backButtonPressed(); });
    element(".SHARE", false, [this] { shareButtonPressed(); });
    playAgainElement = element(".PLAYAGAIN", false, [this] { playAgainButtonPressed(); });
    if (backElement == nullptr || playAgainElement == nullptr) return false;
    buttonBar->setAnchorPoint(Vec2(0.5f, 0));
    buttonBar->setPosition(win.width / 2, 0);
    buttonBar->setVisible(false);

    addChild(headerBar);
    addChild(bettingBar.get());
    addChild(buttonBar);
    winPopup->setAnchorPoint(Vec2(0.5f, 0.5f));
    winPopup->setPosition(win.width / 2, win.height / 2);
    addChild(winPopup, 10);
    return true;
}

// The order matters: settling comes before the save so that the save includes it, and stopping the
// actions cancels the deal steps still waiting. Passing false keeps the win display and the
// new-table popup away from a screen that is being left. The isCleared test makes a second call
// harmless.
void GameplayScene::clearScene() {
    if (isCleared()) return;
    // The outcome was fixed at Deal: a hand left before its result is paid now, before the save.
    settleHand(false);
    stopAllActions();
    if (bettingBar) bettingBar->removeListener(this);
    saveUserData();
    GWScene::clearScene();
}

std::int64_t GameplayScene::getStake() const { return bettingBar ? bettingBar->getBetValue() : 0; }

// The value passed in is not needed: updateBetValueLabel reads the stake from the bar, which has
// stored it before it tells its listeners.
void GameplayScene::betValueChanged(std::int64_t) { updateAll(); }

void GameplayScene::playButtonPressed() {
    // One hand at a time: a second press while dealing takes no second stake.
    if (hand.isInProgress()) return;
    // A refusal by deal leaves the table as it was, still open for another zone or stake. The shoe
    // order goes in so that the round is worked out from the same cards that the animation will
    // later take off the shoe.
    if (!hand.deal(*GWUserData::sharedUserData(), static_cast<eBetZone>(selectedZone), bettingBar->getBetValue(),
                   shoeOrderTopFirst()))
        return;
    tableShoe.handDealt(hand.round());
    // The outcome is fixed now: the save holds the stake taken and the credit paid, so ending the
    // program while the cards are dealt neither undoes the hand nor loses it.
    saveUserData();
    dealCards();
    bettingBar->setVisible(false);
    // Hides every element first and then brings Back in again, so leaving is the one choice on
    // this bar while cards are dealt. In the opposite order Back would be hidden too. showResults
    // restores the others.
    buttonBar->setElementsVisible(false);
    backElement->setVisible(true);
    buttonBar->setVisible(true);
}

// Does no settling of its own; a hand still being dealt is paid in clearScene.
void GameplayScene::backButtonPressed() { GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create()); }

// startNewGame leaves this selection alone, so the zone chosen for one hand is still chosen for
// the next.
void GameplayScene::betZoneButtonPressed(int zone) {
    if (zone < BET_ZONE_PLAYER || zone > BET_ZONE_BANKER) return;
    selectedZone = zone;
    updateAll();
}

void GameplayScene::shareButtonPressed() { ShareHelper::share(); }

void GameplayScene::playAgainButtonPressed() {
    const GWModuleGame* game = gameModule();
    // With a minimum of 100, a player holding 99 chips gets the message and stays on the result,
    // while one holding 100 goes on. Without a game module the check is skipped.
    if (game != nullptr && GWUserData::sharedUserData()->chips < game->getMinBuyIn()) {
        bettingBar->notifyCannotAffordBet("You do not have enough chips to continue betting at this table.");
        return;
    }
    startNewGame();
}

// roundInProgress stays true through the result until clearResults, so the betting bar does not
// return between the last card and Play Again. With no zone chosen the bar shows without its
// buttons.
void GameplayScene::updateAll() {
    bettingBar->setVisible(!roundInProgress);
    bettingBar->setElementsVisible(!roundInProgress && selectedZone != BET_ZONE_NONE);
    updateBetZoneButtons();
    updateBetValueLabel();
    updateHandValueLabels();
}

// The scoreboard follows the hand's state and the zones follow roundInProgress, because the two
// differ once a result is shown: the scoreboard is back while the zones stay closed.
void GameplayScene::updateBetZoneButtons() {
    // The scoreboard shows finished hands: away only while the cards are being dealt.
    if (scoreboardButton != nullptr) scoreboardButton->setVisible(hand.state() != eTableState::DEALING);
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        if (zoneHighlights[i] != nullptr) zoneHighlights[i]->setVisible(i == selectedZone);
        if (zoneButtons[i] != nullptr) {
            zoneButtons[i]->setVisible(!roundInProgress);
            zoneButtons[i]->setEnabled(!roundInProgress);
        }
    }
}

void GameplayScene::updateBetValueLabel() {
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        // A column shows one of three things. With Player chosen, Tie and Banker show the open
        // holder and its label before the deal and the disabled holder after it, while the Player
        // column shows neither and carries the chip.
        const bool open = !roundInProgress && i != selectedZone;
        holdersEnabled[i]->setVisible(open);
        placeBetLabels[i]->setVisible(open);
        holdersDisabled[i]->setVisible(roundInProgress && i != selectedZone);
    }
    betHolder->setVisible(selectedZone != BET_ZONE_NONE);
    // Leaves before selectedZone is used as an index into columnX.
    if (selectedZone == BET_ZONE_NONE) return;
    char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberStringAbbr(getStake(), text);
    betLabel->setString(text);
    betHolder->setPosition(columnX[selectedZone], holderRowY);
}

void GameplayScene::updateHandValueLabels() {
    for (int k = 0; k < 2; ++k) {
        const CardGroup* group = k == 0 ? playerHand : bankerHand;
        // Side 0 is zone 0, Player, and side 1 is zone 2, Banker. A tie is zone 1 and matches
        // neither, so both totals keep the plain look.
        const bool won = winner == 2 * k;
        const bool shown = group->getCardCount() > 1;
        const int total = getHandValue(group);
        handValues[k] = static_cast<signed char>(total);
        valueLabels[k]->setString(std::to_string(total));
        valueLabels[k]->setVisible(shown);
        if (won && shown) {
            valueLabels[k]->setTextColor(WON_TOTAL_COLOUR);
            valueLabels[k]->enableOutline(engine::Color4B::WHITE, GWHelperFunctions::dynamicSize(1));
        } else {
            valueLabels[k]->setTextColor(engine::Color4B::WHITE);
            // The same label serves hand after hand, so a transparent outline has to replace the
            // white one that an earlier win may have left.
            valueLabels[k]->enableOutline(engine::Color4B(0, 0, 0, 0), -1);
        }
        valueBackdrops[k]->setVisible(shown && !won);
        valueWinBackdrops[k]->setVisible(shown && won);
    }
}

void GameplayScene::dealCardToPlayer() { dealTopCardTo(playerHand, "Card Place"); }

void GameplayScene::dealCardToBanker() { dealTopCardTo(bankerHand, "Card Slide"); }

// The parameter hides the member of the same name. The card leaves from the top, in the order
// shoeOrderTopFirst reported at Deal; taking it from elsewhere would show cards that disagree with
// the round already decided. An empty shoe deals nothing and plays no sound.
void GameplayScene::dealTopCardTo(CardGroup* hand, const char* soundGroup) {
    Card* card = tableShoe.group()->getTopCard();
    if (card == nullptr) return;
    tableShoe.group()->sendCardToGroup(card, hand, true);
    card->showFace(true, true);
    if (AudioManager* audio = AudioManager::getInstance()) audio->playRandomSound(soundGroup);
}

void GameplayScene::dealCards() {
    // Set before updateAll, which reads it to close the zones and hide the betting bar.
    roundInProgress = true;
    updateAll();
    const auto* cards =
        static_cast<const ModuleCards*>(GWModuleFramework::sharedFramework()->getModule(ModuleCards::MODULE_NAME));
    const float pause = cards != nullptr ? cards->getDealSpeedValue() : 0.475f;
    // All steps are scheduled at once, each with its own delay counted from now and not from the
    // step before. They run on the scene, so the stopAllActions in clearScene cancels whatever is
    // left.
    for (const TimedDealStep& step : dealTimeline(hand.round(), pause)) {
        // Copied out for the callback, which runs long after the loop variable is gone.
        const eDealStep what = step.step;
        runAction(engine::Sequence::create(
            {engine::DelayTime::create(step.time), engine::CallFunc::create([this, what] { runDealStep(what); })}));
    }
}

void GameplayScene::runDealStep(eDealStep step) {
    switch (step) {
        case eDealStep::DEAL_PLAYER:
            dealCardToPlayer();
            break;
        case eDealStep::DEAL_BANKER:
            dealCardToBanker();
            break;
        case eDealStep::SHOW_TOTALS:
            updateHandValueLabels();
            break;
        case eDealStep::SHOW_RESULTS:
            updateHandValueLabels();
            showResults();
            break;
    }
}

void GameplayScene::showResults() {
    // Lets the result run once per hand: a call outside the dealing state changes nothing and pays
    // nothing.
    if (hand.state() != eTableState::DEALING) return;
    // Has to be set before the totals are refreshed, since that picks the winning colour and
    // backdrop.
    winner = hand.round().outcome;
    updateHandValueLabels();
    // A tie hands a Player or Banker stake back: that stake reads as returned, not crossed out.
    const bool pushed = winner == BET_ZONE_TIE && selectedZone != BET_ZONE_TIE;
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        tableNotes[i]->setVisible(i != winner);
        winNotes[i]->setVisible(i == winner);
        // With Player staked and a tie, only Banker is crossed out: Tie won and Player is
        // returned. With Banker staked and a Player win, both Tie and Banker are crossed out.
        xTags[i]->setVisible(i != winner && !(pushed && i == selectedZone));
    }
    // Overwrites the amount on the chip. An updateAll after this would put the number back, so the
    // method ends with updateBetZoneButtons alone.
    if (pushed) betLabel->setString(LocalizedString(".PUSH"));
    if (winner != BET_ZONE_TIE) {
        // The tag is reused, so any effect still running is stopped and its size and opacity are
        // reset before the new one starts. A tie gets no tag.
        winnerTag->stopAllActions();
        winnerTag->setScale(1);
        winnerTag->setOpacity(255);
        winnerTag->setPosition(columnX[winner], handRowY);
        winnerTag->setVisible(true);
        winnerTag->dramaticEffect();
    }
    // Comes before the save, which should include the settlement, and before updateBetZoneButtons,
    // which shows the scoreboard button again once the hand is no longer being dealt.
    settleHand(true);
    saveUserData();
    buttonBar->setElementsVisible(true);
    updateBetZoneButtons();
}

void GameplayScene::settleHand(bool announce) {
    if (hand.state() != eTableState::DEALING) return;
    GWUserData* record = GWUserData::sharedUserData();
    // Read before settle, so that the comparison at the end can tell whether settling the hand
    // opened a further table.
    const int unlockedBefore = MainMenuView::getCurrentUnlockedTableIndex();
    const std::optional<Settlement> paid = hand.settle(*record);
    tableShoe.handFinished(hand.round());
    // A stake on Tie with a tie counts as TieWin; a tie with any other stake is a Push. Otherwise
    // the matching zone is a Win and the rest a Lose.
    const bool won = hand.zone() == hand.round().outcome;
    const bool tie = hand.round().outcome == BET_ZONE_TIE;
    if (announce && headerBar != nullptr) headerBar->displayWin(paid->credit, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    if (won)
        GWHelperFunctions::trackEvent(tie ? "Hand: TieWin" : "Hand: Win");
    else
        GWHelperFunctions::trackEvent(tie ? "Hand: Push" : "Hand: Lose");
    if (announce && MainMenuView::getCurrentUnlockedTableIndex() > unlockedBefore)
        winPopup->show(WIN_MESSAGE_NEW_TABLE, 1);
}

// The hand leaves its old state first, because clearResults already redraws by it. The shoe then
// deals with the two card groups, and updateAll comes last so that the totals are read from them
// as they are by then.
void GameplayScene::startNewGame() {
    hand.startNewHand();
    clearResults();
    buttonBar->setVisible(false);
    tableShoe.prepareNextHand(playerHand, bankerHand);
    updateAll();
}

void GameplayScene::clearResults() {
    // Both flags are cleared ahead of the redraw that reads roundInProgress. The loop then opens
    // every column alike, and the updateAll in startNewGame narrows this to the zone still
    // selected.
    roundInProgress = false;
    winner = BET_ZONE_NONE;
    updateBetZoneButtons();
    betHolder->setVisible(false);
    for (int i = 0; i < NUMBER_OF_ZONES; ++i) {
        holdersEnabled[i]->setVisible(true);
        placeBetLabels[i]->setVisible(true);
        tableNotes[i]->setVisible(true);
        holdersDisabled[i]->setVisible(false);
        winNotes[i]->setVisible(false);
        xTags[i]->setVisible(false);
    }
    winnerTag->stopAllActions();
    winnerTag->setVisible(false);
}

std::vector<int> GameplayScene::shoeOrderTopFirst() const {
    std::vector<int> order;
    const auto& cards = tableShoe.group()->getCards();
    // The group keeps its top card at the end, so the walk runs backwards: values stored as 3, 9,
    // 0 come out as 0, 9, 3. The first entry must be the card that getTopCard gives.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it)
        order.push_back((*it)->getValue());
    return order;
}

// Value code 6 with suit 1 reads 8C and code 11 with suit 3 reads KH, so that Player hand starts
// P:8C,KH= and ends with its total. An empty hand has nothing between the colon and the equals
// sign.
std::string GameplayScene::describeHands() const {
    std::string text;
    for (int k = 0; k < 2; ++k) {
        const CardGroup* group = k == 0 ? playerHand : bankerHand;
        text += k == 0 ? "P:" : " B:";
        bool first = true;
        for (const Card* card : group->getCards()) {
            if (!first) text += ',';
            text += valueLetter(card->getValue());
            text += suitLetter(card->getSuit());
            first = false;
        }
        text += '=' + std::to_string(getHandValue(group));
    }
    return text;
}

// Like the getters after it, gives null for an index outside the table instead of reading past the
// array.
GWButton* GameplayScene::getZoneButton(int zone) const {
    return zone >= 0 && zone < NUMBER_OF_ZONES ? zoneButtons[zone] : nullptr;
}
engine::Sprite* GameplayScene::getZoneHighlight(int zone) const {
    return zone >= 0 && zone < NUMBER_OF_ZONES ? zoneHighlights[zone] : nullptr;
}
engine::Sprite* GameplayScene::getWinNote(int zone) const {
    return zone >= 0 && zone < NUMBER_OF_ZONES ? winNotes[zone] : nullptr;
}
engine::Sprite* GameplayScene::getTableNote(int zone) const {
    return zone >= 0 && zone < NUMBER_OF_ZONES ? tableNotes[zone] : nullptr;
}
engine::Sprite* GameplayScene::getXTag(int zone) const {
    return zone >= 0 && zone < NUMBER_OF_ZONES ? xTags[zone] : nullptr;
}
OVLabel* GameplayScene::getValueLabel(int side) const { return side == 0 || side == 1 ? valueLabels[side] : nullptr; }

// ---- keyboard

GWButton* GameplayScene::visibleBackButton() const {
    if (bettingBar->isVisible() && bettingBar->getBackButton()->isVisible()) return bettingBar->getBackButton();
    // The parent is tested as well because the element can be marked visible without being
    // attached to the bar. If neither bar offers Back, the header's exit button is used.
    if (buttonBar->isVisible() && backElement->isVisible() && backElement->getParent() != nullptr)
        return backElement->getButton();
    return headerBar != nullptr ? headerBar->exitButton : nullptr;
}

// The phone's table has no keys, its back key included, as before keyboard play.
void GameplayScene::onKeyReleased([[maybe_unused]] int keyCode) {
#if !defined(__ANDROID__)
    if (keyCode == engine::KEY_BACK) {
        KeyboardFocus::tap(visibleBackButton());
        return;
    }
    // Folds capitals so that Shift or Caps Lock makes no difference: Q, code 81, becomes 81 - 65 +
    // 97 = 113, which is q.
    const int key = keyCode >= 'A' && keyCode <= 'Z' ? keyCode - 'A' + 'a' : keyCode;
    for (int i = 0; i < NUMBER_OF_ZONES; ++i)
        if (key == ZONE_KEYS[i]) KeyboardFocus::tap(zoneButtons[i]);
    for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i)
        if (key == CHIP_KEYS[i]) KeyboardFocus::tap(bettingBar->getBetButton(i));
    if (key == SCOREBOARD_KEY) KeyboardFocus::tap(scoreboardButton);
    // One key serves both ends of a hand: Play Again while a result is shown, and Deal in the
    // other states.
    if (key == engine::KEY_SPACE || key == engine::KEY_RETURN)
        KeyboardFocus::tap(hand.state() == eTableState::RESULT ? playAgainElement->getButton() : bettingBar->getPlayButton());
#endif
}

}  // namespace Baccarat
