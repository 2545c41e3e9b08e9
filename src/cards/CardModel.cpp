/*
 * Sets a card's value and suit together with the number derived from them, so the three agree.
 */
#include "cards/CardModel.h"

CardModel* CardModel::create() { return engine::createAutoreleased<CardModel>(); }

void CardModel::setCardValues(int newValue, int newSuit) {
    value = static_cast<eCardValue>(newValue);
    suit = static_cast<eCardSuit>(newSuit);
    // King of hearts: 11 × 4 + 3 − 1 = 46.
    cardNumber = getIntForCard(newValue, newSuit);
    selected = false;
}
