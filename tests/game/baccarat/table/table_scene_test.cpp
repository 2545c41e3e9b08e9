/*
 * Drives a baccarat table scene through taps, key presses and stepped frames, then compares the
 * visible nodes, the chips in the player record and the save file with worked-out values. The
 * usual order is openTable, chooseZoneAndChip, stackShoe, deal and playUntilResult, with playAgain
 * leading to another hand. The shoe is stacked before deal because the outcome is fixed at that
 * moment, while the cards appear over the following frames. Tests that need no particular outcome
 * leave the shoe shuffled.
 */
#include "TableFixture.h"
#include "minigames/WinPopupMessage.h"
#include "shell/HeaderBar.h"
#include "shell/MainMenuScene.h"
#include "shell/MainMenuView.h"
#include "widgets/GWDramaticSprite.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

using namespace Baccarat;
using namespace cards;

namespace {

// Shoes are listed top first and dealt player, banker, player, banker, so the player holds the
// first and third card here.
const std::vector<int> PLAYER_WINS = {SEVEN, SIX, TEN, TEN};  // 7 against 6, both stand
// The player has KING and FIVE for 5, the banker NINE and NINE for 18, which counts as 8. That is
// a natural, so no third card is drawn and four cards are enough.
const std::vector<int> BANKER_WINS = {KING, NINE, FIVE, NINE};
const std::vector<int> TIE = {SEVEN, SEVEN, TEN, TEN};

int count(const std::vector<std::string>& all, const std::string& one) {
    return static_cast<int>(std::count(all.begin(), all.end(), one));
}

class Table : public TableFixture {};

}  // namespace

TEST_F(Table, DealIsHiddenAndDoesNothingUntilAZoneIsChosen) {
    ASSERT_NE(openTable(10, 500), nullptr);
    DMCBettingBar* bar = table->getBettingBar();
    EXPECT_EQ(table->getSelectedZone(), BET_ZONE_NONE);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(bar->getPlayButton()->isVisible());
    for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i)
        EXPECT_FALSE(bar->getBetButton(i)->isVisible());
    // Without a zone neither the deal helper nor the space key may start a hand: the state stays
    // BETTING and no stake leaves the 500 chips.
    deal();
    key(' ');
    EXPECT_EQ(table->getState(), eTableState::BETTING);
    EXPECT_EQ(record().chips, 500);

    tap(table->getZoneButton(BET_ZONE_BANKER));
    EXPECT_EQ(table->getSelectedZone(), BET_ZONE_BANKER);
    EXPECT_TRUE(table->getZoneHighlight(BET_ZONE_BANKER)->isVisible());
    EXPECT_FALSE(table->getZoneHighlight(BET_ZONE_PLAYER)->isVisible());
    EXPECT_TRUE(bar->getPlayButton()->isVisible());
    EXPECT_TRUE(bar->getPlayButton()->getEnabled());
}

TEST_F(Table, TheZoneHighlightsStayClearOfTheHeadersTab) {
    for (const engine::Size& shape : {engine::Size(1024, 768), engine::Size(1200, 800), engine::Size(1280, 720)}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)));
        stage().setFrameSize(shape.width, shape.height);
        // The design height stays fixed and the width follows the window's shape: with a HEIGHT of
        // 768, 1280 x 720 gives a width of about 1365. This comes before openTable so that the
        // table is laid out for the new shape.
        stage().setDesignResolutionSize(shape.width * HEIGHT / shape.height, HEIGHT, engine::ResolutionPolicy::FixedHeight);
        ASSERT_NE(openTable(10, 500), nullptr);
        const GWButton* tab = HeaderBar::getCurrentInstance()->getMoreButton;
        // The hit box is in the coordinates of the tab's parent, so its lower-left corner has to
        // be converted from there. With y pointing up, that corner's y is the tab's lower edge.
        const float tabBottom = tab->getParent()->convertToWorldSpace(tab->getHitBox().origin).y;
        for (int zone = 0; zone < GameplayScene::NUMBER_OF_ZONES; ++zone) {
            const engine::Sprite* highlight = table->getZoneHighlight(zone);
            const engine::Rect box = highlight->getBoundingBox();
            EXPECT_LT(box.getMaxY(), tabBottom) << zone;
            // A lower limit on the height, so that the highlights can't pass the check above just
            // by being made very short.
            EXPECT_GT(box.size.height, 0.7f * HEIGHT) << zone << ": still the zone's full height, nearly";
        }
    }
}

