/*
 * Exercises the header bar inside a live scene: its balance text, win display, popups, exit
 * button, mini-game starts and push prompt. A test changes the shared user data or taps a button,
 * runs some frames, then reads labels, opacity, popup counts or the current scene. The frame
 * counts matter, because label updates and fades advance with frames, 60 to the second. The user
 * data, the current bar and the popup and message box counts are process-wide, so the order of
 * steps inside a test decides what its later checks see.
 */
#include "shell/HeaderBar.h"

#include "engine/scene/Sprite.h"
#include "platform/GWNumberFormat.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"
#include "shell/MainMenuScene.h"
#include "support/ShellFixture.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <climits>
#include <functional>

namespace {

class HeaderBarTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bar = addHeaderBar();
        ASSERT_NE(bar, nullptr);
    }

    // The helper writes into a buffer the caller supplies. Returning a std::string copies the text
    // out before the local array goes away.
    std::string abbreviated(long long value) {
        char text[GWHelperFunctions::NUMBER_BUFFER_SIZE];
        GWHelperFunctions::makeNumberStringAbbr(value, text);
        return text;
    }

    // Does not own the bar: a test that takes it off the scene must hold its own RefPtr first.
    HeaderBar* bar = nullptr;
};

TEST_F(HeaderBarTest, BalanceFollowsTheChipsListenersAtTheNextFrame) {
    EXPECT_EQ(bar->chipsLabel->getString(), "500");
    const struct {
        long long chips;
        std::string shown;
    } cases[] = {
        {1234, "1,234"}, {99999999, "99,999,999"}, {100000000, abbreviated(100000000)}, {-250, "-250"}, {0, "0"},
    };
    for (const auto& c : cases) {
        GWUserData::sharedUserData()->setChips(c.chips);
        frames(1);
        EXPECT_EQ(bar->chipsLabel->getString(), c.shown);
    }
    // The expected text for 100000000 in the table comes from this same helper, so the literal
    // here is what pins it. Together they place the switch to short form between 99,999,999 and
    // 100,000,000.
    EXPECT_EQ(abbreviated(100000000), "100M");
    // Several changes in one frame show the latest.
    GWUserData::sharedUserData()->setChips(7);
    // Adds to the 7 set just before, although no frame has run: 7 + 1000 = 1007.
    GWUserData::sharedUserData()->addChips(1000);
    frames(1);
    EXPECT_EQ(bar->chipsLabel->getString(), "1,007");
}

TEST_F(HeaderBarTest, BarOffScreenStopsFollowingAndTheLastBarBuiltIsCurrent) {
    EXPECT_EQ(HeaderBar::getCurrentInstance(), bar);
    auto& listeners = GWUserData::sharedUserData()->chipsListeners;
    ASSERT_EQ(std::count(listeners.begin(), listeners.end(), bar), 1);
    {
        // Creating a bar is enough to make it current and register it as a listener; it is not
        // added to a scene here. The autorelease pool still holds it when this RefPtr ends.
        const engine::RefPtr<HeaderBar> second(HeaderBar::create());
        EXPECT_EQ(HeaderBar::getCurrentInstance(), second.get());
        EXPECT_EQ(listeners.size(), 2u);
    }
    frames(1);  // the autorelease pool lets go of it
    // A current bar that dies clears the instance and leaves no listener behind, even off screen.
    EXPECT_EQ(HeaderBar::getCurrentInstance(), nullptr);
    EXPECT_EQ(listeners.size(), 1u);

    // Keeps the bar alive once its parent lets go, so its label can still be read below.
    const engine::RefPtr<HeaderBar> keep(bar);
    bar->removeFromParent(true);
    EXPECT_TRUE(listeners.empty());
    GWUserData::sharedUserData()->setChips(42);
    frames(2);
    EXPECT_EQ(bar->chipsLabel->getString(), "500");
}

