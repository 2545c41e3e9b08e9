#include "shell/FooterBar.h"

#include "engine/scene/Sprite.h"
#include "platform/GWNumberFormat.h"
#include "support/ShellFixture.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

namespace {

class FooterBarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        footer = FooterBar::create();
        ASSERT_NE(footer, nullptr);
        scene->addChild(footer);
        frames(1);
    }

    FooterBar* footer = nullptr;
};

TEST_F(FooterBarTest, ModesShowTheirParts) {
    EXPECT_EQ(FooterBar::getInstance(), footer);
    const struct {
        int mode;
        bool panels;
        bool corner;
    } cases[] = {
        {FOOTER_BAR_MODE_CORNER, false, true},
        {FOOTER_BAR_MODE_HIDDEN, false, false},
        {FOOTER_BAR_MODE_FULL, true, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(footer->setMode(c.mode));
        EXPECT_EQ(footer->getMode(), c.mode);
        for (engine::Node* panel :
             {static_cast<engine::Node*>(footer->ticketPanel), static_cast<engine::Node*>(footer->captionPanel),
              static_cast<engine::Node*>(footer->buttonsPanel)}) {
            EXPECT_EQ(panel->isVisible(), c.panels) << c.mode;
        }
        EXPECT_EQ(footer->corner->isVisible(), c.corner) << c.mode;
    }
    EXPECT_FALSE(footer->setMode(3));
    EXPECT_FALSE(footer->setMode(-1));
    EXPECT_EQ(footer->getMode(), FOOTER_BAR_MODE_FULL);

    // The full bar covers the bottom fifth; the badge sits in the bottom-right corner.
    const engine::Size window = stage().getWinSize();
    EXPECT_FLOAT_EQ(footer->buttonsPanel->getBoundingBox().size.height, window.height * 0.2f);
    EXPECT_FLOAT_EQ(footer->ticketPanel->getContentSize().height + footer->captionPanel->getContentSize().height,
                    window.height * 0.2f);
    const engine::Rect badge = footer->corner->getBoundingBox();
    EXPECT_FLOAT_EQ(badge.origin.x + badge.size.width, window.width);
    EXPECT_FLOAT_EQ(badge.origin.y, 0);
}

TEST_F(FooterBarTest, TicketCountsFollowTheListenersInBothLabels) {
    char abbreviated[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberStringAbbr(10000, abbreviated);
    const std::pair<int, std::string> cases[] = {{3, "3"}, {9999, "9,999"}, {10000, abbreviated}, {0, "0"}};
    footer->setMode(FOOTER_BAR_MODE_CORNER);
    for (const auto& [tickets, shown] : cases) {
        GWUserData::sharedUserData()->setTickets(tickets);
        EXPECT_EQ(footer->ticketCountLabel->getString(), shown);
        EXPECT_EQ(footer->cornerTicketCountLabel->getString(), shown);
    }
    EXPECT_STREQ(abbreviated, "10K");

    // Once the bar has left the scene, changes no longer reach it.
    const engine::RefPtr<FooterBar> keep(footer);
    footer->removeFromParent(true);
    EXPECT_TRUE(GWUserData::sharedUserData()->ticketsListeners.empty());
    EXPECT_TRUE(GWUserData::sharedUserData()->chipsListeners.empty());
    GWUserData::sharedUserData()->setTickets(77);
    EXPECT_EQ(footer->ticketCountLabel->getString(), "0");
}

TEST_F(FooterBarTest, ABarThatDiesLeavesNoListenerAndNoInstance) {
    {
        const engine::RefPtr<FooterBar> other(FooterBar::create());
        EXPECT_EQ(FooterBar::getInstance(), other.get());
    }
    frames(1);
    EXPECT_EQ(FooterBar::getInstance(), nullptr);
    EXPECT_EQ(GWUserData::sharedUserData()->ticketsListeners.size(), 1u);
}

TEST_F(FooterBarTest, ButtonsStartTheirMiniGameByModuleName) {
    // Without mini-games the buttons do nothing at all.
    tap(footer->luckyWheelButton);
    EXPECT_EQ(GWMessageBox::getCount(), 0);

    RegisteredMiniGames games;

    tap(footer->luckyScratchButton);
    EXPECT_EQ(GWMessageBox::getCount(), 1) << "no ticket: the out-of-tickets box";
    EXPECT_EQ(GWSceneManager::sharedSceneManager()->currentScene(), scene);
    EXPECT_EQ(games.scratch.scenesBuilt, 0);
    frames(2);

    GWUserData::sharedUserData()->setTickets(2);
    footer->onLuckyScratchButtonPressed();
    EXPECT_EQ(games.scratch.scenesBuilt, 1);
    EXPECT_EQ(games.wheel.scenesBuilt, 0);
    footer->onLuckyWheelButtonPressed();
    EXPECT_EQ(games.wheel.scenesBuilt, 1);
    EXPECT_EQ(GWUserData::sharedUserData()->tickets, 2);
}

}  // namespace
