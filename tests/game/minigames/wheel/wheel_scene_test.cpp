/*
 * Drives the spin-the-wheel scene through touches, button taps and direct calls, then compares its
 * physics, labels, sounds and recorded calls with the player record in memory and in the save
 * file. Each test starts from a fresh scene that has finished fading in. Tests set the ticket
 * count before they act, because it decides whether a press or flick becomes a paid spin. The
 * helpers either turn the wheel with a simulated finger or place a chosen segment under the
 * pointer, so prizes can be checked without depending on where a spin ends.
 */
#include "minigames/wheel/SpinTheWheelScene.h"

#include "engine/host/ScriptPrints.h"
#include "engine/scene/Sprite.h"
#include "game/minigames/MiniGameFixture.h"
#include "minigames/WinPopupMessage.h"
#include "platform/GWScreenSize.h"
#include "shell/FooterBar.h"
#include "shell/MainMenuScene.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using GWHelperFunctions::dynamicSize;

class WheelSceneTest : public MiniGameFixture {
protected:
    void SetUp() override {
        MiniGameFixture::SetUp();
        wheel = show(SpinTheWheelScene::create());
        ASSERT_NE(wheel, nullptr);
        // Showing the scene may record calls of its own; clearing them leaves called() to answer
        // only for what the test does.
        calls.clear();
    }

    engine::Vec2 centre() const { return wheel->wheel->getPosition(); }
    // A point at `radius` from the wheel centre, `degrees` anticlockwise from 3 o'clock.
    engine::Vec2 around(float degrees, float radius) const {
        const float radians = degrees * static_cast<float>(M_PI) / 180.f;
        return centre() + engine::Vec2(radius * std::cos(radians), radius * std::sin(radians));
    }
    // A finger on the wheel moving from one angle to another in even steps, one per frame, released
    // with the last step.
    void flick(float fromDegrees, float toDegrees, int steps, float radius) {
        sendTouch(engine::TouchPhase::Began, around(fromDegrees, radius));
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const engine::Vec2 at = around(fromDegrees + (toDegrees - fromDegrees) * i / steps, radius);
            sendTouch(engine::TouchPhase::Moved, at);
            // The release shares a frame with the last move. A held wheel loses a tenth of its
            // speed each frame, so a separate release frame would weaken the flick.
            if (i == steps) sendTouch(engine::TouchPhase::Ended, at);
            frames(1);
        }
    }
    // Puts segment `segment` under the pointer.
    void restOn(int segment) {
        // Segments are numbered against the rotation: centre k shows segment 31 - k. Segment 13
        // therefore needs centre 18, a rotation of 18 x 11.25 + 5.625 = 208.125 degrees.
        wheel->getPhysics().rotation = SpinTheWheelPhysics::segmentCentre(31 - segment);
        // A zero-length update lets the scene take up the new rotation without any time passing.
        wheel->update(0);
    }
    int spinUntilStopped() {
        int count = 0;
        // The limit turns a wheel that never settles into a failed check in the caller instead of
        // an endless loop.
        while (wheel->isSpinning() && count < 2000) {
            frames(1);
            ++count;
        }
        return count;
    }
    bool onCentre() const {
        // Centres lie half a segment past each multiple of 11.25 degrees, so a whole k means a
        // centre: 208.125 gives 18.
        const float k = (wheel->getPhysics().rotation - 5.625f) / 11.25f;
        return std::fabs(k - std::round(k)) < 1e-5f;
    }

    SpinTheWheelScene* wheel = nullptr;
};

