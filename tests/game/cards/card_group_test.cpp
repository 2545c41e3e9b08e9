// Card groups: decks, the seeded shuffle, reordering, the layout rule, moves
// between groups that keep the card's place on screen, and touch selection.
#include "CardsFixture.h"

#include "cards/Card.h"
#include "cards/CardGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using engine::Vec2;

// Lists the cards from the bottom of the group to the top as value × 4 + suit - 1, so whole orders
// can be compared as plain integers.
std::vector<int> cardNumbers(const CardGroup& group) {
    std::vector<int> numbers;
    for (const Card* card : group.getCards())
        numbers.push_back(card->getValueAsInt());
    return numbers;
}

void expectNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The card's position is relative to its parent, so the parent does the conversion. The card must
// therefore be in a group when this is called.
Vec2 worldPosition(const Card* card) { return card->getParent()->convertToWorldSpace(card->getPosition()); }

// Builds groups inside the running scene and sends touches through the stage, so selection is
// tested along the same path that real input takes.
class CardGroupTest : public CardsFixture {
protected:
    // Attaches the group to the given parent, or to the scene when there is none, and hands it
    // back so that creation and attachment fit in one expression.
    CardGroup* added(CardGroup* group, engine::Node* parent = nullptr) {
        (parent != nullptr ? parent : scene)->addChild(group);
        return group;
    }
    // A group of the given cards (value, suit) at (300, 300), laid out at once.
    CardGroup* handOf(std::initializer_list<std::pair<int, int>> cards, Vec2 spacing = Vec2(100, 0)) {
        CardGroup* group = added(CardGroup::create());
        group->setPosition(300, 300);
        // The spacing goes in before the cards, so each one is placed with it as it is added.
        group->setCardSpacing(spacing);
        for (auto [value, suit] : cards)
            group->addCard(Card::create(value, suit));
        return group;
    }
    // A touch at a design point, delivered through the stage's input.
    void touchAt(int phase, const Vec2& point) {
        // Design points count y upwards from the bottom and stage input counts it downwards from
        // the top. In a frame 640 high, y 300 is sent as 340.
        const float y = stage().getFrameSize().height - point.y;
        if (phase == 0) stage().touchBegan(0, point.x, y);
        if (phase == 1) stage().touchMoved(0, point.x, y);
        if (phase == 2) stage().touchEnded(0, point.x, y);
        frames(1);
    }
    void tap(const Vec2& point) {
        touchAt(0, point);
        touchAt(2, point);
    }
    // Reads the position at the moment of the call, so a card that selection has raised is tapped
    // where it now is.
    static Vec2 centreOf(const Card* card) { return worldPosition(card); }
};

TEST_F(CardGroupTest, A52CardDeckIsFaceDownInSuitThenValueOrder) {
    CardGroup* deck = added(CardGroup::create52CardDeck(1));
    ASSERT_EQ(deck->getCardCount(), 52);
    EXPECT_TRUE(deck->isDeck());
    // Clubs come first and spades last, each suit running from two to ace. Index 13 is therefore
    // the two of diamonds, straight after the thirteen clubs.
    EXPECT_EQ(deck->getCards().front()->toString(), "2c");
    EXPECT_EQ(deck->getTopCard()->toString(), "As");
    EXPECT_EQ(deck->getCards()[13]->toString(), "2d");
    for (int i = 0; i < 52; ++i) {
        const Card* card = deck->getCards()[static_cast<std::size_t>(i)];
        EXPECT_FALSE(card->isFaceUp());
        EXPECT_EQ(card->getTag(), i);
        EXPECT_EQ(card->getParent(), deck->getView());
        // Each card sits 0.75 higher than the one below, which gives the deck its thickness. The
        // top card, index 51, is at 38.25.
        expectNear(card->getPosition(), Vec2(0, 0.75f * static_cast<float>(i)));
    }
    EXPECT_EQ(CardGroup::create52CardDeck(2)->getCardCount(), 104);

    CardGroup* withJokers = CardGroup::create54CardDeck(1);
    ASSERT_EQ(withJokers->getCardCount(), 54);
    EXPECT_EQ(withJokers->toString().substr(withJokers->toString().size() - 6), "jc, jd");
    // Here an argument of 2 gives 54 cards and not 106, so it does not count whole packs as the
    // argument of create52CardDeck does.
    EXPECT_EQ(CardGroup::create53CardDeck(2)->getCardCount(), 54);
    // Number 52 is the joker of suit 1, since 13 × 4 + 0 = 52. The plain deck ends at 51 and must
    // not contain it.
    EXPECT_TRUE(CardGroup::create53CardDeck(1)->containsCardInt(52));
    EXPECT_FALSE(deck->containsCardInt(52));
    EXPECT_EQ(CardGroup::create()->getTopCard(), nullptr);
}

