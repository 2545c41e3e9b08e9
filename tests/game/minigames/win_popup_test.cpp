/*
 * Drives the win banner on a test stage and checks what a player would see and hear while it runs.
 * The fixture puts one hidden popup into a running scene; the tests then call show or close, step
 * the clock in fixed frames, and read back scale, tab position, word sprites and played sounds.
 * Time adds up within a test, so the moments passed to advanceTo must rise. The last test stands
 * outside the fixture because it needs a process without a sound manager.
 */
#include "minigames/WinPopupMessage.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GameArtStage.h"
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WinPopupTest : public GameArtStage {
protected:
    void SetUp() override {
        GameArtStage::SetUp();
        scene = runScene();
        popup = WinPopupMessage::create();
        // A fatal failure in SetUp makes the test framework skip the test body, which is why the
        // tests use popup without checking it again.
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
    }

    // Steps 1/60 s frames until `seconds` have passed since the last call.
    void advanceTo(float seconds) {
        // Half a frame of slack keeps rounding in the summed time from costing or adding a frame.
        // For 0.10 s, five frames give 0.083 + 0.008, still below the target, and the sixth gives
        // 0.108, so six frames run. A moment already reached runs none.
        while (elapsed + FRAME / 2 < seconds) {
            frames(1);
            elapsed += FRAME;
        }
    }
    // How far the tab hangs below its rest position: y grows upwards, so rest minus current is
    // positive once the tab slides out and zero while it is tucked in.
    float tabDrop() const { return popup->getAmountHolderRestPosition().y - popup->getAmountHolder()->getPositionY(); }
    // Length of the full slide, taken from the popup's own constant and the holder's height, so
    // the expectations follow the artwork.
    float tabTravel() const {
        return WinPopupMessage::TAB_SHOWN_FRACTION * popup->getAmountHolder()->getContentSize().height;
    }

    engine::Scene* scene = nullptr;
    WinPopupMessage* popup = nullptr;
    // Counts from the start of the test, not from the latest show; neither close nor show resets
    // it.
    float elapsed = 0;
};

TEST_F(WinPopupTest, StartsHiddenWithTheTabTuckedBehindTheWordHolder) {
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(popup->getCurrentMessage(), -1);
    const engine::Sprite* holder = popup->getAmountHolder();
    const engine::Sprite* words = popup->getWordHolder();
    // Bottom edges level: the tab hides behind the word holder.
    EXPECT_FLOAT_EQ(holder->getBoundingBox().getMinY(), words->getBoundingBox().getMinY());
    // With a holder of no height, the tab travel would be zero and the size check below would say
    // nothing about the tab.
    EXPECT_GT(holder->getContentSize().height, 0);
    EXPECT_FLOAT_EQ(popup->getContentSize().height, words->getContentSize().height + tabTravel());
    for (int type = 0; type < WinPopupMessage::NUMBER_OF_MESSAGE_TYPES; ++type)
        EXPECT_FALSE(popup->getWordSprite(type)->isVisible()) << type;
}

TEST_F(WinPopupTest, OneDisplayPopsInHoldsShrinksAndCloses) {
    popup->show(WIN_MESSAGE_WINNER, 2500);
    EXPECT_TRUE(popup->isVisible());
    // No frame has run yet, so show itself must set the scale to zero; otherwise the banner would
    // appear at full size for one frame.
    EXPECT_FLOAT_EQ(popup->getScale(), 0);

    const struct {
        float at;
        bool visible;
        float minScale, maxScale;
        // A negative share marks a tab in mid-slide, where only "strictly between tucked and fully
        // out" is checked.
        float tabShare;  // of the full slide
    } timeline[] = {
        {0.10f, true, 0.01f, 2.0f, 0.0f},   // popping in, tab still waiting
        {0.50f, true, 0.5f, 2.0f, -1},      // elastic, tab on its way
        {0.90f, true, 0.5f, 2.0f, 1.0f},    // tab out since 0.775 s
        {1.50f, true, 1.0f, 1.0f, 1.0f},    // holding
        {2.95f, true, 1.0f, 1.0f, 1.0f},    // still holding
        {3.20f, true, 0.01f, 0.99f, 1.0f},  // shrinking away
        {3.45f, false, 1.0f, 1.0f, 0.0f},   // closed: hidden, reset for the next show
    };
    // Rows must stay in order of time, because each one continues the same display from where the
    // last stopped.
    for (const auto& point : timeline) {
        advanceTo(point.at);
        EXPECT_EQ(popup->isVisible(), point.visible) << point.at;
        EXPECT_GE(popup->getScale(), point.minScale) << point.at;
        EXPECT_LE(popup->getScale(), point.maxScale) << point.at;
        if (point.tabShare >= 0) {
            EXPECT_NEAR(tabDrop(), point.tabShare * tabTravel(), 0.01f) << point.at;
        } else {
            EXPECT_GT(tabDrop(), 0) << point.at;
            EXPECT_LT(tabDrop(), tabTravel()) << point.at;
        }
    }
    // An action left over from this display could still move, scale or hide the next one.
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(popup->getAmountHolder()->getNumberOfRunningActions(), 0u);
    // The word of the last message stays selected until the next show swaps it.
    EXPECT_EQ(popup->getCurrentMessage(), WIN_MESSAGE_WINNER);
    // This reads the sprite's own flag, which stays set although its parent popup is now hidden.
    EXPECT_TRUE(popup->getWordSprite(WIN_MESSAGE_WINNER)->isVisible());
}

