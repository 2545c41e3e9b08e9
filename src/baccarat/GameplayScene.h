// The Baccarat table: the felt with its three bet zones (Player, Tie, Banker), the betting bar, the
// two hands dealt from the TableShoe (one deck shuffled every hand, or an eight-deck shoe dealt down)
// on a timed sequence, the totals, the result and the settlement, Back, Share and Play Again, and
// the scoreboard button. The hand itself (stake, outcome, payment) is the TableHand model over the
// round rules; this scene shows it and keeps its nodes from hand to hand.
// On the desktop the keyboard taps the same buttons as the mouse.
#pragma once

#include "baccarat/DMCBettingBar.h"
#include "baccarat/ScoreboardPopup.h"
#include "baccarat/TableHand.h"
#include "baccarat/TableShoe.h"
#include "framework/GWScene.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {
class ColorLayer;
class Sprite;
}  // namespace engine
class Card;
class CardGroup;
class GWButton;
class GWDramaticSprite;
class HeaderBar;
class OVButtonBar;
class OVButtonBarElement;
class OVLabel;
class WinPopupMessage;

namespace Baccarat {

class GameplayScene : public GWScene, public DMCBettingBarListener {
public:
    static constexpr const char* SCENE_NAME = "BAC Table";
    static constexpr int NUMBER_OF_ZONES = 3;
    static constexpr float CARD_SCALE = 0.95f;

    static GameplayScene* create();
    ~GameplayScene() override;
    bool init() override;
    // Finishes a hand left before its result, saves, then clears.
    void clearScene() override;
    // Desktop keys: 1-3 zones, Q W E R chips, H the scoreboard, Space or Return Deal / Play Again, Escape Back.
    void onKeyReleased(int keyCode) override;

    // Point value and hand total of cards on the table.
    static int getCardValue(const Card* card);
    static int getHandValue(const CardGroup* group);

    void betValueChanged(std::int64_t value) override;
    void playButtonPressed() override;
    void backButtonPressed() override;

    void betZoneButtonPressed(int zone);
    void shareButtonPressed();
    // Opens the scoreboard of the shoe; nothing while a hand is dealt or a popup is open.
    void openScoreboard();
    // What the scoreboard shows now: the roads, the shoe's counts, the odds at the bar's stake.
    ScoreboardFigures scoreboardFigures();
    GWButton* getScoreboardButton() const { return scoreboardButton; }
    void playAgainButtonPressed();

    void updateAll();
    void updateBetZoneButtons();
    void updateBetValueLabel();
    void updateHandValueLabels();
    void startNewGame();
    void clearResults();
    void dealCards();
    void dealCardToPlayer();
    void dealCardToBanker();
    void showResults();

    // What the table shows, for tests and the script's print answers.
    eTableState getState() const { return hand.state(); }
    bool isRoundInProgress() const { return roundInProgress; }
    int getSelectedZone() const { return selectedZone; }
    int getWinner() const { return winner; }
    std::int64_t getStake() const;
    const TableHand& getHand() const { return hand; }
    // "P:KH,5S=5 B:9D,QC=9": each hand's cards as value and suit letters, and its total.
    std::string describeHands() const;

    DMCBettingBar* getBettingBar() const { return bettingBar.get(); }
    OVButtonBar* getButtonBar() const { return buttonBar; }
    GWButton* getZoneButton(int zone) const;
    engine::Sprite* getZoneHighlight(int zone) const;
    CardGroup* getShoe() const { return tableShoe.group(); }
    TableShoe& getTableShoe() { return tableShoe; }
    CardGroup* getPlayerHand() const { return playerHand; }
    CardGroup* getBankerHand() const { return bankerHand; }
    GWDramaticSprite* getWinnerTag() const { return winnerTag; }
    WinPopupMessage* getWinPopup() const { return winPopup; }
    engine::Sprite* getWinNote(int zone) const;
    engine::Sprite* getTableNote(int zone) const;
    engine::Sprite* getXTag(int zone) const;
    // The amount on the player's stake, or "PUSH" when a tie handed it back.
    OVLabel* getStakeLabel() const { return betLabel; }
    OVLabel* getValueLabel(int side) const;

private:
    // Each false when a picture, label or group cannot be made.
    bool buildZones();
    bool buildHandDecorations(float bigFont);
    bool buildNotesAndHolders(float smallFont);
    bool buildBars();
    bool buildScoreboardButton();
    // Pays the hand once: the credit, the win display, the analytics event, the new-table popup.
    void settleHand(bool announce);
    void runDealStep(eDealStep step);
    // Slides the shoe's top card into the hand, turns it up and plays a sound of the group.
    void dealTopCardTo(CardGroup* hand, const char* soundGroup);
    // The shoe's cards from the top down, as value codes.
    std::vector<int> shoeOrderTopFirst() const;
    GWButton* visibleBackButton() const;

    engine::Sprite* background = nullptr;
    HeaderBar* headerBar = nullptr;
    std::array<engine::Sprite*, 2> markers{};
    float columnSpacing = 0;
    std::array<float, NUMBER_OF_ZONES> columnX{};
    float handRowY = 0;
    float cardScale = CARD_SCALE;
    bool roundInProgress = false;
    CardGroup* playerHand = nullptr;
    CardGroup* bankerHand = nullptr;
    float holderRowY = 0;
    std::array<engine::Sprite*, NUMBER_OF_ZONES> tableNotes{};
    std::array<engine::Sprite*, NUMBER_OF_ZONES> winNotes{};
    std::array<engine::Sprite*, NUMBER_OF_ZONES> holdersEnabled{};
    std::array<engine::Sprite*, NUMBER_OF_ZONES> holdersDisabled{};
    std::array<OVLabel*, NUMBER_OF_ZONES> placeBetLabels{};
    engine::Sprite* betHolder = nullptr;
    OVLabel* betLabel = nullptr;
    std::array<engine::Sprite*, NUMBER_OF_ZONES> xTags{};
    int selectedZone = BET_ZONE_NONE;
    int winner = BET_ZONE_NONE;
    std::array<engine::Sprite*, NUMBER_OF_ZONES> zoneHighlights{};
    std::array<GWButton*, NUMBER_OF_ZONES> zoneButtons{};
    std::array<engine::ColorLayer*, 2> dividers{};
    std::array<signed char, 2> handValues{};
    std::array<engine::Sprite*, 2> valueBackdrops{};
    std::array<engine::Sprite*, 2> valueWinBackdrops{};
    std::array<OVLabel*, 2> valueLabels{};
    // Held so the scene can still unregister from it after clearing removed it from the tree.
    engine::RefPtr<DMCBettingBar> bettingBar;
    OVButtonBar* buttonBar = nullptr;
    OVButtonBarElement* backElement = nullptr;
    OVButtonBarElement* playAgainElement = nullptr;
    // Built once and shown again for every hand that has a winner.
    GWDramaticSprite* winnerTag = nullptr;
    WinPopupMessage* winPopup = nullptr;
    GWButton* scoreboardButton = nullptr;
    TableHand hand;
    TableShoe tableShoe;
};

}  // namespace Baccarat
