/*
 * Plays the scratch card scene through simulated touches and checks the card, the player record
 * and the save file after each stroke. A card goes through two states: its first rub takes a
 * ticket (paid), and uncovering both fields of the pair credits the prize and ends it (no longer
 * ready). The tests find the pair by comparing field values with the prize, then rub across the
 * labels with strokes sized from the brush. The button for another card appears after the payout
 * and leads back to a whole, unpaid card.
 */
#include "minigames/scratch/ScratchCardScene.h"

#include "engine/host/ScriptPrints.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "game/minigames/MiniGameFixture.h"
#include "minigames/WinPopupMessage.h"
#include "shell/MainMenuScene.h"
#include "widgets/GWButton.h"
#include "widgets/GWMessageBox.h"
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

class ScratchSceneTest : public MiniGameFixture {
protected:
    // The seed has to be set before the scene is created, because creating it deals the card.
    // Clearing the recorded calls last leaves called() with what the test itself caused, not what
    // setting up did.
    void SetUp() override {
        MiniGameFixture::SetUp();
        user().tickets = 3;
        srand48(5);
        card = show(ScratchCardScene::create());
        ASSERT_NE(card, nullptr);
        calls.clear();
    }

    // One finger stroke in a straight line, as moves of a few points each, all within one frame.
    void stroke(engine::Vec2 from, engine::Vec2 to) {
        sendTouch(engine::TouchPhase::Began, from);
        // The extra move keeps each step under 6 points and the count above zero: 60 points make
        // 11 moves of about 5.5, and a stroke of no length still sends one.
        const int moves = 1 + static_cast<int>(from.distance(to) / 6);
        for (int i = 1; i <= moves; ++i)
            sendTouch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / moves));
        sendTouch(engine::TouchPhase::Ended, to);
        frames(1);
    }
    float labelWidth(int field) const { return card->fieldLabels[field]->getContentSize().width; }
    // Across the field's amount, a brush radius past each end, `dy` above its middle line.
    void rubAcross(int field, float dy = 0) {
        const engine::Vec2 centre = card->getFieldCentre(field);
        // Half the label alone would end the stroke on the last digit's edge; the added radius
        // carries the whole brush past it, so the ends are cleared as well as the middle.
        const float reach = labelWidth(field) / 2 + card->getBrushRadius();
        stroke(centre + engine::Vec2(-reach, dy), centre + engine::Vec2(reach, dy));
    }
    // Compares with the current prize, which the clean bonus raises at payout. After such a payout
    // the pair's own amounts no longer match, so a test that needs the pair later has to keep this
    // list from before.
    std::vector<int> pairFields() const {
        std::vector<int> fields;
        for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
            if (card->getFieldValue(field) == card->getPrize()) fields.push_back(field);
        return fields;
    }
    int otherField() const {
        for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
            if (card->getFieldValue(field) != card->getPrize()) return field;
        // Not reached with a proper deal, where four fields differ from the prize.
        return -1;
    }

    ScratchCardScene* card = nullptr;
};

TEST_F(ScratchSceneTest, SixAmountsInTwoRowsUnderAWholeCover) {
    EXPECT_STREQ(card->getSceneName(), "Scratch Card");
    const float pitch = card->getFieldPitch();
    const engine::Vec2 c = card->getCardCentre();
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field) {
        // Columns lie at -1, 0 and 1 pitch from the card's centre and rows 0.45 pitch above and
        // below it: field 5 is one pitch to the right in the lower row.
        const engine::Vec2 expected(c.x + static_cast<float>(field % 3 - 1) * pitch,
                                    c.y + (field < 3 ? 0.45f : -0.45f) * pitch);
        EXPECT_FLOAT_EQ(card->getFieldCentre(field).x, expected.x) << field;
        EXPECT_FLOAT_EQ(card->getFieldCentre(field).y, expected.y) << field;
        EXPECT_EQ(card->fieldLabels[field]->getString(), formatScratchAmount(card->getFieldValue(field)));
        EXPECT_FALSE(card->isFieldUncovered(field));
    }
    EXPECT_EQ(pairFields().size(), 2u);
    EXPECT_EQ(card->scratchMarks->getVertexCount(), 0u);
    // An inverted clip shows its content where the stencil is empty, so a card without marks is
    // fully covered.
    EXPECT_TRUE(card->coverClip->isInverted());
    EXPECT_FALSE(card->scratchAgainButton->isVisible());
    EXPECT_TRUE(card->isReady());
    EXPECT_FALSE(card->isPaid());
}