// The tab appears for amounts above zero and stays hidden for 0 and -5. A new table shows its
// fixed text in place of the amount, and large sums switch to the short form: 999999 gives
// $999,999 but 2500000 gives $2.5M.
TEST_F(WinPopupTest, AmountWordAndSoundByMessage) {
    const struct {
        int type;
        long long amount;
        bool tabShown;
        const char* text;  // null: not checked
        // One of these files must be played. Where three are listed, the test leaves open which
        // one is picked.
        std::vector<std::string> sounds;
    } cases[] = {
        {WIN_MESSAGE_WINNER, 0, false, nullptr, {"winner.wav"}},
        {WIN_MESSAGE_WINNER, 999999, true, "$999,999", {"winner.wav"}},
        {WIN_MESSAGE_WINNER, 2500000, true, "$2.5M", {"winner.wav"}},
        {WIN_MESSAGE_NEW_TABLE, 1, true, "New Table", {"winner.wav"}},
        {WIN_MESSAGE_PLAY_AGAIN, -5, false, nullptr, {"playAgain.wav"}},
        {WIN_MESSAGE_SO_CLOSE, 10, true, "$10", {"aww1.wav", "aww2.wav", "aww3.wav"}},
        {WIN_MESSAGE_BIG_WIN, 10, true, "$10", {"applause1.wav", "applause2.wav", "applause3.wav"}},
    };
    for (const auto& c : cases) {
        popup->close();
        // The list of played sounds keeps growing over the cases, so each show is measured as
        // exactly one more entry.
        const std::size_t before = played().size();
        popup->show(c.type, c.amount);
        EXPECT_EQ(popup->getCurrentMessage(), c.type);
        for (int type = 0; type < WinPopupMessage::NUMBER_OF_MESSAGE_TYPES; ++type)
            EXPECT_EQ(popup->getWordSprite(type)->isVisible(), type == c.type) << c.type << " word " << type;
        EXPECT_EQ(popup->getAmountHolder()->isVisible(), c.tabShown) << c.type << " " << c.amount;
        if (c.text) {
            EXPECT_EQ(popup->getAmountLabel()->getString(), c.text);
        }
        // Fatal, because the next check reads the last entry and would otherwise judge the sound
        // of an earlier case.
        ASSERT_EQ(played().size(), before + 1) << c.type;
        EXPECT_NE(std::find(c.sounds.begin(), c.sounds.end(), played().back()), c.sounds.end()) << played().back();
    }
    // The new-table banner shows the winner picture.
    EXPECT_EQ(popup->getWordSprite(WIN_MESSAGE_NEW_TABLE)->getTexture(),
              popup->getWordSprite(WIN_MESSAGE_WINNER)->getTexture());
}

TEST_F(WinPopupTest, TypesOutsideTheTableAreIgnored) {
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    for (int type : {-1, -2147483647 - 1, 5, 99}) {
        popup->show(type, 100);
        EXPECT_FALSE(popup->isVisible()) << type;
        EXPECT_EQ(popup->getCurrentMessage(), -1) << type;
    }
    EXPECT_TRUE(played().empty());
    EXPECT_EQ(popup->getNumberOfRunningActions(), 0u);
}

