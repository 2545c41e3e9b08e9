// Keyboard play over the shell's screens: the back key closes the topmost popup or message box as its
// close button would (and a box without one stays), nothing behind an open one hears a key, and the
// arrows, Tab and Return drive a box's buttons with a focus ring that a touch takes away again.
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "framework/GWLayer.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopup.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupPlaceholders.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"
#include "shell/RedeemPopup.h"
#include "support/ShellFixture.h"
#include "widgets/FocusRing.h"
#include "engine/scene/ColorLayer.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/KeyboardFocus.h"

#include <functional>

namespace {

class KeyboardTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        bar = addHeaderBar();
        ASSERT_NE(bar, nullptr);
    }

    void key(int code) {
        stage().keyPressed(code);
        frames(1);
        stage().keyReleased(code);
        frames(1);
    }

    HeaderBar* bar = nullptr;
};

TEST_F(KeyboardTest, TheBackKeyClosesEachPopupAsItsCloseButtonDoes) {
    const struct {
        const char* name;
        std::function<HeaderPopup*()> make;
    } popups[] = {
        {"stats", [] { return HeaderPopupStats::create(); }},
        {"store", [] { return HeaderPopupShop::create(0); }},
        {"options", [] { return HeaderPopupOptions::create(); }},
        {"leaders", [] { return HeaderPopupLeaders::create(); }},
        {"medals", [] { return HeaderPopupMedals::create(); }},
        {"redeem", [] { return RedeemPopup::createWithCode("SPRING"); }},
    };
    for (const auto& popup : popups) {
        SCOPED_TRACE(popup.name);
        ASSERT_TRUE(bar->openPopup(popup.make()));
        frames(1);
        ASSERT_EQ(HeaderPopup::getCount(), 1);
        calls.clear();
        key(engine::KEY_BACK);
        EXPECT_EQ(HeaderPopup::getCount(), 0);
        // The close reports the screen under the popup, as the close button's does.
        EXPECT_TRUE(called("trackScreen(" + std::string(scene->getSceneName()) + ")"));
    }
}

TEST_F(KeyboardTest, TheBackKeyClosesTheTopmostMessageBoxOnlyWhereItHasACloseButton) {
    const GWMessageBoxButtonInfo okay{"Okay", nullptr, false};
    GWMessageBox::show("Under", "First", nullptr);
    GWMessageBox::show("Over", "Second", nullptr);
    frames(1);
    ASSERT_EQ(GWMessageBox::getCount(), 2);
    key(engine::KEY_BACK);
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    key(engine::KEY_BACK);
    EXPECT_EQ(GWMessageBox::getCount(), 0);

    GWMessageBox::show("Pick one", "No way out but the button", nullptr, false, &okay, nullptr);
    frames(1);
    key(engine::KEY_BACK);
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    key(engine::KEY_RETURN);  // the first key of keyboard play only shows the ring
    key(engine::KEY_RETURN);
    frames(1);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

TEST_F(KeyboardTest, NothingBehindAnOpenBoxOrPopupHearsAKey) {
    std::vector<int> heard;
    engine::KeyListener* behind = engine::KeyListener::create();
    behind->onKeyReleased = [&](int code) { heard.push_back(code); };
    engine::EventDispatcher::getInstance().addListener(behind, scene);
    GWMessageBox::show("Box", "Open", nullptr);
    frames(1);
    key(engine::KEY_RETURN);
    key(engine::KEY_BACK);
    EXPECT_TRUE(heard.empty());
    bar->onInfoPressed();
    frames(1);
    key(engine::KEY_LEFT);
    key(engine::KEY_BACK);
    EXPECT_TRUE(heard.empty());
    key(engine::KEY_BACK);
    EXPECT_EQ(heard, std::vector<int>{engine::KEY_BACK}) << "with nothing open the screen hears its keys again";
}

TEST_F(KeyboardTest, ArrowsTabAndReturnDriveABoxsButtonsAndATouchHidesTheRing) {
    bool gotMore = false;
    const GWMessageBoxButtonInfo close{"Close", nullptr, false};
    const GWMessageBoxButtonInfo more{"Get More", engine::CallFunc::create([&] { gotMore = true; }), false};
    GWMessageBox* box = GWMessageBox::show("Out of Tickets!", "None left.", &close, &more, nullptr);
    frames(1);
    KeyboardFocus* keys = KeyboardFocus::of(box->getOverlay());
    ASSERT_NE(keys, nullptr);
    EXPECT_FALSE(keys->isRingShown());

    key(engine::KEY_DOWN);
    ASSERT_TRUE(keys->isRingShown());
    // Reading order: the close button in the title row, then the row of buttons.
    EXPECT_EQ(keys->getFocusedKey(), box->getCloseButton());
    // Down goes to the nearest button below: the right one, under the close button.
    key(engine::KEY_DOWN);
    EXPECT_EQ(keys->getFocusedKey(), box->getButtons()[1]);
    key(engine::KEY_LEFT);
    EXPECT_EQ(keys->getFocusedKey(), box->getButtons()[0]);
    key(engine::KEY_LEFT);
    EXPECT_EQ(keys->getFocusedKey(), box->getButtons()[0]) << "nothing further left";
    key(engine::KEY_TAB);
    EXPECT_EQ(keys->getFocusedKey(), box->getButtons()[1]);
    key(engine::KEY_TAB);
    EXPECT_EQ(keys->getFocusedKey(), box->getCloseButton()) << "Tab wraps round";
    key(engine::KEY_TAB);
    // The ring frames the focused button.
    const engine::Rect ring = keys->getRing()->getBoundingBox();
    const engine::Vec2 centre = keys->convertToNodeSpace(box->getButtons()[0]->convertToWorldSpace(engine::Vec2()));
    EXPECT_TRUE(ring.containsPoint(centre));

    tap(box->getPanel(), engine::Vec2(10, 10));
    EXPECT_FALSE(keys->isRingShown()) << "a touch hides the ring";
    key(engine::KEY_RIGHT);
    key(engine::KEY_TAB);
    key(engine::KEY_TAB);
    key(engine::KEY_SPACE);
    frames(1);
    EXPECT_TRUE(gotMore);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

}  // namespace