TEST_F(Table, ChipsReadFromTheMinimumAndTheStakeStartsAtTheLargestAffordable) {
    ASSERT_NE(openTable(100, 2500), nullptr);
    DMCBettingBar* bar = table->getBettingBar();
    // The buttons stand for 1, 5, 20 and 100 times the minimum. With 2500 chips the 2000 button is
    // the largest one that can be paid, so it is the stake at the start.
    EXPECT_EQ(bar->getBetValue(), 2000);
    const std::int64_t amounts[] = {100, 500, 2000, 10000};
    for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i) {
        EXPECT_EQ(bar->getBetButtonValue(i), amounts[i]);
        // The disabled button is the one holding the current stake. The 10000 button stays enabled
        // although 2500 chips don't cover it.
        EXPECT_EQ(bar->getBetButton(i)->getEnabled(), amounts[i] != 2000) << i;
    }
}

TEST_F(Table, EachOutcomeSettlesShowsAndReportsAsTheRulesSay) {
    struct Case {
        const char* name;
        long long minimum;
        int zone;
        int chip;
        std::vector<int> shoe;
        // Balance and table winnings after the hand. With 50 on Player, 500 falls to 450 and 100
        // comes back, giving 550 chips and 50 winnings. A lost bet leaves the winnings at 0, not
        // below it.
        long long chipsAfter, tableChips;
        const char* event;
        int winner;
    };
    const Case cases[] = {
        {"tie with a bet on Player pushes", 10, BET_ZONE_PLAYER, 0, TIE, 500, 0, "Hand: Push", BET_ZONE_TIE},
        {"banker win on a stake of 1", 1, BET_ZONE_BANKER, 0, BANKER_WINS, 500, 0, "Hand: Win", BET_ZONE_BANKER},
        {"player win pays 1 to 1", 10, BET_ZONE_PLAYER, 1, PLAYER_WINS, 550, 50, "Hand: Win", BET_ZONE_PLAYER},
        {"tie bet wins 8 to 1", 10, BET_ZONE_TIE, 0, TIE, 580, 80, "Hand: TieWin", BET_ZONE_TIE},
        {"tie bet on a banker win loses", 10, BET_ZONE_TIE, 0, BANKER_WINS, 490, 0, "Hand: Lose", BET_ZONE_BANKER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table per case, so that the balance starts from 500 again and no chips or winnings
        // carry over from the case before.
        ASSERT_NE(openTable(c.minimum, 500), nullptr);
        chooseZoneAndChip(c.zone, c.chip);
        stackShoe(c.shoe);
        const std::int64_t stake = table->getStake();
        deal();
        // The stake is gone as soon as the hand is dealt, before any card decides the result on
        // screen.
        EXPECT_EQ(record().chips, 500 - stake);
        playUntilResult();
        ASSERT_EQ(table->getState(), eTableState::RESULT);
        EXPECT_EQ(table->getWinner(), c.winner);
        EXPECT_EQ(record().chips, c.chipsAfter);
        EXPECT_EQ(record().tableChips, c.tableChips);
        EXPECT_TRUE(called(std::string("trackEvent(") + c.event + ")"));
        // The tag marks a winning hand, so a tie shows none, even when the bet on the tie wins.
        EXPECT_EQ(table->getWinnerTag()->isVisible(), c.winner != BET_ZONE_TIE);
        // A pushed stake is marked as returned; only the zones the player did not bet on are crossed.
        const bool pushed = c.winner == BET_ZONE_TIE && c.zone != BET_ZONE_TIE;
        for (int zone = 0; zone < GameplayScene::NUMBER_OF_ZONES; ++zone) {
            EXPECT_EQ(table->getWinNote(zone)->isVisible(), zone == c.winner) << zone;
            // With a Player bet on a tie, Banker alone is crossed: Tie is the winner and Player's
            // stake was returned. With a Tie bet on a banker win, both Player and Tie are crossed.
            EXPECT_EQ(table->getXTag(zone)->isVisible(), zone != c.winner && !(pushed && zone == c.zone)) << zone;
        }
        EXPECT_EQ(table->getStakeLabel()->getString(), pushed ? "PUSH" : std::to_string(stake));
        EXPECT_EQ(saved().chips, c.chipsAfter);
        EXPECT_EQ(saved().tableChips, c.tableChips);
    }
}

TEST_F(Table, CardsTotalsAndResultFollowTheDealingStepsForEveryThirdCardCase) {
    struct Case {
        const char* name;
        std::vector<int> shoe;
        // Pauses after Deal at which each card arrives, player and banker, and the result.
        std::vector<float> playerCards, bankerCards;
        // Also in pauses, one after the last step before it: a hand without third cards shows its
        // totals at 5 and its result at 6, one with two third cards deals them at 6 and 7 and ends
        // at 8.
        float result;
    };
    const Case cases[] = {
        {"nobody draws", {KING, NINE, FIVE, NINE}, {0, 2}, {1, 3}, 6},
        {"player only", {ACE, THREE, TWO, TEN, EIGHT}, {0, 2, 6}, {1, 3}, 7},
        {"player and banker", {TWO, FIVE, THREE, TEN, FOUR, TWO}, {0, 2, 6}, {1, 3, 7}, 8},
        {"banker only", {FOUR, THREE, TWO, TWO, TEN}, {0, 2}, {1, 3, 6}, 7},
    };
    const float pause = 0.475f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(10, 500), nullptr);
        chooseZoneAndChip(BET_ZONE_PLAYER, 0);
        stackShoe(c.shoe);
        deal();
        std::vector<float> playerTimes, bankerTimes;
        float totalsShown = -1, resultShown = -1;
        // Steps single frames and notes the time at which each change is first seen. The limit of
        // 10 seconds ends the loop if no result comes, and resultShown then stays -1 and fails the
        // check below.
        for (float t = 0; t < 10 && resultShown < 0; t += FRAME) {
            // The counts are taken before the frame and compared after it, so a card is recorded
            // in the frame that adds it. Two cards landing on one hand in the same frame would
            // give a single entry and fail the size check.
            const int player = table->getPlayerHand()->getCardCount();
            const int banker = table->getBankerHand()->getCardCount();
            frames(1);
            if (table->getPlayerHand()->getCardCount() > player) playerTimes.push_back(t);
            if (table->getBankerHand()->getCardCount() > banker) bankerTimes.push_back(t);
            if (totalsShown < 0 && table->getValueLabel(0)->isVisible()) totalsShown = t;
            if (table->getState() == eTableState::RESULT) resultShown = t;
        }
        auto expectTimes = [&](const std::vector<float>& seen, const std::vector<float>& pauses) {
            // Guards the indexing below. A failed ASSERT leaves just this lambda, so the other
            // hand's times are still checked.
            ASSERT_EQ(seen.size(), pauses.size());
            for (std::size_t i = 0; i < seen.size(); ++i)
                EXPECT_NEAR(seen[i], pauses[i] * pause, 2.5f * FRAME) << "card " << i;
        };
        expectTimes(playerTimes, c.playerCards);
        expectTimes(bankerTimes, c.bankerCards);
        // Five pauses of 0.475 make 2.375 seconds. The margin of two and a half frames allows for
        // changes being seen in whole frames.
        EXPECT_NEAR(totalsShown, 5 * pause, 2.5f * FRAME);
        EXPECT_NEAR(resultShown, c.result * pause, 2.5f * FRAME);
        // Both hands and their totals stay on the table with the result.
        EXPECT_EQ(table->getValueLabel(1)->getString(), std::to_string(table->getHand().round().banker.total()));
    }
}