TEST_F(WinPopupTest, EveryShowStartsFromATuckedTabAndAResetScale) {
    popup->show(WIN_MESSAGE_WINNER, 100);
    advanceTo(0.9f);
    // Makes sure the tab is really out first; otherwise the zero drop after close would prove
    // nothing.
    ASSERT_GT(tabDrop(), 0);
    popup->close();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FLOAT_EQ(popup->getScale(), 1);
    EXPECT_FLOAT_EQ(tabDrop(), 0);

    // A show while a display is still running starts that display over.
    popup->show(WIN_MESSAGE_BIG_WIN, 100);
    advanceTo(1.5f);
    popup->show(WIN_MESSAGE_WINNER, 200);
    EXPECT_FLOAT_EQ(tabDrop(), 0);
    EXPECT_FLOAT_EQ(popup->getScale(), 0);
    EXPECT_FALSE(popup->getWordSprite(WIN_MESSAGE_BIG_WIN)->isVisible());
    // This is 2.9 s into the restarted display, still in its hold. The show it replaced began at
    // 0.9 s and would have closed by 0.9 + 3.45 = 4.35 s, so a timer left over from it would have
    // hidden the banner before 4.4 s.
    advanceTo(1.5f + 2.9f);
    EXPECT_TRUE(popup->isVisible());
}

TEST_F(WinPopupTest, PopupsShareTheTwoSoundGroups) {
    WinPopupMessage* second = WinPopupMessage::create();
    ASSERT_NE(second, nullptr);
    // The fixture's popup has already made both groups. A second popup must find them again, not
    // add two more groups or fill each one up to six sounds.
    EXPECT_EQ(audio.numberOfSoundGroups(), 2);
    for (const char* name : {"So Close", "Big Win"}) {
        ASSERT_NE(audio.getSoundGroup(name), nullptr) << name;
        EXPECT_EQ(audio.getSoundGroup(name)->numberOfSounds(), 3) << name;
    }
}

TEST_F(WinPopupTest, TheAnchorPlacesTheBannerAndNegativeSizesAreIgnored) {
    const engine::Size size = popup->getContentSize();
    const struct {
        bool setAnchor;
        engine::Vec2 anchor;
        engine::Vec2 centreOffset;  // of the banner's centre from the popup's position
    } cases[] = {
        {false, {}, {0, 0}},  // until an anchor is set, the banner is centred on the position
        {true, {0.5f, 0.5f}, {0, 0}},
        {true, {0, 0}, {size.width / 2, size.height / 2}},
        {true, {1, 1}, {-size.width / 2, -size.height / 2}},
    };
    for (const auto& c : cases) {
        WinPopupMessage* banner = WinPopupMessage::create();
        if (c.setAnchor) banner->setAnchorPoint(c.anchor);
        banner->setPosition(300, 200);
        scene->addChild(banner);
        // The pictures hang in an inner container, so its centre in world space tells where the
        // banner is really drawn, whatever the popup's own position says.
        const engine::Node* container = banner->getWordHolder()->getParent();
        const engine::Vec2 centre = container->convertToWorldSpace(
            engine::Vec2(container->getContentSize().width / 2, container->getContentSize().height / 2));
        EXPECT_NEAR(centre.x, 300 + c.centreOffset.x, 0.01f) << c.anchor.x;
        EXPECT_NEAR(centre.y, 200 + c.centreOffset.y, 0.01f) << c.anchor.y;
    }

    // One negative side rejects the whole call: the valid 10 beside it must not be taken over
    // either.
    popup->setContentSize(-1, 10);
    popup->setContentSize(10, -1);
    EXPECT_FLOAT_EQ(popup->getContentSize().width, size.width);
    EXPECT_FLOAT_EQ(popup->getContentSize().height, size.height);
    popup->setContentSize(engine::Size(40, 30));
    EXPECT_FLOAT_EQ(popup->getContentSize().width, 40);
    // An accepted size has to reach the inner container too, or the pictures would no longer be
    // centred on the popup.
    EXPECT_FLOAT_EQ(popup->getWordHolder()->getParent()->getContentSize().height, 30);
}

TEST(WinPopupWithoutAudio, CannotInitialiseWithoutASoundManager) {
    // Guards the precondition: a manager left alive by an earlier test would let create succeed.
    ASSERT_EQ(AudioManager::getInstance(), nullptr);
    EXPECT_EQ(WinPopupMessage::create(), nullptr);
    // No frame runs here to give back the pieces the failed popup had made.
    engine::AutoreleasePool::getInstance().drain();
}

}  // namespace