TEST_F(ScratchSceneTest, GoingStraightForThePairPaysTenPercentMoreInYellow) {
    // Prize, chips and pair are read before the first rub, because the payout changes the first
    // two and the pair can't be looked up by prize afterwards.
    const std::int64_t prize = card->getPrize();
    const long long chips = user().chips;
    const std::vector<int> pair = pairFields();
    rubAcross(pair[0]);
    EXPECT_TRUE(card->isReady());
    rubAcross(pair[1]);
    EXPECT_FALSE(card->isReady());
    EXPECT_EQ(card->getPrize(), withCleanScratchBonus(prize));
    EXPECT_EQ(user().chips, chips + withCleanScratchBonus(prize));
    EXPECT_EQ(user().miniChips, withCleanScratchBonus(prize));
    // The payout reaches the save file at once, without waiting for the player to leave the scene.
    EXPECT_EQ(saved().chips, user().chips);
    EXPECT_EQ(saved().tickets, 2);
    for (int field : pair) {
        EXPECT_EQ(card->fieldLabels[field]->getColor(), engine::Color3B(255, 255, 0));
        EXPECT_GT(card->fieldLabels[field]->getNumberOfRunningActions(), 0u);
    }
    EXPECT_EQ(card->winPopup->getCurrentMessage(), WIN_MESSAGE_WINNER);
    EXPECT_EQ(timesPlayed("Win.wav"), 1);
    EXPECT_TRUE(card->scratchAgainButton->isVisible());
    // Rubbing more after the payout pays nothing more.
    rubAcross(otherField());
    frames(2);
    EXPECT_EQ(user().chips, chips + withCleanScratchBonus(prize));
}

TEST_F(ScratchSceneTest, TouchingAnotherFieldFirstPaysThePlainPrize) {
    const std::int64_t prize = card->getPrize();
    const long long chips = user().chips;
    // Only a corner of the other field's square: touched, though nothing there is uncovered.
    const engine::Vec2 corner = card->getFieldCentre(otherField()) + engine::Vec2(0.35f, 0.35f) * card->getFieldPitch();
    stroke(corner, corner + engine::Vec2(3, 0));
    // The range is evaluated once, before the first rub, so a payout in the middle of the loop
    // can't change which fields are visited.
    for (int field : pairFields())
        rubAcross(field);
    EXPECT_FALSE(card->isReady());
    EXPECT_EQ(user().chips, chips + prize);
    // Looking the pair up again works here because the plain prize still equals the two amounts.
    // White labels show that the yellow belongs to the bonus.
    for (int field : pairFields())
        EXPECT_EQ(card->fieldLabels[field]->getColor(), engine::Color3B(255, 255, 255));
}

TEST_F(ScratchSceneTest, OnlyTheRealErasedCoverUncoversAField) {
    const std::vector<int> pair = pairFields();
    const float radius = card->getBrushRadius();
    const int field = pair[0];
    const engine::Vec2 centre = card->getFieldCentre(field);
    // The middle alone: a short stroke on the centre leaves both ends covered.
    stroke(centre + engine::Vec2(-2, 0), centre + engine::Vec2(2, 0));
    EXPECT_FALSE(card->isFieldUncovered(field));
    // Beside the amount: the brush's edge reaches the middle line, but not all around it.
    rubAcross(field, 0.9f * radius);
    // Touched and uncovered are separate states: the first is enough to lose the clean bonus, the
    // second is what the payout waits for.
    EXPECT_TRUE(card->isFieldTouched(field));
    EXPECT_FALSE(card->isFieldUncovered(field));
    // Half a brush off the line is close enough.
    rubAcross(field, 0.5f * radius);
    // Erasing adds up over the strokes. The earlier one reached a tenth of a radius below the
    // middle line and this one reaches half a radius, so the clearance required lies between the
    // two.
    EXPECT_TRUE(card->isFieldUncovered(field));
    // The other copy still covered: nothing paid yet.
    EXPECT_TRUE(card->isReady());
    rubAcross(pair[1]);
    EXPECT_FALSE(card->isReady());
}

