/*
 * Drives the betting bar of a running table through taps and direct calls, and checks the stake,
 * the enabled buttons, the listeners and the message boxes. Each test opens a table first, since
 * the bar belongs to the scene, and then watches the bar through a BarLog or its getters. Chip
 * indices 0 to 3 stand for 1, 5, 20 and 100 times the table minimum.
 */
#include "TableFixture.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

using namespace Baccarat;

namespace {

// Counts what the bar tells it.
struct BarLog final : DMCBettingBarListener {
    std::vector<std::int64_t> changes;
    int plays = 0, backs = 0;
    void betValueChanged(std::int64_t value) override { changes.push_back(value); }
    void playButtonPressed() override { ++plays; }
    void backButtonPressed() override { ++backs; }
};

// Accepts amounts up to a limit.
struct UpTo final : AffordableBetChecker {
    // The limit itself is still affordable.
    std::int64_t limit;
    explicit UpTo(std::int64_t most) : limit(most) {}
    bool isBetAffordable(std::int64_t amount) const override { return amount <= limit; }
};

class BettingBar : public TableFixture {
protected:
    // Valid only after openTable, which sets the table pointer.
    DMCBettingBar* bar() const { return table->getBettingBar(); }
};

}  // namespace

TEST_F(BettingBar, ABalanceBelowTheMinimumLeavesNoStakeAndDealDisabled) {
    // One chip short of the smallest bet, so the stake stays 0.
    ASSERT_NE(openTable(100, 99), nullptr);
    EXPECT_EQ(bar()->getBetValue(), 0);
    EXPECT_FALSE(bar()->getPlayButton()->getEnabled());
    for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i)
        EXPECT_TRUE(bar()->getBetButton(i)->getEnabled()) << i;
}

TEST_F(BettingBar, TheChosenChipNotifiesNobodyAndAnUnaffordableOneIsRefusedWithTheBox) {
    ASSERT_NE(openTable(10, 100), nullptr);
    BarLog log;
    ASSERT_TRUE(bar()->addListener(&log));
    tap(table->getZoneButton(BET_ZONE_PLAYER));
    // The chips are 10, 50, 200 and 1000, and 50 is the largest that a balance of 100 covers.
    ASSERT_EQ(bar()->getBetValue(), 50);
    tap(bar()->getBetButton(1));  // 50, the stake already: disabled, so the tap does nothing
    EXPECT_TRUE(log.changes.empty());
    // Setting the current stake again succeeds but is not a change, so listeners hear nothing.
    EXPECT_TRUE(bar()->setBetValue(50));
    EXPECT_TRUE(log.changes.empty());

    // The count is not tied to this table, so the test compares the difference rather than a fixed
    // number.
    const int boxes = GWMessageBox::getCount();
    tap(bar()->getBetButton(2));  // 200 of 100 chips
    EXPECT_EQ(GWMessageBox::getCount(), boxes + 1);
    EXPECT_EQ(bar()->getBetValue(), 50);
    EXPECT_TRUE(log.changes.empty());

    EXPECT_TRUE(bar()->setBetValue(10));
    EXPECT_EQ(log.changes, std::vector<std::int64_t>{10});
    // The button of the current stake is the disabled one, so moving from 50 to 10 disables chip 0
    // and frees chip 1.
    EXPECT_FALSE(bar()->getBetButton(0)->getEnabled());
    EXPECT_TRUE(bar()->getBetButton(1)->getEnabled());
    // The bar was given the address of a local object, so it must let go before the test body
    // ends.
    bar()->removeListener(&log);
}

TEST_F(BettingBar, DealRechecksTheStakeAgainstTheBalance) {
    ASSERT_NE(openTable(10, 500), nullptr);
    tap(table->getZoneButton(BET_ZONE_TIE));
    tap(bar()->getBetButton(2));
    // The stake of 200 was affordable with 500 chips but is not with 150, so Deal must show the
    // box, stay in betting and take nothing.
    record().setChips(150);  // spent elsewhere since the chip was chosen
    const int boxes = GWMessageBox::getCount();
    deal();
    EXPECT_EQ(GWMessageBox::getCount(), boxes + 1);
    EXPECT_EQ(table->getState(), eTableState::BETTING);
    EXPECT_EQ(record().chips, 150);
}

TEST_F(BettingBar, ListenersAndCheckersRefuseNullAndDuplicates) {
    ASSERT_NE(openTable(10, 500), nullptr);
    BarLog log;
    EXPECT_FALSE(bar()->addListener(nullptr));
    EXPECT_TRUE(bar()->addListener(&log));
    EXPECT_FALSE(bar()->addListener(&log));
    EXPECT_EQ(bar()->numberOfListeners(), 2);  // the table and the log
    // The table registered first and holds index 0, which puts the log at 1.
    EXPECT_EQ(bar()->indexOfListener(&log), 1);
    EXPECT_EQ(bar()->getListener(5), nullptr);
    bar()->backButtonPressed();
    EXPECT_EQ(log.backs, 1);
    EXPECT_TRUE(bar()->removeListener(&log));
    EXPECT_FALSE(bar()->removeListener(&log));

    EXPECT_FALSE(bar()->setAffordableBetChecker(nullptr));
    // Of the chips 10, 50, 200 and 1000 only the first two pass a limit of 60, so a stake of 50 is
    // allowed.
    UpTo checker(60);
    EXPECT_TRUE(bar()->setAffordableBetChecker(&checker));
    EXPECT_EQ(bar()->getBetValue(), 50);
    // Drops the pointer to the local checker before it goes out of scope; the bar then acts as its
    // own checker.
    bar()->resetAffordableBetChecker();
    EXPECT_EQ(bar()->getAffordableBetChecker(), bar());

    // A negative width is refused and the earlier size stays.
    EXPECT_FALSE(bar()->setContentSize(-1, 10));
    EXPECT_FLOAT_EQ(bar()->getContentSize().width, WIDTH);
}

TEST_F(BettingBar, ButtonsStandInOrderAcrossTheBarWithTheirAmounts) {
    ASSERT_NE(openTable(1000, 500000), nullptr);
    tap(table->getZoneButton(BET_ZONE_PLAYER));
    ASSERT_TRUE(bar()->isBackButtonShown());
    // Carries the last centre from left to right, starting at Back, so each button must stand
    // further right than the one before.
    float previous = bar()->getBackButton()->getPositionX();
    const char* texts[] = {"1K", "5K", "20K", "100K"};
    for (int i = 0; i < DMCBettingBar::NUMBER_OF_BET_BUTTONS; ++i) {
        GWButton* chip = bar()->getBetButton(i);
        EXPECT_GT(chip->getPositionX(), previous);
        previous = chip->getPositionX();
        bool labelled = false;
        for (engine::Node* child : chip->getChildren())
            if (auto* label = dynamic_cast<OVLabel*>(child)) labelled = label->getString() == texts[i];
        EXPECT_TRUE(labelled) << texts[i];
    }
    EXPECT_GT(bar()->getPlayButton()->getPositionX(), previous);
    // Centre plus half the width is the right edge, which must lie inside the 1024 stage.
    EXPECT_LT(bar()->getPlayButton()->getPositionX() + bar()->getPlayButton()->getButtonSize().width / 2, WIDTH);
}