TEST_F(WheelSceneTest, TheLabelAtThreeOClockIsTheSegmentReadUnderThePointer) {
    EXPECT_STREQ(wheel->getSceneName(), "Spin The Wheel");
    EXPECT_TRUE(onCentre());
    for (int segment : {0, 5, 13, 24, 31}) {
        restOn(segment);
        int nearest = -1;
        float best = 1e9f;
        for (int i = 0; i < 32; ++i) {
            const engine::Vec2 at = wheel->segmentLabels[i]->convertToWorldSpaceAR(engine::Vec2());
            // The label at 9 o'clock is as level with the centre as the one at 3 o'clock, so
            // labels on the left get a penalty no real distance can reach.
            const float gap = std::fabs(at.y - centre().y) + (at.x < centre().x ? 1e6f : 0.f);
            if (gap < best) best = gap, nearest = i;
        }
        // Both the label drawn at the pointer and the segment the scene computes must match;
        // either could be off by one without the other.
        EXPECT_EQ(nearest, segment);
        EXPECT_EQ(wheel->segmentUnderPointer(), segment);
    }
    EXPECT_EQ(static_cast<OVLabel*>(wheel->segmentLabels[13])->getString(), "$25K");
    EXPECT_EQ(static_cast<OVLabel*>(wheel->segmentLabels[0])->getString(), "3 Tickets");
    EXPECT_EQ(wheel->footerBar->getMode(), FOOTER_BAR_MODE_CORNER);
}

TEST_F(WheelSceneTest, TheMiddleButtonPaysOneTicketAndCreditsThePrizeWhereTheWheelStops) {
    user().tickets = 1;
    tap(wheel->middleButton);
    EXPECT_TRUE(wheel->isSpinning());
    EXPECT_EQ(user().tickets, 0);
    EXPECT_TRUE(called("trackEvent(Spin Wheel)"));
    EXPECT_FALSE(wheel->backButton->getEnabled());
    EXPECT_FALSE(wheel->headerBar->isBackButtonEnabled());
    // A second press during the spin does nothing.
    tap(wheel->middleButton);
    // The only ticket is already spent, so a press that was not ignored would bring up the message
    // box that explains the missing ticket.
    EXPECT_EQ(GWMessageBox::getCount(), 0);

    const long long chipsBefore = user().chips;
    spinUntilStopped();
    ASSERT_FALSE(wheel->isSpinning());
    EXPECT_TRUE(onCentre());
    const int segment = wheel->segmentUnderPointer();
    EXPECT_EQ(wheel->getLastPrizeSegment(), segment);
    EXPECT_TRUE(wheel->isPrizeHighlighted());
    // No multiplier has been won in this fresh scene, so the award is worked out with a factor of
    // 1.
    const SpinTheWheelAward award = awardFor(prizeData[segment].value, 1);
    EXPECT_EQ(user().chips, chipsBefore + award.chips);
    // Paying left zero tickets, so the total now is the award alone.
    EXPECT_EQ(user().tickets, award.tickets);
    EXPECT_EQ(timesPlayed("Win.wav"), 1);
    EXPECT_GT(timesPlayed("slot_beep.wav"), 2);
    EXPECT_TRUE(wheel->backButton->getEnabled());
    EXPECT_TRUE(wheel->headerBar->isBackButtonEnabled());
    EXPECT_EQ(saved().tickets, award.tickets);
    EXPECT_EQ(saved().chips, user().chips);
}

