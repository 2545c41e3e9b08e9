/*
 * Checks how the table's shoe carries on from hand to hand: one deck is full again for each hand,
 * while eight decks are dealt down, written to a progress file and replaced after the cut card.
 * Settings and saved shoes are written to the test's folder before openTable, which reads them.
 * The scene's cards, the shoe's status and the file are then compared after playHand and
 * playAgain.
 */
#include "TableFixture.h"
#include "baccarat/ShoeProgress.h"

using namespace Baccarat;

namespace {

class TableShoeTest : public TableFixture {
protected:
    void useEightDecks() { folder.write(TableSettings::FILE_NAME, "shoe=8\n"); }

    // A saved eight-deck shoe of `cards` (top first) with the given results.
    void saveShoe(const std::vector<int>& cards, int hands, const std::string& results) {
        // Builds the progress file's text, with the cards as numbers separated by commas: cards 3
        // and 8 become "cards=3,8". The hand count is written separately and need not match the
        // number of results.
        std::string text = "decks=8\nhands=" + std::to_string(hands) + "\ncards=";
        for (std::size_t i = 0; i < cards.size(); ++i)
            text += (i == 0 ? "" : ",") + std::to_string(cards[i]);
        folder.write(ShoeProgressFile::FILE_NAME, text + "\nresults=" + results + "\n");
    }

    // Plays one hand on Banker with the first chip and waits for the result.
    void playHand() {
        chooseZoneAndChip(BET_ZONE_BANKER, 0);
        deal();
        // A failed ASSERT returns from playHand alone, so the calling test still runs on.
        ASSERT_EQ(table->getState(), eTableState::DEALING);
        playUntilResult();
        ASSERT_EQ(table->getState(), eTableState::RESULT);
    }
};

// Card numbers are value × 4 + suit − 1.
constexpr int card(int value, int suit) { return value * 4 + suit - 1; }

}  // namespace

TEST_F(TableShoeTest, OneDeckIsTheDefaultShuffledEveryHandWithTheVisitsHistory) {
    ASSERT_NE(openTable(10, 500), nullptr);
    TableShoe& shoe = table->getTableShoe();
    EXPECT_EQ(shoe.choice(), eShoeChoice::ONE_DECK);
    EXPECT_EQ(table->getShoe()->getCardCount(), 52);
    playHand();
    playAgain();
    EXPECT_EQ(table->getShoe()->getCardCount(), 52);
    // The deck is renewed for the new hand, but the result of the last one stays in the visit's
    // history.
    EXPECT_EQ(shoe.results().size(), 1u);
    EXPECT_EQ(shoe.status().decks, 1);
    EXPECT_EQ(toDecimalString(shoe.nextHandOdds().banker), toDecimalString(countOutcomes(1).banker));
    EXPECT_FALSE(std::filesystem::exists(folder.path() + ShoeProgressFile::FILE_NAME));
}

TEST_F(TableShoeTest, TheEightDeckShoeIsDealtDownAndItsCardsFollowTheModel) {
    useEightDecks();
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    ASSERT_NE(openTable(10, 5000), nullptr);
    TableShoe& shoe = table->getTableShoe();
    ShoeStatus start = shoe.status();
    EXPECT_EQ(start.decks, 8);
    // Between 2 and 11 cards leave a new shoe before its first hand, so 405 to 414 of the 416
    // remain.
    EXPECT_GE(start.cardsLeft, 416 - 11);
    EXPECT_LE(start.cardsLeft, 416 - 2);
    EXPECT_EQ(table->getShoe()->getCardCount(), start.cardsLeft);
    std::optional<ShoeProgress> saved = ShoeProgressFile::load();
    ASSERT_TRUE(saved.has_value());
    // The file lists the shoe from the top, so its first value must be the card on top of the shoe
    // on screen.
    EXPECT_EQ(saved->shoe.valuesTopFirst().front(), table->getShoe()->getTopCard()->getValue());

    playHand();
    // Four to six cards, read while the dealt round is still on the table and before playAgain
    // prepares the next.
    const int used = table->getHand().round().cardsUsed;
    playAgain();
    EXPECT_EQ(shoe.status().cardsLeft, start.cardsLeft - used);
    EXPECT_EQ(table->getShoe()->getCardCount(), start.cardsLeft - used);
    EXPECT_EQ(shoe.status().handsDealt, 1);
    saved = ShoeProgressFile::load();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->results.size(), 1u);
    EXPECT_EQ(saved->shoe.cardsLeft(), start.cardsLeft - used);
    // The counts of the three outcomes must add up to the number of six-card sequences the
    // remaining cards allow, so no sequence is lost or counted twice.
    EXPECT_EQ(toDecimalString(shoe.nextHandOdds().total()), toDecimalString(sixCardSequences(start.cardsLeft - used)));
}