TEST_F(Table, FasterSpeedShowsTheFirstTotalsAfterSevenEighthsOfASecond) {
    ASSERT_NE(openTable(10, 500), nullptr);
    cards()->setDealSpeed(CARD_DEAL_SPEED_FASTER);
    chooseZoneAndChip(BET_ZONE_PLAYER, 0);
    stackShoe({SEVEN, SIX, TEN, TEN});
    deal();
    float shown = -1;
    for (float t = 0; t < 3 && shown < 0; t += FRAME) {
        frames(1);
        if (table->getValueLabel(0)->isVisible()) shown = t;
    }
    // The faster pause is 0.175 seconds and the totals come after five of them: 5 × 0.175 = 0.875.
    EXPECT_NEAR(shown, 0.875f, 2.5f * FRAME);
}

TEST_F(Table, AWinThatUnlocksATableShowsTheNewTablePopupOnce) {
    ASSERT_NE(openTable(10, 5000), nullptr);
    // Five short of the next table's threshold, so the first win of 10 crosses it. The second win
    // starts above the threshold and must not announce the table again.
    record().tableChips = MainMenuView::getTableUnlockThreshold(1) - 5;
    const int before = MainMenuView::getCurrentUnlockedTableIndex();
    for (int handNumber = 0; handNumber < 2; ++handNumber) {
        if (handNumber == 0)
            chooseZoneAndChip(BET_ZONE_PLAYER, 0);
        else
            playAgain();
        // Stacked after playAgain, because going back to betting puts a full shoe on the table in
        // place of the old one.
        stackShoe(PLAYER_WINS);
        deal();
        playUntilResult();
        frames(1);
    }
    EXPECT_EQ(MainMenuView::getCurrentUnlockedTableIndex(), before + 1);
    // Two hands are won but the sound is played once, which shows that the second win didn't open
    // the popup again.
    EXPECT_EQ(count(played(), "winner.wav"), 1);
    EXPECT_EQ(table->getWinPopup()->getCurrentMessage(), WIN_MESSAGE_NEW_TABLE);
}