TEST_F(WheelSceneTest, EveryPrizeKindIsCreditedRecordedAnnouncedAndSaved) {
    user().tickets = 5;
    user().chips = 1000;
    const struct {
        int segment;
        long long chips;
        int tickets;  // added
        std::int64_t multiplier;
        const char* label;
    } steps[] = {
        {1, 2500, 0, 1, nullptr},                       // chips
        {8, 0, 1, 2, "x2"},                             // multiplier: the ticket back, doubled
        {24, 0, 1, 4, "x4"},                            // again
        {13, 100000, 0, 1, "x4"},                       // 25000 x 4; the label blinks out and resets with the next spin
        {24, 0, 1, 2, "x2"},      {16, 0, 6, 1, "x2"},  // three tickets x 2
    };
    // Running totals of what each step should have added; the mini totals start at zero because
    // they count winnings, not the balance.
    long long chips = user().chips, miniChips = 0;
    int tickets = user().tickets, miniTickets = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.segment);
        restOn(step.segment);
        // Called directly, without a spin, so no ticket is paid and the table's ticket numbers are
        // pure additions.
        wheel->givePrize();
        chips += step.chips;
        miniChips += step.chips;
        tickets += step.tickets;
        // The ticket handed back with a multiplier raises the balance but is not counted as ticket
        // winnings; only a ticket prize is, such as segment 16 with 3 x 2 = 6.
        if (prizeData[step.segment].value == PRIZE_TICKETS) miniTickets += step.tickets;
        EXPECT_EQ(user().chips, chips);
        EXPECT_EQ(user().miniChips, miniChips);
        EXPECT_EQ(user().tickets, tickets);
        EXPECT_EQ(user().miniTickets, miniTickets);
        EXPECT_EQ(wheel->getMultiplier(), step.multiplier);
        // A null label means the step makes no claim about the text.
        if (step.label != nullptr) {
            EXPECT_EQ(wheel->multiplierLabel->getString(), step.label);
        }
        EXPECT_EQ(saved().chips, chips);
        EXPECT_EQ(saved().tickets, tickets);
        if (step.chips > 0) {
            EXPECT_EQ(wheel->winPopup->getCurrentMessage(), WIN_MESSAGE_WINNER);
            EXPECT_TRUE(wheel->headerBar->winLabel->isVisible() || wheel->headerBar->winHolder->isVisible());
        }
        EXPECT_TRUE(wheel->isPrizeHighlighted());
        EXPECT_GT(wheel->segmentLabels[step.segment]->getNumberOfRunningActions(), 0u);
    }
    // A spin with multiplier 1 hides the label; with a multiplier waiting it stays up.
    wheel->startSpin(dynamicSize(200));
    EXPECT_FALSE(wheel->multiplierLabel->isVisible());
    EXPECT_FALSE(wheel->isPrizeHighlighted());
    // Segment 16 won last and its label was still animating; starting a spin must bring it back to
    // full opacity.
    EXPECT_EQ(wheel->segmentLabels[16]->getOpacity(), 255);
}

TEST_F(WheelSceneTest, FlicksOnTheRightHalfSpinWeakOnesOnlyCoastAndTheLeftHalfNeverTurns) {
    user().tickets = 2;
    // 85 percent of the way from the centre to the rim.
    const float radius = 0.85f * wheel->wheel->getContentSize().height / 2;
    // Slow: 2 degrees a frame is below the flick threshold. The wheel turns, nothing is paid.
    const float before = wheel->getPhysics().rotation;
    flick(30, 22, 4, radius);
    EXPECT_FALSE(wheel->isSpinning());
    frames(60);
    EXPECT_NE(wheel->getPhysics().rotation, before);
    EXPECT_EQ(wheel->getPhysics().speed, 0);
    EXPECT_EQ(user().tickets, 2);
    EXPECT_EQ(timesPlayed("Win.wav"), 0);

    // The left half: a touch there is not the wheel's.
    const float resting = wheel->getPhysics().rotation;
    sendTouch(engine::TouchPhase::Began, engine::Vec2(0.3f * stage().getWinSize().width, centre().y + 150));
    sendTouch(engine::TouchPhase::Moved, engine::Vec2(0.3f * stage().getWinSize().width, centre().y - 150));
    sendTouch(engine::TouchPhase::Ended, engine::Vec2(0.3f * stage().getWinSize().width, centre().y - 150));
    frames(30);
    // Exact equality is intended: a touch that is not the wheel's must not move it even slightly.
    EXPECT_EQ(wheel->getPhysics().rotation, resting);

    // Anticlockwise and hard: paid, settled on the next centre anticlockwise, that segment paid.
    const long long chipsBefore = user().chips;
    // Ten degrees a frame, five times the weak flick above, and in the other direction, which
    // makes the speed negative.
    flick(-30, 30, 6, radius);
    ASSERT_TRUE(wheel->isSpinning());
    EXPECT_LT(wheel->getPhysics().speed, 0);
    EXPECT_EQ(user().tickets, 1);
    spinUntilStopped();
    EXPECT_TRUE(onCentre());
    const SpinTheWheelAward award = awardFor(prizeData[wheel->segmentUnderPointer()].value, 1);
    EXPECT_EQ(user().chips, chipsBefore + award.chips);
    // Two tickets less the one paid, plus whatever the segment awards.
    EXPECT_EQ(user().tickets, 1 + award.tickets);
}

