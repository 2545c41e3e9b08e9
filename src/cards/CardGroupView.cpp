/*
 * Turns a card list into child order, tags and target positions. onCardsUpdated takes the cards in
 * as children, gets each place from correctPosForCard and starts the move in the chosen style.
 * Raising and lowering use the same formula but read the index from the card's tag and the count
 * from the children, so a layout pass has to come first. Durations follow the deal speed, which is
 * read again for each move.
 */
#include "cards/CardGroupView.h"

#include "cards/Card.h"
#include "cards/ModuleCards.h"
#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"

#include <algorithm>

CardGroupView* CardGroupView::create() { return engine::createAutoreleased<CardGroupView>(); }

bool CardGroupView::init() {
    if (!GWView::init()) return false;
    // The window height is read once, here. A height of 640 gives a selection height of 32.
    selectionHeight = SELECTION_HEIGHT_OF_WINDOW * engine::Stage::getInstance().getWinSize().height;
    return true;
}

void CardGroupView::onCardsUpdated(const std::vector<Card*>& cards, int style) {
    // No card may be freed while it has no parent.
    const std::vector<engine::RefPtr<Card>> held(cards.begin(), cards.end());
    // Without cleanup: only moves are restarted below, a running turn-over must finish.
    removeAllChildren(false);
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        Card* card = cards[static_cast<std::size_t>(i)];
        // An old move would go on pulling the card to its former place, even when the card already
        // stands at the new one and no new move is started.
        card->stopActionByTag(MOVE_ACTION_TAG);
        addChild(card);
        sendCardToCorrectPosition(card, i, count, style);
        // raiseCard and the group model's indexOfCard read this tag as the card's index.
        card->setTag(i);
    }
}

engine::Vec2 CardGroupView::correctPosForCard(int index, int count) const {
    // A gap entry shifts the card at that index and those after it. With a spacing of 20 and one
    // gap at 2, card 1 lies at 20 and card 2 at 20 × 2.4 = 48.
    const auto gapsBefore = std::count_if(cardGaps.begin(), cardGaps.end(), [index](int gap) { return gap <= index; });
    engine::Vec2 position = cardSpacing * (static_cast<float>(index) + GAP_FRACTION * static_cast<float>(gapsBefore));
    if (spreadsFromMiddle) {
        // Half the row's length is taken off so that its middle lands on the origin: five cards
        // spaced by 20 run from -40 to 40. The next step does the same for the width the gaps add.
        position = position - cardSpacing * (static_cast<float>(count - 1) * 0.5f);
        position = position - cardSpacing * (GAP_FRACTION * static_cast<float>(cardGaps.size()) * 0.5f);
    }
    return position;
}

void CardGroupView::sendCardToCorrectPosition(Card* card, int index, int count, int style) {
    const engine::Vec2 place = correctPosForCard(index, count);
    if (card->getPosition() == place) return;
    const float moveTime = getCardMoveTime();
    engine::Action* move = nullptr;
    switch (style) {
        case CARD_GROUP_ANIMATION_NONE:
            card->setPosition(place);
            return;
        case CARD_GROUP_ANIMATION_SLIDE:
            move = engine::EaseOut::create(engine::MoveTo::create(moveTime, place), SLIDE_EASE_RATE);
            break;
        // With four cards and a move time of 0.45 s, index 3 waits 0.1125 s and index 0 waits the
        // full 0.45 s, so the last card lands after 0.9 s.
        case CARD_GROUP_ANIMATION_JUMP: {
            // The top card leaves first, the bottom card last.
            const float wait = moveTime / static_cast<float>(count) * static_cast<float>(count - index);
            const float height = JUMP_HEIGHT_OF_WINDOW * engine::Stage::getInstance().getWinSize().height;
            move = engine::Sequence::create(
                {engine::DelayTime::create(wait), engine::JumpTo::create(moveTime, place, height, 1)});
            break;
        }
        // An unknown style leaves the card where it stands.
        default:
            return;
    }
    card->stopActionByTag(MOVE_ACTION_TAG);
    move->setTag(MOVE_ACTION_TAG);
    card->runAction(move);
}

void CardGroupView::raiseCard(Card* card, float rise) {
    // The target is worked out from the layout and not from the current position, so repeated
    // touches do not add up and a card caught in mid-move still ends at its place.
    const engine::Vec2 place =
        correctPosForCard(card->getTag(), static_cast<int>(getChildrenCount())) + engine::Vec2(0, rise);
    card->stopActionByTag(MOVE_ACTION_TAG);
    engine::Action* move = engine::MoveTo::create(RAISE_TIME_OF_MOVE * getCardMoveTime(), place);
    move->setTag(MOVE_ACTION_TAG);
    card->runAction(move);
}

void CardGroupView::onCardTouched(Card* card) {
    // With a selection height of 32 a touched card rises to 16, or to 48 when selected;
    // onCardUntouched then settles it at 0 or 32.
    raiseCard(card, selectionHeight * (card->getSelected() ? 1.5f : 0.5f));
}

void CardGroupView::onCardUntouched(Card* card) { raiseCard(card, card->getSelected() ? selectionHeight : 0); }

void CardGroupView::fixCardPositions(const std::vector<Card*>& cards) {
    for (Card* card : cards)
        onCardUntouched(card);
}

float CardGroupView::getCardMoveTime() const {
    // Index 0 gives 0.45 s and index 2 gives 0.15 s. The index has to stay above -1 for a positive
    // time.
    return MOVE_TIME_AT_NORMAL_SPEED / static_cast<float>(ModuleCards::registeredDealSpeedIndex() + 1);
}