TEST_F(TableShoeTest, AnUnfinishedShoeGoesOnAfterARestartAndIsReshuffledAfterTheCutCard) {
    using namespace cards;
    useEightDecks();
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    // 18 cards: a natural Banker hand of four cards first, then sevens, eights and tens.
    std::vector<int> saved = {card(KING, 1), card(NINE, 2), card(FIVE, 1), card(NINE, 3)};
    // Fourteen cards alternate between ten and seven, with suits running through 1 to 4. With the
    // four above, the shoe holds 18.
    for (int i = 0; i < 14; ++i)
        saved.push_back(card(i % 2 == 0 ? TEN : SEVEN, 1 + i % 4));
    saveShoe(saved, 40, "B,P,T,Bpn");
    ASSERT_NE(openTable(10, 5000), nullptr);
    TableShoe& shoe = table->getTableShoe();
    EXPECT_EQ(shoe.status().cardsLeft, 18);
    EXPECT_EQ(shoe.status().handsDealt, 40);
    EXPECT_EQ(shoe.results().size(), 4u);
    // At 18 cards the cut card is still in the shoe. The four-card hand below takes it to 14,
    // which is past the cut.
    EXPECT_FALSE(shoe.status().cutCardOut);

    playHand();
    EXPECT_EQ(table->describeHands(), "P:KC,5C=5 B:9D,9H=8");
    EXPECT_TRUE(shoe.status().cutCardOut);  // 14 left
    EXPECT_EQ(shoe.results().size(), 5u);
    // The next hand comes from a new shoe: the full shoe's odds.
    EXPECT_EQ(toDecimalString(shoe.nextHandOdds().player), toDecimalString(countOutcomes(8).player));

    playAgain();
    // The new shoe arrives with playAgain, not with the result, so the old shoe's history can be
    // seen until then. The hand count and the results start over with it.
    EXPECT_EQ(shoe.status().handsDealt, 0);
    EXPECT_TRUE(shoe.results().empty());
    EXPECT_GT(shoe.status().cardsLeft, 400);
    EXPECT_EQ(table->getShoe()->getCardCount(), shoe.status().cardsLeft);
}

TEST_F(TableShoeTest, AChangedChoiceTakesEffectAtTheNextHand) {
    ASSERT_NE(openTable(10, 500), nullptr);
    playHand();
    // Changed while a finished hand is on the table. The one-deck shoe stays until playAgain,
    // which brings in the eight decks and drops the results of the old shoe.
    TableSettings::setShoe(eShoeChoice::EIGHT_DECK_SHOE);
    playAgain();
    EXPECT_EQ(table->getTableShoe().choice(), eShoeChoice::EIGHT_DECK_SHOE);
    EXPECT_TRUE(table->getTableShoe().results().empty());
    EXPECT_GT(table->getShoe()->getCardCount(), 400);
    playHand();
    EXPECT_EQ(table->getTableShoe().results().size(), 1u);
}

TEST_F(TableShoeTest, TheShoesFileHoldsAHandFromItsDealAsTheSaveDoes) {
    useEightDecks();
    ASSERT_NE(openTable(10, 5000), nullptr);
    // Taken before deal, since the file is expected to be short of this hand's cards as soon as
    // dealing starts.
    const int before = table->getTableShoe().status().cardsLeft;
    chooseZoneAndChip(BET_ZONE_BANKER, 0);
    deal();
    ASSERT_EQ(table->getState(), eTableState::DEALING);
    // A program ended now must not deal these cards again: the file has the hand already.
    std::optional<ShoeProgress> saved = ShoeProgressFile::load();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->shoe.cardsLeft(), before - table->getHand().round().cardsUsed);
    ASSERT_EQ(saved->results.size(), 1u);
    EXPECT_EQ(saved->results[0].outcome, table->getHand().round().outcome);
    // The roads on screen show it only with the result.
    EXPECT_TRUE(table->getTableShoe().results().empty());
}
