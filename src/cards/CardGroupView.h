// Lays a group's cards out and animates them to their places: placed at once,
// slid with an ease-out, or jumped in turn from the top card down. Every move
// carries MOVE_ACTION_TAG so a new one can stop it. It also raises touched and
// selected cards. It does not own the list; the group's model does.
#pragma once

#include "engine/base/Geometry.h"
#include "framework/GWView.h"

#include <vector>

class Card;

enum eCardGroupAnimationStyle : int {
    CARD_GROUP_ANIMATION_NONE = 0,
    CARD_GROUP_ANIMATION_SLIDE = 1,
    CARD_GROUP_ANIMATION_JUMP = 2,
};

class CardGroupView : public GWView {
public:
    static constexpr int MOVE_ACTION_TAG = 0x7ffffff5;
    static constexpr float MOVE_TIME_AT_NORMAL_SPEED = 0.45f;
    // Each gap entry adds this fraction of a spacing before its card.
    static constexpr float GAP_FRACTION = 0.4f;
    static constexpr float SLIDE_EASE_RATE = 2.0f;
    static constexpr float JUMP_HEIGHT_OF_WINDOW = 0.1f;
    static constexpr float SELECTION_HEIGHT_OF_WINDOW = 0.05f;
    // Raising and lowering take this fraction of the move time.
    static constexpr float RAISE_TIME_OF_MOVE = 0.25f;

    static CardGroupView* create();
    bool init() override;

    // The layout pass: the cards become the children in list order (later ones
    // drawn on top), each tagged with its index and sent to its place. Moves
    // still running are stopped; a turn-over in progress carries on.
    void onCardsUpdated(const std::vector<Card*>& cards, int style);
    // v × (i + 0.4 × gaps at or before i), centred on the group when spreading from the middle.
    engine::Vec2 correctPosForCard(int index, int count) const;
    void sendCardToCorrectPosition(Card* card, int index, int count, int style);
    // Raise a touched card (more when selected) or settle it back.
    void onCardTouched(Card* card);
    void onCardUntouched(Card* card);
    // Every card to its resting height: raised when selected, else in line.
    void fixCardPositions(const std::vector<Card*>& cards);
    // 0.45 s divided by (the cards module's deal-speed index + 1).
    float getCardMoveTime() const;

    const engine::Vec2& getCardSpacing() const { return cardSpacing; }
    void setCardSpacing(const engine::Vec2& spacing) { cardSpacing = spacing; }
    bool getSpreadsFromMiddle() const { return spreadsFromMiddle; }
    void setSpreadsFromMiddle(bool spreads) { spreadsFromMiddle = spreads; }
    float getCardGroupSelectionHeight() const { return selectionHeight; }
    void setCardGroupSelectionHeight(float height) { selectionHeight = height; }
    const std::vector<int>& getCardGaps() const { return cardGaps; }
    void setCardGaps(const std::vector<int>& gaps) { cardGaps = gaps; }
    void clearCardGaps() { cardGaps.clear(); }

private:
    // A short move to the card's place raised by `rise`.
    void raiseCard(Card* card, float rise);

    engine::Vec2 cardSpacing;
    bool spreadsFromMiddle = false;
    float selectionHeight = 0;
    std::vector<int> cardGaps;
};