TEST_F(ScratchSceneTest, OneTicketPerCardTakenAtTheFirstRubEvenBelowOnePoint) {
    const engine::Vec2 at = card->getFieldCentre(otherField());
    // A move of 0.4 points has to count as a rub; otherwise tiny movements could uncover a card
    // without its ticket being taken.
    stroke(at, at + engine::Vec2(0.4f, 0));
    EXPECT_TRUE(card->isPaid());
    EXPECT_EQ(user().tickets, 2);
    EXPECT_TRUE(called("trackEvent(Scratch Card)"));
    rubAcross(otherField());
    EXPECT_EQ(user().tickets, 2);
    for (int field : pairFields())
        rubAcross(field);
    EXPECT_EQ(user().tickets, 2);

    // The next card: dealt whole at once, its ticket taken at its own first rub.
    tap(card->scratchAgainButton);
    EXPECT_FALSE(card->scratchAgainButton->isVisible());
    EXPECT_TRUE(card->isReady());
    EXPECT_FALSE(card->isPaid());
    EXPECT_EQ(card->scratchMarks->getVertexCount(), 0u);
    EXPECT_EQ(card->getCoverMask().erasedShare(), 0.f);
    // Dealing costs nothing by itself, so a player who leaves before rubbing the new card keeps
    // the ticket.
    EXPECT_EQ(user().tickets, 2);
    rubAcross(otherField());
    EXPECT_EQ(user().tickets, 1);
}

TEST_F(ScratchSceneTest, WithoutATicketAFreshCardCannotBeRubbedAndTheButtonExplains) {
    // Set after the scene was created: the ticket count matters at the first rub, not when the
    // card is dealt.
    user().tickets = 1;
    for (int field : pairFields())
        rubAcross(field);
    ASSERT_FALSE(card->isReady());
    EXPECT_EQ(user().tickets, 0);
    tap(card->scratchAgainButton);
    frames(2);
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    EXPECT_TRUE(card->scratchAgainButton->isVisible());
    // The finished card stays as it was; without a ticket the button doesn't deal a new one.
    EXPECT_FALSE(card->isReady());

    // A fresh card while the player has no ticket stays whole.
    card = show(ScratchCardScene::create());
    rubAcross(0);
    // Marks and mask have to agree: a refused rub neither shows a hole nor counts as erased.
    EXPECT_EQ(card->scratchMarks->getVertexCount(), 0u);
    EXPECT_FALSE(card->getCoverMask().erasedShare() > 0);
    EXPECT_FALSE(card->isPaid());
    EXPECT_TRUE(card->isReady());
}

TEST_F(ScratchSceneTest, AStrokeDrawsADiscEveryHalfBrushRadiusAndAtBothEnds) {
    engine::RefPtr<engine::DrawNode> one(engine::DrawNode::create());
    one->drawSolidCircle(engine::Vec2(), 1, ScratchCardScene::DISC_SEGMENTS, engine::Color4F(0, 0, 0, 1));
    // Vertices of one reference circle with the scene's segment count, used below to turn the
    // total of the marks into a number of discs.
    const std::size_t perDisc = one->getVertexCount();
    // The spacing is half the radius cut to whole points, plus one, so it can't be zero. With a
    // spacing of 11, a stroke of 200 has to give between 18 and 20 discs.
    const float every = static_cast<float>(static_cast<int>(card->getBrushRadius() / 2) + 1);
    for (float length : {3.f, 40.f, 200.f, 500.f}) {
        card->initPrizes();
        const engine::Vec2 from = card->getCardCentre() + engine::Vec2(-250, 0);
        sendTouch(engine::TouchPhase::Began, from);
        // One single long move, unlike stroke(), so the discs in between have to come from the
        // scene and not from the touch events.
        sendTouch(engine::TouchPhase::Moved, from + engine::Vec2(length, 0));
        sendTouch(engine::TouchPhase::Ended, from + engine::Vec2(length, 0));
        frames(1);
        const float discs = static_cast<float>(card->scratchMarks->getVertexCount() / perDisc);
        EXPECT_GE(discs, std::floor(length / every)) << length;
        EXPECT_LE(discs, std::ceil(length / every) + 1) << length;
    }
}

TEST_F(ScratchSceneTest, PrintAnswersTheCardAndLeavingSaves) {
    for (int field : pairFields())
        rubAcross(field);
    const auto answer = engine::ScriptPrints::shared().answer("card");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, card->describe());
    std::string expected = "values";
    for (int field = 0; field < NUMBER_OF_SCRATCH_FIELDS; ++field)
        expected += " " + std::to_string(card->getFieldValue(field));
    // Compares the start only, since more of the card's state follows the six values.
    EXPECT_EQ(answer->substr(0, expected.size()), expected);
    EXPECT_NE(answer->find("ready 0 paid 1"), std::string::npos);

    // A value that nothing has saved yet, so finding it in the file afterwards proves that leaving
    // wrote the record.
    user().tickets = 9;
    card->onBackButtonPressed();
    frames(140);
    EXPECT_EQ(engine::ScriptPrints::shared().answer("card"), "none");
    EXPECT_NE(dynamic_cast<MainMenuScene*>(GWSceneManager::sharedSceneManager()->currentScene()), nullptr);
    EXPECT_EQ(saved().tickets, 9);
}

}  // namespace
