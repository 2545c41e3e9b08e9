// A card's identity, texts, picture names, selection and face state.
#include "CardsFixture.h"

#include "cards/Card.h"
#include "cards/CardPictureNames.h"
#include "cards/PokerLogic.h"
#include "engine/render/TextureCache.h"

#include <cstdlib>
#include <set>

namespace {

// The four suits of one value have neighbouring numbers. Value 12 of suit 3 is 12 × 4 + 2 = 50,
// the ace of spades closes the pack at 51, and the jokers carry on from 52.
TEST(CardNumbers, ValueTimesFourPlusSuitMinusOne) {
    struct Case {
        int value, suit, number;
    };
    for (const Case& c : {Case{0, 1, 0}, Case{0, 2, 1}, Case{0, 4, 3}, Case{1, 1, 4}, Case{8, 1, 32}, Case{12, 3, 50},
                          Case{12, 4, 51}, Case{13, 1, 52}, Case{13, 2, 53}}) {
        EXPECT_EQ(CardModel::getIntForCard(c.value, c.suit), c.number) << c.value << "/" << c.suit;
    }
}

TEST(CardPictureNames, FollowTheNamingRule) {
    struct Case {
        int value, suit;
        bool alt;
        const char* face;
    };
    // The name joins the suit word and the value text, where value 8 reads as 10. Jokers have only
    // two pictures, joker2 for suits 1 and 3 and joker1 for suits 2 and 4. Value 14 leaves just
    // the suit word, and suit 0 leaves just the value.
    for (const Case& c :
         {Case{0, 1, false, "club2.png"}, Case{8, 2, false, "diamond10.png"}, Case{10, 3, false, "heartQ.png"},
          Case{12, 4, false, "spadeA.png"}, Case{9, 4, true, "altCards/spadeJ.png"}, Case{13, 1, false, "joker2.png"},
          Case{13, 3, false, "joker2.png"}, Case{13, 2, false, "joker1.png"}, Case{13, 4, true, "altCards/joker1.png"},
          Case{14, 1, false, "club.png"}, Case{3, 0, false, "5.png"}}) {
        EXPECT_EQ(CardPictureNames::face(c.value, c.suit, c.alt), c.face);
    }
    EXPECT_EQ(CardPictureNames::back(false), "back00.png");
    EXPECT_EQ(CardPictureNames::back(true), "altCards/back00.png");
    EXPECT_EQ(CardPictureNames::shadow(true), "altCards/cardShadow.png");
    // The wild overlay depends only on the suit's colour, so four suits share two pictures.
    EXPECT_EQ(CardPictureNames::wild(CARD_SUIT_SPADES, false), "wildBlack.png");
    EXPECT_EQ(CardPictureNames::wild(CARD_SUIT_DIAMONDS, true), "altCards/wildRed.png");
}

class CardTest : public CardsFixture {};

TEST_F(CardTest, IdentityAndTexts) {
    struct Case {
        int value, suit;
        const char* text;
    };
    for (const Case& c : {Case{12, 3, "Ah"}, Case{8, 1, "Tc"}, Case{7, 4, "9s"}, Case{10, 3, "Qh"}, Case{13, 4, "js"},
                          Case{0, 2, "2d"}}) {
        Card* card = Card::create(c.value, c.suit);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->toString(), c.text);
        EXPECT_EQ(card->getValue(), c.value);
        EXPECT_EQ(card->getSuit(), c.suit);
        EXPECT_EQ(card->getValueAsInt(), CardModel::getIntForCard(c.value, c.suit));
        EXPECT_EQ(card->isJoker(), c.value == CARD_VALUE_JOKER);
    }
    // Order and equality both go by card number: 0 is below 1, while 51 is not below 48, so suit
    // decides between equal values.
    EXPECT_TRUE(*Card::create(0, 1) < *Card::create(0, 2));
    EXPECT_FALSE(*Card::create(12, 4) < *Card::create(12, 1));
    EXPECT_TRUE(*Card::create(5, 2) == *Card::create(5, 2));
    EXPECT_TRUE(*Card::create(5, 2) != *Card::create(5, 3));
    EXPECT_TRUE(Card::create(12, 4)->isCardIntInGroup({3, 51}));
    EXPECT_FALSE(Card::create(12, 4)->isCardIntInGroup({50}));
}

TEST_F(CardTest, NewCardIsFaceUpEnabledUnselectedWithoutSprite) {
    Card* card = Card::create();
    ASSERT_NE(card, nullptr);
    // Without a value and suit there is no picture to load, so there is no sprite and the bounds
    // are empty.
    EXPECT_EQ(card->getCardView()->getCardSprite(), nullptr);
    EXPECT_TRUE(card->isFaceUp());
    EXPECT_TRUE(card->isEnabled());
    EXPECT_FALSE(card->getSelected());
    EXPECT_EQ(card->getCardBounds().size, engine::Size());
    // The model and the view are the controller's children, in that order.
    ASSERT_EQ(card->getChildrenCount(), 2u);
    EXPECT_EQ(card->getChildren()[0], card->getModel());
    EXPECT_EQ(card->getChildren()[1], card->getView());
}

TEST_F(CardTest, SelectionFollowsTheEnabledFlagOnlyThroughOnSelect) {
    Card* card = Card::create(3, 2);
    card->disable();
    // onSelect obeys the enabled flag, so the disabled card ignores it. setSelected writes the
    // state directly and works even on a disabled card.
    card->onSelect(true);
    EXPECT_FALSE(card->getSelected());
    card->setSelected(true);
    EXPECT_TRUE(card->getSelected());
    card->toggleEnabled();
    card->onSelect(false);
    EXPECT_FALSE(card->getSelected());

    card->setSelected(true);
    // New values make it a different card, so a selection made for the old one is dropped.
    card->setCardValues(4, 3);
    EXPECT_FALSE(card->getSelected());
}