TEST_F(Table, PlayAgainBelowTheMinimumOffersChipsAndKeepsTheCards) {
    ASSERT_NE(openTable(100, 150), nullptr);
    // The stake of 100 on Tie loses to the banker, leaving 50 of the 150 chips, less than the
    // table's minimum of 100.
    chooseZoneAndChip(BET_ZONE_TIE, 0);
    stackShoe(BANKER_WINS);
    deal();
    playUntilResult();
    ASSERT_EQ(record().chips, 50);
    // Compared as a difference, so boxes that are already open don't disturb the check.
    const int boxes = GWMessageBox::getCount();
    playAgain();
    EXPECT_EQ(GWMessageBox::getCount(), boxes + 1);
    // The refused playAgain leaves the hand in RESULT with both two-card hands in place.
    EXPECT_EQ(table->getState(), eTableState::RESULT);
    EXPECT_EQ(table->getPlayerHand()->getCardCount(), 2);
    EXPECT_EQ(table->getBankerHand()->getCardCount(), 2);
}

TEST_F(Table, PlayAgainReturnsToBettingWithTheLastZoneAndStake) {
    ASSERT_NE(openTable(10, 500), nullptr);
    // The third chip is 20 times the minimum, so 200. The shoe isn't stacked, since even a lost
    // hand leaves 300 chips, enough to keep the same stake.
    chooseZoneAndChip(BET_ZONE_BANKER, 2);
    deal();
    playUntilResult();
    playAgain();
    EXPECT_EQ(table->getState(), eTableState::BETTING);
    EXPECT_EQ(table->getSelectedZone(), BET_ZONE_BANKER);
    EXPECT_EQ(table->getStake(), 200);
    EXPECT_EQ(table->getShoe()->getCardCount(), 52);
    EXPECT_EQ(table->getPlayerHand()->getCardCount(), 0);
    EXPECT_FALSE(table->getWinnerTag()->isVisible());
    EXPECT_TRUE(table->getBettingBar()->getPlayButton()->isVisible());
}

TEST_F(Table, TwoQuickDealsTakeOneStake) {
    ASSERT_NE(openTable(10, 500), nullptr);
    chooseZoneAndChip(BET_ZONE_PLAYER, 1);
    // The stage takes touches in window pixels, so the button's own origin goes to world
    // coordinates first and from there to the window.
    const engine::Vec2 pixel =
        stage().designToWindow(table->getBettingBar()->getPlayButton()->convertToWorldSpace(engine::Vec2(0, 0)));
    // Both presses arrive before a frame is run, so the second can't rely on a later redraw of the
    // bar to be turned away.
    for (int press = 0; press < 2; ++press) {
        stage().touchBegan(0, pixel.x, pixel.y);
        stage().touchEnded(0, pixel.x, pixel.y);
    }
    frames(1);
    // A second report from the bar while the hand is dealt is ignored as well.
    table->playButtonPressed();
    EXPECT_EQ(record().chips, 450);
    EXPECT_EQ(table->getHand().stake(), 50);
}

TEST_F(Table, LeavingDuringTheDealPaysTheFixedOutcomeAndSavesIt) {
    ASSERT_NE(openTable(10, 500), nullptr);
    chooseZoneAndChip(BET_ZONE_PLAYER, 1);
    stackShoe(PLAYER_WINS);
    deal();
    frames(30);
    // The hand must still be in progress here, or leaving would merely follow a settlement already
    // made.
    ASSERT_EQ(table->getState(), eTableState::DEALING);
    tap(buttonBarButton("Back"));
    frames(150);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(GWSceneManager::sharedSceneManager()->currentScene()), nullptr);
    // The player's 7 against 6 was settled at Deal, so leaving pays it in full: 450 after the
    // stake, plus 100 back.
    EXPECT_EQ(record().chips, 550);
    EXPECT_EQ(record().tableChips, 50);
    EXPECT_EQ(saved().chips, 550);
    EXPECT_EQ(saved().tableChips, 50);
    EXPECT_TRUE(called("trackEvent(Hand: Win)"));
}