TEST_F(CardGroupTest, AFixedSeedGivesAFixedPermutation) {
    CardGroup* first = added(CardGroup::create52CardDeck(1));
    CardGroup* second = added(CardGroup::create52CardDeck(1));
    // The generator is shared by the whole process, so the seed is set directly before each
    // shuffle. Any other draw in between would shift the sequence and change the order.
    srand48(20261223);
    first->shuffle(false);
    srand48(20261223);
    second->shuffle(false);
    EXPECT_EQ(cardNumbers(*first), cardNumbers(*second));

    // Once sorted, the numbers must be exactly 0 to 51, which shows that the shuffle neither lost
    // nor doubled a card.
    std::vector<int> sorted = cardNumbers(*first);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
    EXPECT_NE(cardNumbers(*first), sorted);
    // Known answer: each card inserted at lrand48() mod (size + 1).
    EXPECT_EQ(first->toString().substr(0, 14), "8s, 3h, 4s, 3d");

    // Tags and positions belong to the place in the deck and not to the card, so they are handed
    // out again after the new order is set. No frame has run, so an unanimated shuffle places the
    // cards immediately.
    for (int i = 0; i < 52; ++i) {
        EXPECT_EQ(first->getCards()[static_cast<std::size_t>(i)]->getTag(), i);
        expectNear(first->getCards()[static_cast<std::size_t>(i)]->getPosition(), Vec2(0, 0.75f * i));
    }
}

// Animation is requested in both cases, so the animated path also has to cope with having nothing
// to rearrange.
TEST_F(CardGroupTest, ShufflingNoneOrOneCardChangesNothing) {
    CardGroup* empty = added(CardGroup::create());
    empty->shuffle(true);
    EXPECT_EQ(empty->getCardCount(), 0);
    CardGroup* one = handOf({{5, 3}});
    one->shuffle(true);
    EXPECT_EQ(one->toString(), "7h");
}

TEST_F(CardGroupTest, ReorderingOperations) {
    CardGroup* hand = handOf({{12, 4}, {0, 2}, {0, 1}, {7, 3}, {0, 2}});
    // Sorting goes by card number: 51, 1, 0, 30, 1 becomes 0, 1, 1, 30, 51. The two equal diamonds
    // both survive.
    hand->organizeInAscendingOrder(false);
    EXPECT_EQ(hand->toString(), "2c, 2d, 2d, 9h, As");
    // The list holds indices into the present order. Index 3 brings the nine to the start; -1, the
    // second 3 and 9 are skipped as negative, repeated and out of range; 0 brings the two of
    // clubs. Cards not named follow in their old order.
    hand->organizeInGivenOrder({3, -1, 3, 9, 0}, false);
    EXPECT_EQ(hand->toString(), "9h, 2c, 2d, 2d, As");
    // Back means index 0 and front means the end of the list, where the top card is.
    hand->moveCardToBack(hand->getTopCard());
    EXPECT_EQ(hand->toString(), "As, 9h, 2c, 2d, 2d");
    hand->moveCardToFront(hand->getCards()[1]);
    EXPECT_EQ(hand->toString(), "As, 2c, 2d, 2d, 9h");
    // The view's children must stay in step with the card list, since reordering has to change
    // both.
    for (int i = 0; i < hand->getCardCount(); ++i)
        EXPECT_EQ(hand->getView()->getChildren()[static_cast<std::size_t>(i)],
                  hand->getCards()[static_cast<std::size_t>(i)]);
}

