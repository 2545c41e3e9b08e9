/*
 * Joins a card's model and view so that its identity and its pictures change together. Values go
 * to the model first and then to the view, while touch selection passes through the enabled flag.
 */
#include "cards/Card.h"

#include "cards/PokerLogic.h"

#include <algorithm>
#include <cstdlib>

bool Card::m_UseAltCards = false;

Card* Card::create() { return engine::createAutoreleased<Card>(); }

Card* Card::create(int value, int suit) {
    Card* card = create();
    if (card != nullptr) card->setCardValues(value, suit);
    return card;
}

Card* Card::createRandom() {
    const int value = static_cast<int>(lrand48() % CARD_VALUE_COUNT);
    // The remainder starts at 0, which stands for no suit, so 1 is added to reach the real suits.
    const int suit = static_cast<int>(lrand48() % CARD_SUITS) + 1;
    return create(value, suit);
}

bool Card::init() {
    enabled = true;
    return GWController::init();
}

void Card::instantiateModelAndView() {
    model = CardModel::create();
    addChild(model);
    view = CardView::create();
    addChild(view);
}

void Card::setCardValues(int value, int suit) {
    getCardModel()->setCardValues(value, suit);
    // The wild-card test reads the card number back from the model, so the model must be set
    // first.
    getCardView()->onCardValuesSet(value, suit, isCardIntInGroup(PokerLogic::m_WildCards));
}

bool Card::isCardIntInGroup(const std::vector<int>& cardNumbers) const {
    return std::find(cardNumbers.begin(), cardNumbers.end(), getValueAsInt()) != cardNumbers.end();
}

std::string Card::toString() const {
    // Indexed by value: 9 is the jack's J and 13 the joker's lower-case j.
    static const char values[] = "23456789TJQKAj";
    static const char suits[] = " cdhs";
    const int value = getValue();
    const int suit = getSuit();
    std::string text;
    text += value >= 0 && value < CARD_VALUE_COUNT ? values[value] : '?';
    text += suit >= CARD_SUIT_NONE && suit <= CARD_SUIT_SPADES ? suits[suit] : '?';
    return text;
}

void Card::onSelect(bool selected) {
    if (enabled) setSelected(selected);
}
