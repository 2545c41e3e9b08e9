/*
 * Keeps a pile of cards in step between the model's ordered list and the view that shows it. A
 * change to the list goes to the model first and then through layOut, which hands the view the
 * whole list again. A card sent by sendCardToGroup keeps its spot on screen: its position becomes
 * a world position on leaving and one in the new view's space on joining. Touches arrive through
 * the listener set up in init, and touchedCard and dragSelection carry state from one touch event
 * to the next.
 */
#include "cards/CardGroup.h"

#include "cards/Card.h"
#include "engine/input/EventDispatcher.h"

#include <algorithm>

namespace {

enum eDragSelection : int { DRAG_UNDECIDED = 0, DRAG_SELECTS = 1, DRAG_DESELECTS = 2 };

// Cards between groups: removeCard(card, true) takes a reference here and addCard(card, true) gives it back.
std::vector<engine::RefPtr<Card>>& cardsBetweenGroups() {
    static std::vector<engine::RefPtr<Card>> cards;
    return cards;
}

void releaseFromBetweenGroups(Card* card) {
    auto& held = cardsBetweenGroups();
    const auto found = std::find(held.begin(), held.end(), card);
    if (found != held.end()) held.erase(found);
}

}  // namespace

CardGroup* CardGroup::create() { return engine::createAutoreleased<CardGroup>(); }

CardGroup* CardGroup::create52CardDeck(int decks) {
    CardGroup* group = create();
    if (group == nullptr) return nullptr;
    group->setDeck(true);
    group->setCardSpacing(engine::Vec2(0, DECK_CARD_SPACING_Y));
    // Clubs fill places 0 to 12, diamonds 13 to 25 and so on, and the next deck starts at 52: the
    // second deck's queen of hearts is at 52 + 26 + 10 = 88.
    for (int d = 0; d < decks; ++d)
        for (int suit = CARD_SUIT_CLUBS; suit <= CARD_SUIT_SPADES; ++suit)
            for (int value = CARD_VALUE_TWO; value <= CARD_VALUE_ACE; ++value)
                group->addCard(Card::create(value, suit), false, CARD_GROUP_ANIMATION_NONE);
    return group;
}

CardGroup* CardGroup::create53CardDeck(int jokers) {
    CardGroup* group = create52CardDeck(1);
    for (int j = 0; group != nullptr && j < jokers; ++j)
        group->addCard(Card::create(CARD_VALUE_JOKER, CARD_SUIT_CLUBS));
    return group;
}

CardGroup* CardGroup::create54CardDeck(int jokerPairs) {
    CardGroup* group = create52CardDeck(1);
    for (int j = 0; group != nullptr && j < jokerPairs; ++j) {
        group->addCard(Card::create(CARD_VALUE_JOKER, CARD_SUIT_CLUBS));
        group->addCard(Card::create(CARD_VALUE_JOKER, CARD_SUIT_DIAMONDS));
    }
    return group;
}

bool CardGroup::init() {
    if (!GWController::init()) return false;
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](engine::Touch* touch) { onTouchEnded(touch); };
    return engine::EventDispatcher::getInstance().addListener(touchListener.get(), this);
}

void CardGroup::instantiateModelAndView() {
    model = CardGroupModel::create();
    addChild(model);
    view = CardGroupView::create();
    addChild(view);
}

// ---- the list

void CardGroup::addCard(Card* card, bool keepPlace, int style) {
    if (card == nullptr) return;
    // The entry released below may be the card's last reference; this one keeps it alive for the
    // rest of the call.
    const engine::RefPtr<Card> hold(card);
    if (keepPlace) {
        card->setPosition(getGroupView()->convertToNodeSpace(card->getPosition()));
        releaseFromBetweenGroups(card);
    }
    if (deck) {
        card->setSelected(false);
        card->showFace(false, false);
    }
    getGroupModel()->addCard(card);
    layOut(style);
}