TEST_F(WheelSceneTest, AFingerSlidingToTheLeftHalfLetsGoOfTheWheelThere) {
    user().tickets = 1;
    const float x = stage().getWinSize().width / 2;
    sendTouch(engine::TouchPhase::Began, engine::Vec2(x + 20, centre().y + 100));
    frames(1);
    sendTouch(engine::TouchPhase::Moved, engine::Vec2(x + 10, centre().y - 60));
    frames(1);
    // Crossing the middle ends the touch as a release: this flick is hard enough to be paid.
    sendTouch(engine::TouchPhase::Moved, engine::Vec2(x - 5, centre().y - 140));
    frames(1);
    EXPECT_FALSE(wheel->getPhysics().touching);
    EXPECT_TRUE(wheel->isSpinning());
    // Kept for its sign, which is compared after the later moves.
    const float speed = wheel->getPhysics().speed;
    // Later moves on the right half no longer steer it.
    sendTouch(engine::TouchPhase::Moved, engine::Vec2(x + 40, centre().y + 140));
    sendTouch(engine::TouchPhase::Ended, engine::Vec2(x + 40, centre().y + 140));
    frames(1);
    // Those moves go upwards on the right side, which would turn a held wheel anticlockwise. A
    // positive product means it still turns the way it was released.
    EXPECT_GT(wheel->getPhysics().speed * speed, 0);
}

TEST_F(WheelSceneTest, WithoutATicketNothingIsPaidAndTheButtonExplains) {
    user().tickets = 0;
    tap(wheel->middleButton);
    EXPECT_FALSE(wheel->isSpinning());
    EXPECT_GT(wheel->getPhysics().speed, 0);  // it still coasts
    frames(2);
    ASSERT_EQ(GWMessageBox::getCount(), 1);
    frames(120);
    EXPECT_EQ(wheel->getPhysics().speed, 0);
    EXPECT_EQ(timesPlayed("Win.wav"), 0);
    EXPECT_EQ(user().tickets, 0);
    // The event belongs to a paid spin, so a coast must not record it.
    EXPECT_FALSE(called("trackEvent(Spin Wheel)"));
}

TEST_F(WheelSceneTest, WithoutATicketAFlickIsTakenButTurnsNothing) {
    user().tickets = 0;
    const float rotation = wheel->getPhysics().rotation;
    // The same flick that starts a paid spin when there is a ticket.
    flick(-30, 30, 6, 0.85f * wheel->wheel->getContentSize().height / 2);
    frames(30);
    // Unlike the button, a flick without a ticket gives no coast: the wheel neither follows the
    // finger nor turns after the release.
    EXPECT_EQ(wheel->getPhysics().rotation, rotation);
    // Only the button explains the missing ticket.
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

TEST_F(WheelSceneTest, PrintAnswersTheWheelAndLeavingSaves) {
    restOn(13);
    const auto answer = engine::ScriptPrints::shared().answer("wheel");
    ASSERT_TRUE(answer.has_value());
    // Segment 13 rests at centre 18, hence 208.125, and nothing has been won, hence multiplier 1.
    EXPECT_EQ(*answer, "rotation 208.125 speed 0.000 multiplier 1 segment 13 spinning 0");

    user().tickets = 7;
    wheel->onBackButtonPressed();
    // Long enough for the change to the main menu to finish, after which the wheel's print has no
    // scene to describe.
    frames(140);
    EXPECT_EQ(engine::ScriptPrints::shared().answer("wheel"), "none");
    EXPECT_NE(dynamic_cast<MainMenuScene*>(GWSceneManager::sharedSceneManager()->currentScene()), nullptr);
    // The count was changed only in memory and no prize was given since, so the file can hold 7
    // only because leaving saved it.
    EXPECT_EQ(saved().tickets, 7);
}

}  // namespace
