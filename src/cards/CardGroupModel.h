// The ordered cards of a group (index 0 at the bottom, the last on top), the
// selected cards in order of selection, and the settings every joining card
// takes. It reorders and selects; it does not draw or animate.
#pragma once

#include "engine/base/Geometry.h"
#include "framework/GWModel.h"

#include <vector>

class Card;

class CardGroupModel : public GWModel {
public:
    static CardGroupModel* create();

    const std::vector<Card*>& getCards() const { return cards; }
    const std::vector<Card*>& getSelectedCards() const { return selectedCards; }
    int indexOfCard(const Card* card) const;

    // Gives the card the group's scale and shadow setting and puts it on top.
    void addCard(Card* card);
    // Erases the card's entry (found through its index tag) and its selection.
    // False, with nothing changed, for a card that is not in the group.
    bool removeCard(Card* card);

    void shuffle();
    // Stable: equal card numbers keep their order.
    void sortAscending();
    // The listed indices first, then the rest in their old order; negative,
    // out-of-range and repeated indices are skipped.
    void orderBy(const std::vector<int>& indices);
    // False for a card that is not in the group.
    bool moveCardToFront(Card* card);
    bool moveCardToBack(Card* card);

    // The card under a point given in the group's space, or null.
    Card* getTouchedCard(const engine::Vec2& point) const;
    // With a limit of 0 nothing happens. A selected card is deselected;
    // otherwise, below the limit, the card is selected and appended.
    void toggleSelection(Card* card);
    // Every card deselected and the list emptied.
    void clearSelectedCards();

    float getCardScale() const { return cardScale; }
    void setCardScale(float scale);
    bool areShadowsEnabled() const { return shadowsEnabled; }
    void setShadowsEnabled(bool enabled);
    int getMaxSelectedCards() const { return maxSelectedCards; }
    // Negative counts are stored as 0.
    void setMaxSelectedCards(int count) { maxSelectedCards = count > 0 ? count : 0; }
    const engine::Vec2& getCardSpacing() const { return cardSpacing; }
    void setCardSpacing(const engine::Vec2& spacing) { cardSpacing = spacing; }

private:
    // The card's box in the group's space.
    static engine::Rect boundsInGroup(const Card& card);

    std::vector<Card*> cards;  // kept alive as children of the group's view
    std::vector<Card*> selectedCards;
    float cardScale = 1.0f;
    bool shadowsEnabled = false;
    int maxSelectedCards = 0;
    engine::Vec2 cardSpacing;
};