void CardGroup::removeCard(Card* card, bool keepPlace) {
    if (getGroupModel()->indexOfCard(card) < 0) return;
    if (keepPlace) {
        if (card->getParent() != nullptr)
            card->setPosition(card->getParent()->convertToWorldSpace(card->getPosition()));
        // Pair each such removal with an addCard that has keepPlace set, which alone drops this
        // entry; otherwise the card stays held.
        cardsBetweenGroups().emplace_back(card);
    } else {
        // A caller may still use the card this frame.
        card->retain();
        card->autorelease();
    }
    // A slide still running would go on moving the card towards its place in this group after it
    // has left.
    card->stopActionByTag(CardGroupView::MOVE_ACTION_TAG);
    // touchedCard holds no reference, so it must not outlast the card's stay here.
    if (touchedCard == card) touchedCard = nullptr;
    getGroupModel()->removeCard(card);
    // The pass re-adds only the remaining cards, so the removed one leaves the view.
    layOut(CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::sendCardToGroup(Card* card, CardGroup* other, bool animated) {
    if (card == nullptr || other == nullptr || getGroupModel()->indexOfCard(card) < 0) return;
    removeCard(card, true);
    other->addCard(card, true, animated ? CARD_GROUP_ANIMATION_SLIDE : CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::moveTopCardsTo(CardGroup* other, int count) {
    if (other == nullptr || other == this) return;
    // Between the two models, and while this view lets go of them, the cards may have no other
    // owner.
    std::vector<engine::RefPtr<Card>> moving;
    // Taking from the top and adding in that order reverses the cards: two taken from 7, 8, 9 (9
    // on top) arrive as 9, 8, with 8 on top. A count of 0 or less moves none.
    for (; count > 0 && getTopCard() != nullptr; --count) {
        Card* card = getTopCard();
        moving.emplace_back(card);
        card->stopActionByTag(CardGroupView::MOVE_ACTION_TAG);
        if (touchedCard == card) touchedCard = nullptr;
        getGroupModel()->removeCard(card);
    }
    layOut(CARD_GROUP_ANIMATION_NONE);
    for (const engine::RefPtr<Card>& card : moving) {
        if (other->deck) {
            card->setSelected(false);
            card->showFace(false, false);
        }
        other->getGroupModel()->addCard(card.get());
    }
    other->layOut(CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::shuffle(bool animated) {
    getGroupModel()->shuffle();
    layOut(animated ? CARD_GROUP_ANIMATION_JUMP : CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::organizeInAscendingOrder(bool animated) {
    getGroupModel()->sortAscending();
    layOut(animated ? CARD_GROUP_ANIMATION_SLIDE : CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::organizeInGivenOrder(const std::vector<int>& indices, bool animated) {
    getGroupModel()->orderBy(indices);
    layOut(animated ? CARD_GROUP_ANIMATION_SLIDE : CARD_GROUP_ANIMATION_NONE);
}

void CardGroup::moveCardToFront(Card* card) {
    if (getGroupModel()->moveCardToFront(card)) layOut(CARD_GROUP_ANIMATION_SLIDE);
}

void CardGroup::moveCardToBack(Card* card) {
    if (getGroupModel()->moveCardToBack(card)) layOut(CARD_GROUP_ANIMATION_SLIDE);
}

bool CardGroup::containsCardInt(int cardNumber) const {
    return std::any_of(getCards().begin(), getCards().end(),
                       [cardNumber](const Card* card) { return card->getValueAsInt() == cardNumber; });
}

std::string CardGroup::toString() const {
    std::string text;
    for (const Card* card : getCards()) {
        if (!text.empty()) text += ", ";
        text += card->toString();
    }
    return text;
}

// ---- appearance and layout

void CardGroup::setCardSpacing(const engine::Vec2& spacing) {
    // Model and view each take the spacing: getWidth measures with the model's value while the
    // view lays out, so setting only one would make them disagree.
    getGroupModel()->setCardSpacing(spacing);
    getGroupView()->setCardSpacing(spacing);
}

float CardGroup::getWidth() const {
    if (getCards().empty()) return 0;
    // Three cards 60 wide at a spacing of 20 give 2 × 20 + 60 = 100. Gaps set with setCardGaps are
    // not counted.
    return static_cast<float>(getCardCount() - 1) * getCardSpacing().x +
           getCards().front()->getScaledCardDimensions().width;
}

float CardGroup::getHeight() const {
    return getCards().empty() ? 0 : getCards().front()->getScaledCardDimensions().height;
}

void CardGroup::enableCardShadows() {
    if (!areCardShadowsEnabled()) setCardShadowsEnabled(true);
}

void CardGroup::disableCardShadows() {
    if (areCardShadowsEnabled()) setCardShadowsEnabled(false);
}

// ---- selection and touch

void CardGroup::setTouchMode(int mode) {
    if (mode >= CARD_GROUP_TOUCH_SELECT_ON_RELEASE && mode <= CARD_GROUP_TOUCH_TOGGLE) touchMode = mode;
}

Card* CardGroup::getSelectedCardByIndex(int index) const {
    if (index < 0 || index >= getSelectedCardCount()) return nullptr;
    return getSelectedCards()[static_cast<std::size_t>(index)];
}

Card* CardGroup::cardUnderTouch(const engine::Touch* touch) {
    Card* card = getGroupModel()->getTouchedCard(getGroupView()->convertToNodeSpace(touch->getLocation()));
    // The first card hit decides for the whole drag: starting on a selected card deselects all the
    // way, so passing over a card again does not flip it back.
    if (touchMode == CARD_GROUP_TOUCH_DRAG_SELECT && dragSelection == DRAG_UNDECIDED && card != nullptr)
        dragSelection = card->getSelected() ? DRAG_DESELECTS : DRAG_SELECTS;
    return card;
}

bool CardGroup::onTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch to other listeners, so a group with no selection allowed,
    // such as a plain pile, does not swallow it.
    if (!touchEnabled || getMaxSelectedCards() < 1 || !isVisible()) return false;
    Card* card = cardUnderTouch(touch);
    cardTouched(card);
    return card != nullptr;
}

void CardGroup::onTouchMoved(engine::Touch* touch) {
    if (isVisible()) cardTouched(cardUnderTouch(touch));
}

void CardGroup::onTouchEnded(engine::Touch* touch) {
    if (!isVisible()) return;
    cardReleased(getGroupModel()->getTouchedCard(getGroupView()->convertToNodeSpace(touch->getLocation())));
    // The next drag chooses its own direction from its first card.
    if (touchMode == CARD_GROUP_TOUCH_DRAG_SELECT) dragSelection = DRAG_UNDECIDED;
    touchedCard = nullptr;
}

void CardGroup::cardTouched(Card* card) {
    // Moves within one card stop here, so it reacts once per visit. Leaving for an empty spot sets
    // touchedCard to null, and coming back counts as new: in toggle mode, card, gap, same card
    // toggles twice.
    if (card == touchedCard) return;
    if (touchedCard != nullptr) getGroupView()->onCardUntouched(touchedCard);
    touchedCard = card;
    if (card == nullptr) return;
    if (touchMode == CARD_GROUP_TOUCH_DRAG_SELECT) {
        // onSelect, unlike setSelected, leaves a disabled card alone.
        if (dragSelection == DRAG_SELECTS) card->onSelect(true);
        if (dragSelection == DRAG_DESELECTS) card->onSelect(false);
    } else if (touchMode == CARD_GROUP_TOUCH_TOGGLE) {
        card->onSelect(!card->getSelected());
    }
    if (touchMode != CARD_GROUP_TOUCH_SELECT_ON_RELEASE && touchedCallback) touchedCallback->execute();
    getGroupView()->onCardTouched(card);
}

void CardGroup::cardReleased(Card* card) {
    if (touchMode != CARD_GROUP_TOUCH_SELECT_ON_RELEASE) return;
    touchedCard = nullptr;
    if (card != nullptr) {
        // The card under the finger at release is toggled, even if the touch began on another one.
        // This comes before the callback, which therefore sees the new selection.
        getGroupModel()->toggleSelection(card);
        getGroupView()->onCardUntouched(card);
        getGroupView()->fixCardPositions(getCards());
    }
    if (selectionCallback) selectionCallback->execute();
}
