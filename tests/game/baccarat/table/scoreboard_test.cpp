/*
 * Checks when the scoreboard popup can be opened from the table, and which figures and roads it
 * shows. Two tests go through real hands, with the popup or its figures taken from the table; the
 * other two fill a ScoreboardFigures by hand and create the popup from it directly, which allows
 * card mixes and long histories that play would hardly reach. Opened popups are found among the
 * table's children.
 */
#include "TableFixture.h"
#include "HandLetters.h"
#include "baccarat/RoadPanel.h"
#include "baccarat/ScoreboardPopup.h"
#include "shell/HeaderPopup.h"

using namespace Baccarat;

namespace {

class Scoreboard : public TableFixture {
protected:
    // Returns the first board found, or null when none is open; it cannot tell one board from two.
    ScoreboardPopup* openPopup() const {
        for (engine::Node* child : table->getChildren())
            if (auto* popup = dynamic_cast<ScoreboardPopup*>(child)) return popup;
        return nullptr;
    }

    // Needs a table that is taking bets, and leaves it showing the result, so playAgain must come
    // before another hand.
    void playHand() {
        chooseZoneAndChip(BET_ZONE_PLAYER, 0);
        deal();
        playUntilResult();
    }
};

}  // namespace

TEST_F(Scoreboard, TheButtonAndTheKeyOpenItBetweenHandsButNotWhileDealing) {
    ASSERT_NE(openTable(10, 500), nullptr);
    ASSERT_TRUE(table->getScoreboardButton()->isVisible());
    key('h');
    ScoreboardPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getPopupName(), "Scoreboard");
    EXPECT_TRUE(called("trackEvent(Popup Opened: Scoreboard)"));
    // Counted by hand below, since openPopup stops at the first board.
    key('h');  // a second press opens no second board
    int boards = 0;
    for (engine::Node* child : table->getChildren())
        boards += dynamic_cast<ScoreboardPopup*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(boards, 1);
    popup->onCloseButtonPressed();
    frames(2);
    EXPECT_EQ(openPopup(), nullptr);

    chooseZoneAndChip(BET_ZONE_PLAYER, 0);
    deal();
    EXPECT_FALSE(table->getScoreboardButton()->isVisible());
    key('h');
    EXPECT_EQ(openPopup(), nullptr);
    playUntilResult();
    EXPECT_TRUE(table->getScoreboardButton()->isVisible());
    tap(table->getScoreboardButton());
    popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // One finished hand makes one result and one bead, whoever won: the bead plate gives ties a
    // cell of their own too.
    EXPECT_EQ(popup->getFigures().roads.results().size(), 1u);
    EXPECT_EQ(popup->getRoad(ScoreboardPopup::BEAD_PLATE)->getMarkCount(), 1);
}

TEST_F(Scoreboard, ItShowsTheShoesOddsAtTheBarsStake) {
    folder.write(TableSettings::FILE_NAME, "shoe=8\n");
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    ASSERT_NE(openTable(10, 5000), nullptr);
    playHand();
    // Returns the table to betting, so the figures describe the next hand: the cards still in the
    // shoe and the stake on the bar.
    playAgain();
    ScoreboardFigures figures = table->scoreboardFigures();
    EXPECT_TRUE(figures.casinoShoe);
    EXPECT_EQ(figures.stake, table->getStake());
    EXPECT_EQ(figures.shoe.cardsLeft, table->getShoe()->getCardCount());
    // The counts of the three outcomes must add up to the number of six-card sequences for the
    // cards left, so none is lost or counted twice.
    EXPECT_EQ(toDecimalString(figures.odds.total()), toDecimalString(sixCardSequences(figures.shoe.cardsLeft)));
    const auto chances = figures.probabilities();
    EXPECT_NEAR(static_cast<double>(chances[0] + chances[1] + chances[2]), 1.0, 1e-12);
}

TEST_F(Scoreboard, APositiveReturnIsMarked) {
    ASSERT_NE(openTable(10, 500), nullptr);
    // Only ten-valued cards left: every hand is a 0-0 tie, so Tie pays 8 to 1 for sure.
    PointCounts tens{};
    // The index is the card's point, so this is 30 cards worth 0 and no others.
    tens[0] = 30;
    ScoreboardFigures figures;
    figures.odds = countOutcomes(tens);
    figures.stake = 10;
    ScoreboardPopup* popup = ScoreboardPopup::create(figures);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getFavourable()[BET_ZONE_TIE]);
    EXPECT_FALSE(popup->getFavourable()[BET_ZONE_PLAYER]);
    EXPECT_FALSE(popup->getFavourable()[BET_ZONE_BANKER]);
    // The return is per chip staked, not an amount: 8.0 although the stake is 10.
    EXPECT_NEAR(static_cast<double>(figures.returns()[BET_ZONE_TIE]), 8.0, 1e-12);
    // A full shoe marks nothing.
    figures.odds = countOutcomes(8);
    popup = ScoreboardPopup::create(figures);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getFavourable(), (std::array<bool, 3>{}));
}

TEST_F(Scoreboard, LongRoadsShowTheirNewestColumns) {
    ASSERT_NE(openTable(10, 500), nullptr);
    // 90 hands alternating: 15 bead columns, 90 big-road columns.
    std::string shoe;
    // Each hand changes the winner, so each starts a new big road column holding a single mark.
    for (int i = 0; i < 90; ++i)
        shoe += i % 2 == 0 ? 'B' : 'P';
    ScoreboardFigures figures;
    // The closing tie is hand 91. It takes a bead cell, the first of column 16 as 15 x 6 = 90, but
    // adds no big road column because it sits on the last mark.
    figures.roads = ScoreboardRoads(handsFromLetters(shoe + "T"));
    ScoreboardPopup* popup = ScoreboardPopup::create(figures);
    ASSERT_NE(popup, nullptr);
    RoadPanel* bead = popup->getRoad(ScoreboardPopup::BEAD_PLATE);
    RoadPanel* big = popup->getRoad(ScoreboardPopup::BIG_ROAD);
    // The bead plate's last column (the 91st hand) is its panel's last; the big road keeps a spare.
    EXPECT_EQ(bead->getFirstColumn() + bead->getColumns(), 16);
    // 90 filled columns and the spare one make 91.
    EXPECT_EQ(big->getFirstColumn() + big->getColumns(), 91);
    // Each visible column holds one mark except the empty spare, hence one less than the columns.
    EXPECT_EQ(big->getMarkCount(), big->getColumns() - 1);
    RoadPanel* eye = popup->getRoad(ScoreboardPopup::BIG_EYE_BOY);
    EXPECT_GT(eye->getMarkCount(), 0);
}