TEST_F(CardTest, ValuesLoadFaceAndBackPicturesAndTheFaceShows) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    Card* card = Card::create(10, 3);
    card->showFace(false, false);
    card->setCardValues(12, 4);  // the sprite shows the face whatever the state says
    ASSERT_NE(card->getCardView()->getCardSprite(), nullptr);
    EXPECT_EQ(card->getCardView()->getCardSprite()->getTexture(), cache.addImage("spadeA.png"));
    // The state is brought to face up first, so that the next call is a real change of side. A
    // request for the side already held would leave the face picture in place.
    card->showFace(true, false);
    card->showFace(false, false);
    EXPECT_EQ(card->getCardView()->getCardSprite()->getTexture(), cache.addImage("back00.png"));
    EXPECT_FALSE(card->isFaceUp());
}

TEST_F(CardTest, ScaleAndShadowReachBothSprites) {
    Card* card = Card::create(0, 1);
    const engine::Size natural = card->getScaledCardDimensions();
    ASSERT_GT(natural.width, 0);
    // The scale must reach the shadow while it is still hidden, so that it fits the card when it
    // is switched on.
    card->setCardScale(0.5f);
    EXPECT_FLOAT_EQ(card->getScaledCardDimensions().width, natural.width * 0.5f);
    EXPECT_FLOAT_EQ(card->getCardView()->getShadowSprite()->getScale(), 0.5f);
    EXPECT_FALSE(card->getCardView()->getShadowSprite()->isVisible());
    card->toggleShadow();
    EXPECT_TRUE(card->isShadowEnabled());
    EXPECT_TRUE(card->getCardView()->getShadowSprite()->isVisible());
    card->disableShadow();
    EXPECT_FALSE(card->getCardView()->getShadowSprite()->isVisible());
}

TEST_F(CardTest, AWildCardShowsItsOverlayOnTheFaceOnly) {
    // The list of wild cards is static and is consulted when a card gets its values, so it has to
    // be filled before the cards are created.
    PokerLogic::m_WildCards = {CardModel::getIntForCard(12, 3), CardModel::getIntForCard(13, 1)};
    Card* wild = Card::create(12, 3);
    Card* joker = Card::create(13, 1);
    Card* plain = Card::create(12, 4);
    // Emptied before the first check, so that a failed assertion cannot leave wild cards behind
    // for later tests. The overlay already made stays on its card.
    PokerLogic::m_WildCards.clear();

    engine::Sprite* overlay = wild->getCardView()->getWildOverlay();
    ASSERT_NE(overlay, nullptr);
    // As a child of the card's sprite, the overlay moves, scales and turns with it.
    EXPECT_EQ(overlay->getParent(), wild->getCardView()->getCardSprite());
    EXPECT_EQ(overlay->getTexture(), engine::TextureCache::getInstance().addImage("wildRed.png"));
    EXPECT_EQ(overlay->getAnchorPoint(), engine::Vec2(0, 0));
    wild->showFace(false, false);
    EXPECT_FALSE(overlay->isVisible());
    wild->showFace(true, false);
    EXPECT_TRUE(overlay->isVisible());
    // The joker's number 52 is in the list too, but a joker gets no overlay.
    EXPECT_EQ(joker->getCardView()->getWildOverlay(), nullptr);
    EXPECT_EQ(plain->getCardView()->getWildOverlay(), nullptr);

    wild->setCardValues(0, 1);  // new values drop the old overlay
    EXPECT_EQ(wild->getCardView()->getWildOverlay(), nullptr);
    // The old overlay must also leave the sprite's children, or it would still be drawn over the
    // new face.
    EXPECT_EQ(wild->getCardView()->getCardSprite()->getChildrenCount(), 0u);
}

TEST_F(CardTest, TheAlternativeArtComesFromItsOwnFolder) {
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    Card::m_UseAltCards = true;
    Card* card = Card::create(9, 2);
    // The flag is static but matters when the card is made. It is put back at once, and the card
    // must still find its alternative back when it is turned over later.
    Card::m_UseAltCards = false;
    EXPECT_EQ(card->getCardView()->getCardSprite()->getTexture(), cache.addImage("altCards/diamondJ.png"));
    EXPECT_EQ(card->getCardView()->getShadowSprite()->getTexture(), cache.addImage("altCards/cardShadow.png"));
    card->showFace(false, false);
    EXPECT_EQ(card->getCardView()->getCardSprite()->getTexture(), cache.addImage("altCards/back00.png"));
    // The two backs must be different textures, or the check above would pass with the ordinary
    // one.
    EXPECT_NE(cache.addImage("altCards/back00.png"), cache.addImage("back00.png"));
}

TEST_F(CardTest, RandomCardsCoverEveryValueAndSuit) {
    // A fixed seed makes the 400 draws the same in every run, so the coverage found below does not
    // depend on luck.
    srand48(7);
    std::set<int> values, suits;
    for (int i = 0; i < 400; ++i) {
        Card* card = Card::createRandom();
        values.insert(card->getValue());
        suits.insert(card->getSuit());
    }
    // Thirteen ranks and the joker make fourteen values, and the joker is the largest of them.
    EXPECT_EQ(values.size(), 14u);
    EXPECT_EQ(*values.rbegin(), CARD_VALUE_JOKER);
    EXPECT_EQ(suits, (std::set<int>{1, 2, 3, 4}));
}

}  // namespace