TEST_F(CardGroupTest, LayoutSpreadsWithSpacingGapsAndFromTheMiddle) {
    struct Case {
        const char* name;
        Vec2 spacing;
        bool middle;
        std::vector<int> gaps;
        int index, count;
        Vec2 expected;
    };
    const std::vector<Case> cases = {
        {"first card at the origin", {50, 0}, false, {}, 0, 3, {0, 0}},
        {"one spacing per card", {50, 10}, false, {}, 2, 3, {100, 20}},
        {"a gap adds 0.4 spacing from its index on", {50, 0}, false, {1}, 1, 3, {70, 0}},
        {"before the gap nothing moves", {50, 0}, false, {2}, 1, 3, {50, 0}},
        {"two gaps at one index", {50, 0}, false, {1, 1}, 2, 3, {140, 0}},
        {"middle: three cards centre on the second", {50, 0}, true, {}, 1, 3, {0, 0}},
        {"middle: two cards straddle the centre", {60, 0}, true, {}, 0, 2, {-30, 0}},
        {"middle: the gaps are centred too", {50, 0}, true, {1}, 0, 2, {-35, 0}},
        {"middle: one card sits on the centre", {50, 0}, true, {}, 0, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The position is worked out from the index and count passed in, so these groups need
        // neither cards nor a place in the scene.
        CardGroup* group = CardGroup::create();
        group->setCardSpacing(c.spacing);
        group->setSpreadFromMiddle(c.middle);
        group->setCardGaps(c.gaps);
        // A card's offset is its index times the spacing, plus 0.4 spacing for each gap at or
        // below its index. Spreading from the middle takes off half the whole spread: two cards 50
        // apart with one gap span 50 + 20 = 70, so the first sits at -35.
        expectNear(group->getGroupView()->correctPosForCard(c.index, c.count), c.expected);
    }

    CardGroup* hand = added(CardGroup::create());
    hand->setCardSpacing(Vec2(40, 0));
    hand->setSpreadFromMiddle(true);
    // The scale is set while the group is empty, so cards added later have to pick it up.
    hand->setCardScale(0.5f);
    EXPECT_EQ(hand->getWidth(), 0);
    EXPECT_EQ(hand->getHeight(), 0);
    for (int value : {1, 2, 3})
        hand->addCard(Card::create(value, 1));
    const engine::Size card = hand->getTopCard()->getScaledCardDimensions();
    const engine::Size natural = Card::create(0, 1)->getScaledCardDimensions();
    EXPECT_FLOAT_EQ(card.width, natural.width * 0.5f);
    // Three cards 40 apart span 80 between the outer centres, and half a card sticks out at each
    // end.
    EXPECT_FLOAT_EQ(hand->getWidth(), 80 + card.width);
    EXPECT_FLOAT_EQ(hand->getHeight(), card.height);
    expectNear(hand->getCards()[0]->getPosition(), Vec2(-40, 0));
    expectNear(hand->getCards()[2]->getPosition(), Vec2(40, 0));
    // Changing the scale of a filled group must also reach the cards already in it.
    hand->setCardScale(1);
    EXPECT_FLOAT_EQ(hand->getHeight(), natural.height);
}

// The two sides differ in position, scale and rotation, and the hand lies one node deeper. Copying
// the card's local position across would therefore make it jump on screen.
TEST_F(CardGroupTest, SentCardKeepsItsPlaceOnScreenThroughNestedTransforms) {
    engine::Node* tableLeft = engine::Node::create();
    tableLeft->setPosition(300, 200);
    tableLeft->setScale(1.5f);
    scene->addChild(tableLeft);
    engine::Node* tableRight = engine::Node::create();
    tableRight->setPosition(700, 100);
    tableRight->setRotation(90);
    scene->addChild(tableRight);
    engine::Node* inner = engine::Node::create();
    inner->setPosition(20, 10);
    tableRight->addChild(inner);

    CardGroup* shoe = added(CardGroup::create52CardDeck(1), tableLeft);
    shoe->setPosition(40, 30);
    CardGroup* hand = added(CardGroup::create(), inner);
    hand->setPosition(15, -5);
    hand->setCardSpacing(Vec2(50, 0));
    hand->addCard(Card::create(0, 3));
    frames(1);

    Card* card = shoe->getTopCard();
    // The place on screen is taken before the send, because afterwards the card has a different
    // parent and its old coordinates mean nothing.
    const Vec2 seenAt = worldPosition(card);
    shoe->sendCardToGroup(card, hand, true);
    EXPECT_EQ(shoe->getCardCount(), 51);
    EXPECT_EQ(hand->getTopCard(), card);
    EXPECT_EQ(card->getParent(), hand->getView());
    // The hand already held one card, so the newcomer gets index 1 as its tag.
    EXPECT_EQ(card->getTag(), 1);
    expectNear(worldPosition(card), seenAt, 1e-2f);
    EXPECT_GE(card->getReferenceCount(), 1u);

    // An ease-out slide over the move time to the hand's second place.
    const float moveTime = hand->getGroupView()->getCardMoveTime();
    EXPECT_FLOAT_EQ(moveTime, 0.45f);
    // This frame starts the slide at elapsed 0, so the next step lands exactly halfway through it.
    frames(1);
    stage().step(moveTime * 0.5f);
    const Vec2 place = hand->getGroupView()->correctPosForCard(1, 2);
    // The old screen position expressed in the hand's own space is where the slide begins.
    const Vec2 start = hand->getGroupView()->convertToNodeSpace(seenAt);
    // ease-out rate 2: progress sqrt(0.5) at half time
    expectNear(card->getPosition(), start + (place - start) * std::sqrt(0.5f), 0.5f);
    stage().step(moveTime * 0.5f);
    frames(1);
    expectNear(card->getPosition(), place);
    EXPECT_EQ(card->getNumberOfRunningActions(), 0u);
}

// One group serves all three speeds, so the move time must follow the module's current setting and
// not a value kept from creation. It is 0.45 / (index + 1), for example 0.45 / 3 = 0.15.
TEST_F(CardGroupTest, MoveTimeAndFlipTimeFollowTheDealSpeed) {
    CardGroup* group = CardGroup::create();
    for (auto [speed, move] : {std::pair{0, 0.45f}, {1, 0.225f}, {2, 0.15f}}) {
        setDealSpeed(speed);
        EXPECT_FLOAT_EQ(group->getGroupView()->getCardMoveTime(), move);
    }
}

TEST_F(CardGroupTest, AnimatedShuffleJumpsTheTopCardFirst) {
    CardGroup* shoe = added(CardGroup::create());
    shoe->setCardSpacing(Vec2(100, 0));
    for (int value = 0; value < 4; ++value)
        shoe->addCard(Card::create(value, 1));
    srand48(3);
    shoe->shuffle(true);
    frames(1);
    // Card i waits (T / n) × (n − i): at 0.3 T only the top card (waiting 0.25 T) is in the air.
    const float moveTime = shoe->getGroupView()->getCardMoveTime();
    stage().step(moveTime * 0.3f);
    const float window = stage().getWinSize().height;
    int airborne = 0;
    for (int i = 0; i < 4; ++i) {
        const Card* card = shoe->getCards()[static_cast<std::size_t>(i)];
        // The cards are spread only sideways and rest at y 0, so a height above 1 marks one that
        // is jumping.
        if (card->getPositionY() > 1) {
            ++airborne;
            EXPECT_EQ(i, 3);
        }
    }
    EXPECT_EQ(airborne, 1);
    // This brings the clock to 2.1 T. The bottom card waits the longest, a full T, and must have
    // landed by then as well.
    stage().step(moveTime * 1.8f);
    frames(1);
    for (int i = 0; i < 4; ++i)
        expectNear(shoe->getCards()[static_cast<std::size_t>(i)]->getPosition(), Vec2(100.f * i, 0));
    EXPECT_GT(window, 0);
}

TEST_F(CardGroupTest, ALayoutPassLetsATurnInProgressFinish) {
    CardGroup* hand = handOf({{1, 1}});
    Card* first = hand->getTopCard();
    first->showFace(false, true);
    frames(3);
    // Adding a card lays the whole hand out again while the first card is still turning. The
    // layout must leave that turn running, or the card would stay narrowed.
    hand->addCard(Card::create(2, 2), false, CARD_GROUP_ANIMATION_SLIDE);
    frames(40);
    EXPECT_FALSE(first->isFaceUp());
    EXPECT_FLOAT_EQ(first->getCardView()->getCardSprite()->getScaleX(), 1.0f);
}

TEST_F(CardGroupTest, DeckJoinersTurnFaceDownAndDeselect) {
    CardGroup* deck = added(CardGroup::create52CardDeck(1));
    CardGroup* hand = handOf({{9, 2}});
    Card* card = hand->getTopCard();
    // The card is made selected and is face up, so joining the deck has two states to reset.
    card->setSelected(true);
    hand->sendCardToGroup(card, deck, false);
    EXPECT_EQ(deck->getTopCard(), card);
    EXPECT_FALSE(card->isFaceUp());
    EXPECT_FALSE(card->getSelected());
    // The deck already held 52 cards, so the newcomer has index 52 and rests at 39. It is there
    // without a frame having run, because this send is not animated.
    expectNear(card->getPosition(), Vec2(0, 0.75f * 52));
    EXPECT_EQ(hand->getCardCount(), 0);
}

TEST_F(CardGroupTest, RemovingACardOfAnotherGroupChangesNothing) {
    CardGroup* hand = handOf({{1, 1}, {2, 1}});
    CardGroup* other = handOf({{3, 1}});
    hand->removeCard(other->getTopCard());
    // The card is not in the sending group, so the call is refused before either group changes.
    // Otherwise the card could end up listed in both.
    hand->sendCardToGroup(other->getTopCard(), hand, false);
    EXPECT_EQ(hand->toString(), "3c, 4c");
    EXPECT_EQ(other->toString(), "5c");
    hand->addCard(nullptr);
    EXPECT_EQ(hand->getCardCount(), 2);
}

TEST_F(CardGroupTest, ACardRemovedWithoutKeepingItsPlaceLastsUntilTheFrameEnds) {
    CardGroup* hand = handOf({{1, 1}, {2, 1}});
    CardGroup* other = handOf({});
    Card* card = hand->getTopCard();
    hand->removeCard(card);
    EXPECT_EQ(card->getParent(), nullptr);
    // After the removal no group holds the card, so it must get a new parent before the next frame
    // runs. The two frames that follow show that it then stays alive.
    other->addCard(card);
    frames(2);
    EXPECT_EQ(other->toString(), "4c");
    EXPECT_EQ(card->getParent(), other->getView());
    EXPECT_EQ(hand->toString(), "3c");
}

TEST_F(CardGroupTest, SelectOnReleaseStopsAtTheLimitAndTogglesBack) {
    CardGroup* hand = handOf({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    hand->setMaxSelectedCards(2);
    int selections = 0;
    hand->setSelectionCallback(engine::CallFunc::create([&] { ++selections; }));
    // A copy of the list keeps the original indices usable whatever the taps do to the group.
    const std::vector<Card*> cards = hand->getCards();

    for (int i : {0, 1, 2})
        tap(centreOf(cards[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(cards[0]->getSelected());
    EXPECT_TRUE(cards[1]->getSelected());
    EXPECT_FALSE(cards[2]->getSelected());
    ASSERT_EQ(hand->getSelectedCardCount(), 2);
    EXPECT_EQ(hand->getSelectedCardByIndex(0), cards[0]);
    EXPECT_EQ(hand->getSelectedCardByIndex(2), nullptr);
    // The callback reports each completed tap, including the third, which the limit turned down.
    EXPECT_EQ(selections, 3);

    // Tapping a selected card releases it even while the limit is reached, and the remaining card
    // moves up to index 0.
    tap(centreOf(cards[0]));
    EXPECT_FALSE(cards[0]->getSelected());
    EXPECT_EQ(hand->getSelectedCards(), std::vector<Card*>{cards[1]});

    // The selected card rests raised by the selection height.
    frames(60);
    EXPECT_NEAR(cards[1]->getPositionY(), hand->getCardGroupSelectionHeight(), 1e-3);
    EXPECT_NEAR(cards[0]->getPositionY(), 0, 1e-3);
    EXPECT_NEAR(hand->getCardGroupSelectionHeight(), 0.05f * stage().getWinSize().height, 1e-3);

    // Clearing has to reset each card's own flag as well as empty the group's list.
    hand->clearSelectedCards();
    EXPECT_EQ(hand->getSelectedCardCount(), 0);
    EXPECT_FALSE(cards[1]->getSelected());
}

TEST_F(CardGroupTest, DisabledCardsAndANegativeLimitRefuseSelection) {
    CardGroup* hand = handOf({{0, 1}, {1, 1}});
    // A negative limit is stored as 0, and with a limit of 0 the group does not even accept the
    // start of a touch.
    hand->setMaxSelectedCards(-3);
    EXPECT_EQ(hand->getMaxSelectedCards(), 0);
    engine::Touch touch(0, centreOf(hand->getCards()[0]));
    EXPECT_FALSE(hand->onTouchBegan(&touch));
    tap(centreOf(hand->getCards()[0]));
    EXPECT_EQ(hand->getSelectedCardCount(), 0);

    // With room for two cards again, only the disabled flag can stop this selection.
    hand->setMaxSelectedCards(2);
    hand->getCards()[1]->disable();
    tap(centreOf(hand->getCards()[1]));
    EXPECT_FALSE(hand->getCards()[1]->getSelected());
    EXPECT_EQ(hand->getSelectedCardCount(), 0);

    hand->setTouchEnabled(false);
    EXPECT_FALSE(hand->onTouchBegan(&touch));
    hand->setTouchEnabled(true);
    // The same touch point is refused while the group is hidden and accepted once it is shown, so
    // visibility alone makes the difference.
    hand->setVisible(false);
    EXPECT_FALSE(hand->onTouchBegan(&touch));
    hand->setVisible(true);
    EXPECT_TRUE(hand->onTouchBegan(&touch));
    engine::Touch outside(0, Vec2(5, 5));
    EXPECT_FALSE(hand->onTouchBegan(&outside));
}

TEST_F(CardGroupTest, DragAndToggleModesMarkCardsAsTheTouchReachesThem) {
    struct Case {
        int mode;
        bool preselectFirst;
        std::vector<bool> expected;
    };
    for (const Case& c : {Case{CARD_GROUP_TOUCH_DRAG_SELECT, false, {true, true, true}},
                          Case{CARD_GROUP_TOUCH_DRAG_SELECT, true, {false, false, false}},
                          Case{CARD_GROUP_TOUCH_TOGGLE, true, {false, true, true}}}) {
        SCOPED_TRACE(c.mode);
        CardGroup* hand = handOf({{0, 1}, {1, 1}, {2, 1}});
        // The limit is 1, yet the first case expects three selected cards: it does not apply in
        // these two modes.
        hand->setMaxSelectedCards(1);
        hand->setTouchMode(c.mode);
        // Mode 3 is not accepted, and the group must keep the mode it had.
        hand->setTouchMode(3);
        EXPECT_EQ(hand->getTouchMode(), c.mode);
        int touched = 0;
        hand->setTouchedCallback(engine::CallFunc::create([&] { ++touched; }));
        const std::vector<Card*> cards = hand->getCards();
        if (c.preselectFirst) {
            // For drag selection every card starts selected, and dragging from a selected card
            // deselects all it reaches. For toggling only the first is selected, so it goes off
            // and the other two come on.
            for (Card* card : cards)
                card->setSelected(card == cards[0] || c.mode == CARD_GROUP_TOUCH_DRAG_SELECT);
        }
        touchAt(0, centreOf(cards[0]));
        touchAt(1, centreOf(cards[0]) + Vec2(10, 0));  // same card: nothing new
        touchAt(1, centreOf(cards[1]));
        touchAt(1, centreOf(cards[2]));
        touchAt(2, centreOf(cards[2]));
        for (std::size_t i = 0; i < cards.size(); ++i)
            EXPECT_EQ(cards[i]->getSelected(), c.expected[i]) << i;
        // The callback runs once for each card reached, so the second move within the first card
        // adds nothing.
        EXPECT_EQ(touched, 3);
        EXPECT_EQ(hand->getTouchedCard(), nullptr);
        // Every hand is built at the same place, so this one has to leave before the next case
        // sends touches there.
        hand->removeFromParent();
    }
}

}  // namespace
