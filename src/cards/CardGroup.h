// A pile or hand of cards on the table: the shoe and the two hands are card
// groups. A controller with a CardGroupModel (the ordered cards, the
// selection, the settings) and a CardGroupView (layout and animation). It
// builds decks, shuffles with lrand48, reorders, moves one card at a time to
// another group while the card keeps its place on screen, and lets the player
// select cards by touch when maxSelectedCards is above 0.
//
// Dealing at a table:
//     CardGroup* shoe = CardGroup::create52CardDeck(1);   // face down, two of clubs at the bottom
//     shoe->shuffle(false);                                // after srand48(engine::clockSeed())
//     CardGroup* hand = CardGroup::create();
//     hand->setCardSpacing(engine::Vec2(spacing, 0));
//     hand->setSpreadFromMiddle(true);
//     Card* card = shoe->getTopCard();                     // null when the shoe is empty
//     shoe->sendCardToGroup(card, hand, true);             // slides over getCardMoveTime()
//     card->showFace(true, true);                          // turns over at the same time
// The rules read card->getValue(). The sounds ("Card Place", "Card Slide") are
// the table's to play. To return a hand, take its top card until it is empty:
// turn it face down without animation and sendCardToGroup(card, shoe, false).
// Spacing, spread and gaps take effect at the next layout pass (any change of
// the list), so set them before cards join. Move and turn times follow the deal speed of the "Cards" module; a group
// made before that module is registered still works, at Normal speed.
#pragma once

#include "cards/CardGroupModel.h"
#include "cards/CardGroupView.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListener.h"
#include "framework/GWController.h"

#include <string>
#include <vector>

class Card;

enum eCardGroupTouchMode : int {
    // Select a card when the touch ends, within the selection limit.
    CARD_GROUP_TOUCH_SELECT_ON_RELEASE = 0,
    // A drag selects (or deselects) every card it passes over.
    CARD_GROUP_TOUCH_DRAG_SELECT = 1,
    // Each card toggles as the touch reaches it.
    CARD_GROUP_TOUCH_TOGGLE = 2,
};

class CardGroup : public GWController {
public:
    static constexpr float DECK_CARD_SPACING_Y = 0.75f;

    // An empty group that listens for touches (swallowing those it claims).
    static CardGroup* create();
    // n decks, each clubs, diamonds, hearts, spades and in each suit two to ace, face down.
    static CardGroup* create52CardDeck(int decks = 1);
    // One deck and n jokers of clubs.
    static CardGroup* create53CardDeck(int jokers = 1);
    // One deck and n pairs of jokers, clubs then diamonds.
    static CardGroup* create54CardDeck(int jokerPairs = 1);

    // Registers the touch listener at scene-graph priority; cleanup() drops it with the node's listeners.
    bool init() override;
    void instantiateModelAndView() override;

    CardGroupModel* getGroupModel() const { return static_cast<CardGroupModel*>(getModel()); }
    CardGroupView* getGroupView() const { return static_cast<CardGroupView*>(getView()); }

    bool isDeck() const { return deck; }
    // Cards that join a deck are turned face down and deselected.
    void setDeck(bool isDeck) { deck = isDeck; }

    // ---- the list
    // Puts the card on top. keepPlace: the card's position is taken as a world
    // position (as removeCard(card, true) leaves it), so it moves from where it
    // was seen. Null is ignored.
    void addCard(Card* card, bool keepPlace = false, int style = CARD_GROUP_ANIMATION_NONE);
    // keepPlace: the card keeps its world position and a reference, so it
    // survives until addCard(card, true) on some group. Otherwise it lives on
    // until the end of the frame unless the caller keeps it. A card that is
    // not in this group is ignored.
    void removeCard(Card* card, bool keepPlace = false);
    // The card slides (or jumps at once when not animated) from where it is
    // seen to its place on top of the other group.
    void sendCardToGroup(Card* card, CardGroup* other, bool animated);
    // Moves the top `count` cards (all of them when there are fewer) onto the other group without
    // animation, the top card first, as that many sendCardToGroup calls would; each group is laid
    // out once, so a shoe of hundreds of cards moves at the cost of one pass.
    void moveTopCardsTo(CardGroup* other, int count);
    // Animated: the cards jump to their new places one after another.
    void shuffle(bool animated);
    void organizeInAscendingOrder(bool animated);
    void organizeInGivenOrder(const std::vector<int>& indices, bool animated);
    void moveCardToFront(Card* card);
    void moveCardToBack(Card* card);
    int getCardCount() const { return static_cast<int>(getCards().size()); }
    const std::vector<Card*>& getCards() const { return getGroupModel()->getCards(); }
    // Null when empty.
    Card* getTopCard() const { return getCards().empty() ? nullptr : getCards().back(); }
    bool containsCardInt(int cardNumber) const;
    // "2c, Ah, js".
    std::string toString() const;

