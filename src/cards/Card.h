// A playing card: a controller with a CardModel (value, suit, card number,
// selection) and a CardView (pictures, shadow, turn-over). Cards live in card
// groups (CardGroup), which move and lay them out; a card on its own only
// knows its identity and how to show itself.
//
// A table turns a dealt card with showFace(true, true): the view narrows the
// card to an edge over getCardFlipTime() seconds, swaps the picture and widens
// it again over the same time.
#pragma once

#include "cards/CardModel.h"
#include "cards/CardTypes.h"
#include "cards/CardView.h"
#include "framework/GWController.h"

#include <string>
#include <vector>

class Card : public GWController {
public:
    // Chooses the "altCards/" art for cards created afterwards; nothing in the game sets it.
    static bool m_UseAltCards;

    // No values yet: the view has no card sprite until setCardValues.
    static Card* create();
    static Card* create(int value, int suit);
    // Any of the 14 values (the joker included) and any of the four suits, from lrand48.
    static Card* createRandom();

    bool init() override;
    void instantiateModelAndView() override;

    CardModel* getCardModel() const { return static_cast<CardModel*>(getModel()); }
    CardView* getCardView() const { return static_cast<CardView*>(getView()); }

    // Stores the values, clears the selection and loads the pictures (the face shows).
    void setCardValues(int value, int suit);
    eCardValue getValue() const { return getCardModel()->getValue(); }
    eCardSuit getSuit() const { return getCardModel()->getSuit(); }
    // The card number.
    int getValueAsInt() const { return getCardModel()->getCardNumber(); }
    bool isJoker() const { return getValue() == CARD_VALUE_JOKER; }
    bool isCardIntInGroup(const std::vector<int>& cardNumbers) const;
    // Value letter from "23456789TJQKAj" and suit letter " cdhs": "Ah", "Tc", "js".
    std::string toString() const;
    void print() const {}

    bool operator==(const Card& other) const { return getValue() == other.getValue() && getSuit() == other.getSuit(); }
    bool operator!=(const Card& other) const { return !(*this == other); }
    bool operator<(const Card& other) const { return getValueAsInt() < other.getValueAsInt(); }

    void enable() { enabled = true; }
    void disable() { enabled = false; }
    void setEnabled(bool isEnabled) { enabled = isEnabled; }
    void toggleEnabled() { enabled = !enabled; }
    bool isEnabled() const { return enabled; }

    bool getSelected() const { return getCardModel()->getSelected(); }
    // Ignores the enabled flag.
    void setSelected(bool selected) { getCardModel()->setSelected(selected); }
    // Selects or deselects only an enabled card.
    void onSelect(bool selected);

    void showFace(bool faceUp, bool animated) { getCardView()->onShowFace(faceUp, animated); }
    bool isFaceUp() const { return getCardView()->isFaceUp(); }

    float getCardScale() const { return getCardView()->getCardScale(); }
    void setCardScale(float scale) { getCardView()->setCardScale(scale); }
    engine::Rect getCardBounds() const { return getCardView()->getCardBounds(); }
    engine::Size getScaledCardDimensions() const { return getCardView()->getScaledCardDimensions(); }

    void enableShadow() { getCardView()->enableShadow(); }
    void disableShadow() { getCardView()->disableShadow(); }
    void toggleShadow() { getCardView()->toggleShadow(); }
    void setShadowEnabled(bool enabled) { getCardView()->setShadowEnabled(enabled); }
    bool isShadowEnabled() const { return getCardView()->isShadowEnabled(); }

private:
    bool enabled = true;
};
