// A card's identity (value, suit, card number) and its selection mark.
#pragma once

#include "cards/CardTypes.h"
#include "framework/GWModel.h"

class CardModel : public GWModel {
public:
    static CardModel* create();

    // value × 4 + suit − 1: two of clubs 0 ... ace of spades 51, jokers from 52.
    static int getIntForCard(int value, int suit) { return value * CARD_SUITS + suit - 1; }

    // Stores both, recomputes the card number and clears the selection.
    void setCardValues(int value, int suit);

    eCardValue getValue() const { return value; }
    eCardSuit getSuit() const { return suit; }
    int getCardNumber() const { return cardNumber; }
    bool getSelected() const { return selected; }
    void setSelected(bool isSelected) { selected = isSelected; }

private:
    int cardNumber = getIntForCard(CARD_VALUE_TWO, CARD_SUIT_NONE);
    eCardValue value = CARD_VALUE_TWO;
    eCardSuit suit = CARD_SUIT_NONE;
    bool selected = false;
};
