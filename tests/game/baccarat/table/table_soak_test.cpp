#include "TableFixture.h"
#include "baccarat/BaccaratRules.h"
#include "engine/base/Random.h"
#include "shell/MainMenuView.h"

#include <random>

using namespace Baccarat;

namespace {

class TableSoak : public TableFixture {};

}  // namespace

// Many hands through the real scene, frame by frame: the balance is always the start less the stakes
// plus the credits the cards on the table earn, the table winnings are what was won, and the save
// file holds both after every hand.
TEST_F(TableSoak, ChipsAndTheSaveFileStayRightOverManyRandomHands) {
    engine::setFixedSeed(20261223);
    std::mt19937 choices(7);
    const long long start = 200000;
    ASSERT_NE(openTable(10, start), nullptr);
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    long long stakes = 0, credits = 0, winnings = 0;
    for (int handNumber = 0; handNumber < 150; ++handNumber) {
        SCOPED_TRACE(handNumber);
        const int zone = static_cast<int>(choices() % 3);
        const int chip = static_cast<int>(choices() % DMCBettingBar::NUMBER_OF_BET_BUTTONS);
        chooseZoneAndChip(zone, chip);
        const long long stake = table->getStake();
        deal();
        ASSERT_EQ(table->getState(), eTableState::DEALING);
        playUntilResult();
        ASSERT_EQ(table->getState(), eTableState::RESULT);

        const int player = GameplayScene::getHandValue(table->getPlayerHand());
        const int banker = GameplayScene::getHandValue(table->getBankerHand());
        const Settlement earned = settleBet(static_cast<eBetZone>(zone), stake, handOutcome(player, banker));
        stakes += stake;
        credits += earned.credit;
        winnings += earned.winnings;
        ASSERT_EQ(record().chips, start - stakes + credits);
        ASSERT_EQ(record().tableChips, winnings);
        const GWUserData file = saved();
        ASSERT_EQ(file.chips, record().chips);
        ASSERT_EQ(file.tableChips, record().tableChips);

        playAgain();
        ASSERT_EQ(table->getState(), eTableState::BETTING);
        ASSERT_EQ(table->getShoe()->getCardCount(), 52);
    }
}