TEST_F(Table, TheBarStopsCallingAClearedTable) {
    ASSERT_NE(openTable(10, 500), nullptr);
    // This reference keeps the bar alive after its table has gone, so that it can still be pressed
    // below.
    engine::RefPtr<DMCBettingBar> bar = table->getBettingBar();
    ASSERT_EQ(bar->numberOfListeners(), 1);
    // With a zone chosen, a press that still reached the old table could deal and take a stake.
    // The unchanged 500 chips would then no longer hold.
    tap(table->getZoneButton(BET_ZONE_PLAYER));
    GWSceneManager::sharedSceneManager()->runScene(MainMenuScene::create());
    frames(150);
    EXPECT_EQ(bar->numberOfListeners(), 0);
    bar->playButtonPressed();
    bar->backButtonPressed();
    EXPECT_EQ(record().chips, 500);
    // Once the last reference goes, the bar is no longer anybody's current bar.
    EXPECT_EQ(DMCBettingBar::getInstance(), bar.get());
    bar = nullptr;
    // Letting go of the pointer may not be enough while the autorelease pool holds references, so
    // the pool is emptied before the instance is checked.
    engine::AutoreleasePool::getInstance().drain();
    EXPECT_EQ(DMCBettingBar::getInstance(), nullptr);
}

TEST_F(Table, BetZoneHighlightsFitAndCentreOnTheirColumnsAtEveryAspect) {
    for (float width : {1024.f, 1152.f, 1366.f}) {
        SCOPED_TRACE(width);
        stage().setFrameSize(width, HEIGHT);
        stage().setDesignResolutionSize(width, HEIGHT, engine::ResolutionPolicy::FixedHeight);
        ASSERT_NE(openTable(10, 500), nullptr);
        // The column centres are this far apart, with the middle one at half the width. At a width
        // of 1024 the step is 320 and the centres are 192, 512 and 832.
        const float spacing = 0.3125f * width;
        float previousRight = 0;
        for (int zone = 0; zone < GameplayScene::NUMBER_OF_ZONES; ++zone) {
            const engine::Rect box = table->getZoneHighlight(zone)->getBoundingBox();
            EXPECT_NEAR(box.getMidX(), width / 2 + (zone - 1) * spacing, 0.5f);
            EXPECT_GE(box.getMinX(), -0.5f);
            EXPECT_LE(box.getMaxX(), width + 0.5f);
            // Neighbouring highlights share an edge, with neither gap nor overlap. The first zone
            // has no left neighbour to compare with.
            if (zone > 0) {
                EXPECT_NEAR(box.getMinX(), previousRight, 0.5f);
            }
            previousRight = box.getMaxX();
            const engine::Rect touch = table->getZoneButton(zone)->getHitBox();
            // The touch area has the same centre and width as the highlight, so a tap near a
            // column's edge selects the zone that lights up there.
            EXPECT_NEAR(touch.getMidX(), box.getMidX(), 0.5f);
            EXPECT_NEAR(touch.size.width, box.size.width, 0.5f);
            EXPECT_NEAR(touch.getMinY(), 0.1f * HEIGHT, 0.5f);
        }
    }
}

TEST_F(Table, HandsAreDescribedByValueSuitAndTotal) {
    ASSERT_NE(openTable(10, 500), nullptr);
    EXPECT_EQ(table->describeHands(), "P:=0 B:=0");
    chooseZoneAndChip(BET_ZONE_PLAYER, 0);
    // Pairs of value and suit, for when the suits matter: 1 to 4 are written C, D, H and S. The
    // cards alternate, so the player gets KH and 5S for 5, the banker 9D and QC for 9.
    stackShoe(std::vector<std::pair<int, int>>{{KING, 3}, {NINE, 2}, {FIVE, 4}, {QUEEN, 1}});
    deal();
    playUntilResult();
    EXPECT_EQ(table->describeHands(), "P:KH,5S=5 B:9D,QC=9");
}
