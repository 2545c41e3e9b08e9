// Turning a card over: narrows to an edge, swaps the picture, widens again,
// each half taking 0.15 s / (deal-speed index + 1), in stepped frames.
#include "CardsFixture.h"

#include "cards/Card.h"
#include "engine/render/TextureCache.h"

namespace {

// Turns are timed by stepping the stage by hand, so a case can stop in the middle of either half.
class CardFlip : public CardsFixture {
protected:
    // Value 10 of suit 3 is the queen of hearts. The shadow is switched on because it has to
    // narrow and widen together with the face.
    Card* placedCard(float scale) {
        Card* card = Card::create(10, 3);
        card->setCardScale(scale);
        card->enableShadow();
        scene->addChild(card);
        return card;
    }
    // Asking the cache for a name again gives the same texture, so comparing pointers tells which
    // picture a sprite shows.
    static engine::Texture2D* picture(const char* name) { return engine::TextureCache::getInstance().addImage(name); }
};

TEST_F(CardFlip, EachHalfTakesTheFlipTimeOfTheDealSpeed) {
    struct Case {
        int speed;
        float half;
    };
    for (const Case& c : {Case{0, 0.15f}, Case{1, 0.075f}, Case{2, 0.05f}}) {
        SCOPED_TRACE(c.speed);
        setDealSpeed(c.speed);
        const float s = 0.95f;
        Card* card = placedCard(s);
        engine::Sprite* face = card->getCardView()->getCardSprite();
        engine::Sprite* shadow = card->getCardView()->getShadowSprite();
        EXPECT_FLOAT_EQ(card->getCardView()->getCardFlipTime(), c.half);

        // The state changes at once, while the picture waits for the edge-on moment.
        card->showFace(false, true);
        EXPECT_FALSE(card->isFaceUp());
        frames(1);  // the turn starts at elapsed 0
        stage().step(c.half * 0.5f);
        EXPECT_NEAR(face->getScaleX(), s * 0.5f, 1e-4);
        EXPECT_FLOAT_EQ(face->getScaleY(), s);
        EXPECT_NEAR(shadow->getScaleX(), s * 0.5f, 1e-4);
        EXPECT_EQ(face->getTexture(), picture("heartQ.png"));

        // The extra 0.0001 s carries the turn past the edge so that the swap happens. At the
        // fastest speed it is worth 0.0001 / 0.05 × 0.95 = 0.0019 of scale, which the 2e-3
        // tolerance below allows for.
        stage().step(c.half * 0.5f + 1e-4f);
        stage().step(c.half * 0.5f);
        EXPECT_EQ(face->getTexture(), picture("back00.png"));
        EXPECT_NEAR(face->getScaleX(), s * 0.5f, 2e-3);

        stage().step(c.half * 0.5f);
        frames(1);
        EXPECT_FLOAT_EQ(face->getScaleX(), s);
        EXPECT_FLOAT_EQ(shadow->getScaleX(), s);
        EXPECT_EQ(face->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(shadow->getNumberOfRunningActions(), 0u);
    }
}

// A new card is already face up, so asking for that side with animation must not start a turn.
TEST_F(CardFlip, ShowingTheCurrentSideStartsNothing) {
    Card* card = placedCard(1);
    card->showFace(true, true);
    frames(1);
    EXPECT_EQ(card->getCardView()->getCardSprite()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(card->getCardView()->getShadowSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(CardFlip, TurningBackAtOnceDuringATurnEndsOnTheRequestedSide) {
    Card* card = placedCard(0.8f);
    engine::Sprite* face = card->getCardView()->getCardSprite();
    card->showFace(false, true);
    frames(3);
    card->showFace(true, false);  // a late swap of the first turn must not show the back
    frames(30);
    EXPECT_TRUE(card->isFaceUp());
    EXPECT_EQ(face->getTexture(), picture("heartQ.png"));
    // The first turn was stopped while the card was narrowed, so the full width has to be put back
    // as well as the picture.
    EXPECT_FLOAT_EQ(face->getScaleX(), 0.8f);
}

}  // namespace