    // ---- appearance and layout
    void setCardScale(float scale) { getGroupModel()->setCardScale(scale); }
    float getCardScale() const { return getGroupModel()->getCardScale(); }
    void setCardSpacing(const engine::Vec2& spacing);
    const engine::Vec2& getCardSpacing() const { return getGroupModel()->getCardSpacing(); }
    void setSpreadFromMiddle(bool spreads) { getGroupView()->setSpreadsFromMiddle(spreads); }
    void setCardGaps(const std::vector<int>& indices) { getGroupView()->setCardGaps(indices); }
    void clearCardGaps() { getGroupView()->clearCardGaps(); }
    // (count − 1) × spacing.x + the first card's scaled width; 0 when empty.
    float getWidth() const;
    // The first card's scaled height; 0 when empty.
    float getHeight() const;
    void enableCardShadows();
    void disableCardShadows();
    void toggleCardShadows() { setCardShadowsEnabled(!areCardShadowsEnabled()); }
    void setCardShadowsEnabled(bool enabled) { getGroupModel()->setShadowsEnabled(enabled); }
    bool areCardShadowsEnabled() const { return getGroupModel()->areShadowsEnabled(); }
    void setCardGroupSelectionHeight(float height) { getGroupView()->setCardGroupSelectionHeight(height); }
    float getCardGroupSelectionHeight() const { return getGroupView()->getCardGroupSelectionHeight(); }

    // ---- selection and touch
    bool isTouchEnabled() const { return touchEnabled; }
    void setTouchEnabled(bool enabled) { touchEnabled = enabled; }
    int getTouchMode() const { return touchMode; }
    // Modes above 2 are ignored.
    void setTouchMode(int mode);
    void setMaxSelectedCards(int count) { getGroupModel()->setMaxSelectedCards(count); }
    int getMaxSelectedCards() const { return getGroupModel()->getMaxSelectedCards(); }
    int getSelectedCardCount() const { return static_cast<int>(getSelectedCards().size()); }
    const std::vector<Card*>& getSelectedCards() const { return getGroupModel()->getSelectedCards(); }
    // Null outside the selected list.
    Card* getSelectedCardByIndex(int index) const;
    void clearSelectedCards() { getGroupModel()->clearSelectedCards(); }
    // Run whenever a drag or toggle touch reaches a new card (modes 1 and 2).
    void setTouchedCallback(engine::CallFunc* action) { touchedCallback = action; }
    // Run when a touch ends in mode 0, even when it ended on no card.
    void setSelectionCallback(engine::CallFunc* action) { selectionCallback = action; }
    Card* getTouchedCard() const { return touchedCard; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    // The card under the touch, with mode 1's drag direction decided on the first hit.
    Card* cardUnderTouch(const engine::Touch* touch);
    void cardTouched(Card* card);
    void cardReleased(Card* card);
    void layOut(int style) { getGroupView()->onCardsUpdated(getCards(), style); }

    bool deck = false;
    engine::RefPtr<engine::TouchListener> touchListener;
    Card* touchedCard = nullptr;
    bool touchEnabled = true;
    int touchMode = CARD_GROUP_TOUCH_SELECT_ON_RELEASE;
    int dragSelection = 0;  // mode 1: 0 undecided, 1 selects, 2 deselects
    engine::RefPtr<engine::CallFunc> touchedCallback;
    engine::RefPtr<engine::CallFunc> selectionCallback;
};