TEST_F(HeaderBarTest, WinDisplayFadesInStaysAndHidesOnTime) {
    engine::Sprite* holder = bar->winHolder;
    EXPECT_FALSE(holder->isVisible());
    bar->displayWin(500, 0);
    frames(1);
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(bar->winLabel->getString(), "+ 500");
    frames(30);  // past the 0.35 s fade
    EXPECT_EQ(holder->getOpacity(), 255);
    // Ten seconds, far beyond the normal display time, to tell "stays up" from "hides later".
    frames(600);
    EXPECT_TRUE(holder->isVisible()) << "0 seconds leaves the win up";

    bar->displayWin(20, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    frames(1);
    EXPECT_EQ(bar->winLabel->getString(), "+ 20");
    EXPECT_LT(holder->getOpacity(), 255) << "a new win starts again from transparent";
    // The hide starts 2.25 + 0.35 s after the call and takes another 0.35 s.
    frames(150);  // 2.5 s
    EXPECT_EQ(holder->getOpacity(), 255);
    frames(12);  // 2.7 s: fading out
    EXPECT_TRUE(holder->isVisible());
    EXPECT_LT(holder->getOpacity(), 255);
    // The fade out ends at 2.25 + 0.35 + 0.35 = 2.95 s, which lies between the previous check and
    // this one.
    frames(20);  // 3.03 s
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(holder->getOpacity(), 0);

    // One pair has a zero amount, one a negative time and one a negative amount. Half a second is
    // past the fade in but well before even the 1 s win would have hidden, so a win shown by
    // mistake would be caught.
    for (const auto& [amount, seconds] : {std::pair{0LL, 2.25f}, std::pair{100LL, -1.f}, std::pair{-5LL, 1.f}}) {
        bar->displayWin(amount, seconds);
        frames(30);
        EXPECT_FALSE(holder->isVisible()) << amount << " for " << seconds;
    }
    bar->hideWin();  // hidden already: nothing to do
    EXPECT_FALSE(holder->isVisible());
}

TEST_F(HeaderBarTest, TheWinAmountNeverShowsThroughTheGetMoreText) {
    const OVLabel* tabText = bar->getMoreLabel;
    // Without this the loop would pass trivially on a tab that was hidden from the start.
    ASSERT_TRUE(engine::isVisibleInTree(*tabText));
    bar->displayWin(50, HeaderBar::WIN_AMOUNT_DISPLAY_TIME);
    // Through the fade in, the stay and the fade out, frame by frame.
    for (int frame = 0; frame < 200; ++frame) {
        frames(1);
        // A plate that is visible but fully transparent covers nothing, so it does not count as
        // shown.
        const bool plateShown = bar->winHolder->isVisible() && bar->winHolder->getOpacity() > 0;
        EXPECT_FALSE(plateShown && engine::isVisibleInTree(*tabText)) << "frame " << frame;
    }
    EXPECT_FALSE(bar->winHolder->isVisible());
    EXPECT_TRUE(engine::isVisibleInTree(*tabText)) << "the tab reads again once the win has gone";
}

TEST_F(HeaderBarTest, EachButtonOpensItsPopupAboveEverything) {
    const struct {
        std::function<GWButton*()> button;
        // The lambdas return the dynamic_cast pointer, which converts to bool: a popup of another
        // type gives null and so false.
        std::function<bool(engine::Node*)> isExpected;
        const char* title;
    } cases[] = {
        {[&] { return bar->infoButton; }, [](engine::Node* n) { return dynamic_cast<HeaderPopupStats*>(n); }, "Stats"},
        {[&] { return bar->shopButton; }, [](engine::Node* n) { return dynamic_cast<HeaderPopupShop*>(n); }, "Store"},
        {[&] { return bar->getMoreButton; }, [](engine::Node* n) { return dynamic_cast<HeaderPopupShop*>(n); },
         "Store"},
        {[&] { return bar->optionsButton; }, [](engine::Node* n) { return dynamic_cast<HeaderPopupOptions*>(n); },
         "Options"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const int before = HeaderPopup::getCount();
        // The popup must land ten above the highest child, 50 + 10 = 60. The nodes added by
        // earlier rows stay in the scene at the same 50, so the expected order is the same for
        // every row.
        scene->addChild(engine::Node::create(), 50);
        tap(c.button());
        const auto popups = childrenOf<HeaderPopup>(scene);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_TRUE(c.isExpected(popups[0]));
        EXPECT_STREQ(popups[0]->getPopupName(), c.title);
        EXPECT_EQ(popups[0]->getLocalZOrder(), 60);
        EXPECT_EQ(popups[0]->getPosition(),
                  engine::Vec2(stage().getWinSize().width / 2, stage().getWinSize().height / 2));
        EXPECT_EQ(HeaderPopup::getCount(), before + 1);
        popups[0]->onCloseButtonPressed();
        frames(1);
        EXPECT_EQ(HeaderPopup::getCount(), before);
    }
}

TEST_F(HeaderBarTest, PopupsGoAboveTheHighestChildAndNeedAParent) {
    // Ten above this would be 2147483650, past INT_MAX (2147483647), so the order has to stop at
    // the limit instead of wrapping to a negative one.
    scene->addChild(engine::Node::create(), 2147483640);
    HeaderPopup* popup = HeaderPopupStats::create();
    ASSERT_TRUE(bar->openPopup(popup));
    EXPECT_EQ(popup->getLocalZOrder(), INT_MAX);

    const engine::RefPtr<HeaderBar> loose(HeaderBar::create());
    // This bar has no parent to put a popup on, so the call reports false, as it does for a null
    // popup.
    EXPECT_FALSE(loose->openPopup(HeaderPopupStats::create()));
    EXPECT_FALSE(bar->openPopup(nullptr));
}

TEST_F(HeaderBarTest, ExitButtonActsByItsAction) {
    EXPECT_EQ(bar->getBackButtonAction(), BACK_BUTTON_MAIN_MENU);
    EXPECT_FALSE(bar->setBackButtonAction(3));
    EXPECT_FALSE(bar->setBackButtonAction(-1));
    EXPECT_EQ(bar->getBackButtonAction(), BACK_BUTTON_MAIN_MENU);

    ASSERT_TRUE(bar->setBackButtonAction(BACK_BUTTON_NONE));
    tap(bar->exitButton);
    EXPECT_FALSE(stage().isEndRequested());
    EXPECT_EQ(GWSceneManager::sharedSceneManager()->currentScene(), scene);

    // The disabled tap comes before the enabled one because nothing in this test takes back an end
    // request once it is made.
    ASSERT_TRUE(bar->setBackButtonAction(BACK_BUTTON_QUIT));
    bar->disableBackButton();
    EXPECT_FALSE(bar->isBackButtonEnabled());
    tap(bar->exitButton);
    EXPECT_FALSE(stage().isEndRequested()) << "a disabled exit button does nothing";
    bar->enableBackButton();
    tap(bar->exitButton);
    EXPECT_TRUE(stage().isEndRequested());

    ASSERT_TRUE(bar->setBackButtonAction(BACK_BUTTON_MAIN_MENU));
    // Comes last because it replaces the scene that holds the bar.
    tap(bar->exitButton);
    EXPECT_NE(dynamic_cast<MainMenuScene*>(GWSceneManager::sharedSceneManager()->currentScene()), nullptr);
}

TEST_F(HeaderBarTest, OutOfTicketsOffersTheStore) {
    GWMessageBox* box =
        HeaderBar::showOutOfTickets("Out of tickets!", "You need at least 1 ticket to play a mini-game.");
    ASSERT_NE(box, nullptr);
    frames(2);
    ASSERT_EQ(box->numberOfButtons(), 2);
    EXPECT_EQ(box->getButtonLabel(0), "Close");
    EXPECT_EQ(box->getButtonLabel(1), "Get More");
    tap(box->getButtons()[1]);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    const auto popups = childrenOf<HeaderPopupShop>(scene);
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(HeaderBarTest, MiniGamesNeedATicketAndStartByNameOrAtRandom) {
    RegisteredMiniGames games;

    bar->startMiniGame("Lucky Wheel");
    frames(2);
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    EXPECT_EQ(games.wheel.scenesBuilt, 0);

    GWUserData::sharedUserData()->setTickets(1);
    // The name matches despite the leading space and the lower case.
    bar->startMiniGame(" lucky wheel");
    EXPECT_EQ(games.wheel.scenesBuilt, 1);
    EXPECT_NE(GWSceneManager::sharedSceneManager()->currentScene(), scene);
    EXPECT_EQ(GWUserData::sharedUserData()->tickets, 1) << "the mini-game takes the ticket when played";
    bar->startMiniGame("Slots");
    bar->onStartMiniGame();
    // Either game may be the one picked, so the sum is checked: one scene from the named start,
    // one from a name that is not registered and one from the start without a name. The single
    // ticket covers all three.
    EXPECT_EQ(games.wheel.scenesBuilt + games.scratch.scenesBuilt, 3);
}

}  // namespace

namespace {

TEST_F(HeaderBarTest, PushPromptEnablesAndSavesOnYesAndExplainsOnNo) {
    int yes = 0;
    int no = 0;
    const auto ask = [&] {
        bar->askUserToEnablePush(engine::CallFunc::create([&yes] { ++yes; }),
                                 engine::CallFunc::create([&no] { ++no; }));
        frames(2);
    };

    GWUserData::sharedUserData()->pushPermission = false;
    ask();
    ASSERT_NE(buttonLabelled("Yes"), nullptr);
    tap(buttonLabelled("Yes"));
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(called("enablePush()"));
    EXPECT_TRUE(GWUserData::sharedUserData()->pushPermission);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    // Cleared in memory only, so the true found after loading can have come only from the file.
    GWUserData::sharedUserData()->pushPermission = false;
    loadUserData();
    EXPECT_TRUE(GWUserData::sharedUserData()->pushPermission) << "the answer was saved";

    // The permission is already granted here, and the prompt still appears.
    ask();
    tap(buttonLabelled("No"));
    frames(2);
    EXPECT_EQ(no, 0) << "the explanation comes first";
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    tap(buttonLabelled("Okay"));
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

}  // namespace
