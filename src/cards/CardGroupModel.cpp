/*
 * Edits a vector of card pointers and keeps the selection as a second vector of such pointers.
 * Lookups by card go through indexOfCard, which accepts a card's tag only after checking it,
 * because the tags are rewritten by the group view's layout pass and can lag behind a reorder made
 * here. Scale and shadow settings are stored as well as passed on, so cards that join later match
 * those already present. Touch testing works from the spacing and expects the cards to lie in list
 * order.
 */
#include "cards/CardGroupModel.h"

#include "cards/Card.h"
#include "cards/InsertionShuffle.h"

#include <algorithm>
#include <cstdlib>

CardGroupModel* CardGroupModel::create() { return engine::createAutoreleased<CardGroupModel>(); }

int CardGroupModel::indexOfCard(const Card* card) const {
    // A tag left by the last layout can give the answer without a search. After a reorder it may
    // be stale: a card tagged 5 that now sits at 2 fails the pointer check, and the linear search
    // finds 2. A null card gets -1 and goes straight to the search.
    const int tag = card != nullptr ? card->getTag() : -1;
    if (tag >= 0 && tag < static_cast<int>(cards.size()) && cards[static_cast<std::size_t>(tag)] == card) return tag;
    const auto found = std::find(cards.begin(), cards.end(), card);
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

void CardGroupModel::addCard(Card* card) {
    // The card must not be null. Its tag is not set here, so until the next layout indexOfCard may
    // have to search for it.
    card->setCardScale(cardScale);
    card->setShadowEnabled(shadowsEnabled);
    cards.push_back(card);
}

bool CardGroupModel::removeCard(Card* card) {
    const int index = indexOfCard(card);
    if (index < 0) return false;
    // The cards above move down by one, so their tags are one too high until the next layout.
    cards.erase(cards.begin() + index);
    std::erase(selectedCards, card);
    return true;
}

void CardGroupModel::shuffle() { cards = insertionShuffled(cards); }

void CardGroupModel::sortAscending() {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Card* a, const Card* b) { return a->getValueAsInt() < b->getValueAsInt(); });
}

void CardGroupModel::orderBy(const std::vector<int>& indices) {
    std::vector<Card*> ordered;
    // Marks the positions already taken, so that no card is lost or doubled. With cards A B C D
    // and indices 2, 0, 2, 9 the first loop takes C and A and skips the second 2 and the 9; the
    // last loop appends B and D, giving C A B D.
    std::vector<bool> used(cards.size(), false);
    for (int index : indices) {
        if (index < 0 || index >= static_cast<int>(cards.size()) || used[static_cast<std::size_t>(index)]) continue;
        used[static_cast<std::size_t>(index)] = true;
        ordered.push_back(cards[static_cast<std::size_t>(index)]);
    }
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (!used[i]) ordered.push_back(cards[i]);
    cards = std::move(ordered);
}

bool CardGroupModel::moveCardToFront(Card* card) {
    const int index = indexOfCard(card);
    if (index < 0) return false;
    // Front is the top, so the card goes to the end of the list and those above it shift down:
    // moving B in A B C D gives A C D B.
    std::rotate(cards.begin() + index, cards.begin() + index + 1, cards.end());
    return true;
}

bool CardGroupModel::moveCardToBack(Card* card) {
    const int index = indexOfCard(card);
    if (index < 0) return false;
    // Back is the bottom, index 0: moving C in A B C D gives C A B D, and D keeps its place.
    std::rotate(cards.begin(), cards.begin() + index, cards.begin() + index + 1);
    return true;
}

engine::Rect CardGroupModel::boundsInGroup(const Card& card) {
    return card.getNodeToParentTransform().apply(card.getCardBounds());
}

Card* CardGroupModel::getTouchedCard(const engine::Vec2& point) const {
    if (cards.empty()) return nullptr;
    // Just the two end cards are measured; the ones between are taken to lie within the union of
    // their boxes.
    const engine::Rect area = boundsInGroup(*cards.front()).unionWithRect(boundsInGroup(*cards.back()));
    if (!area.containsPoint(point)) return nullptr;
    if (cards.size() == 1) return cards.front();
    // Integer steps of the spacing from the lower-left corner, cut toward zero.
    const int dx = static_cast<int>(point.x - area.origin.x);
    const int dy = static_cast<int>(point.y - area.origin.y);
    const int sx = static_cast<int>(cardSpacing.x);
    const int sy = static_cast<int>(cardSpacing.y);
    // A spacing that truncates to 0 is left out, which also avoids dividing by zero. With spacing
    // (30, 0) and dx 95 the steps are 3 and 0, so index 3 is returned, or the last card if there
    // are fewer, since that card reaches further than one spacing.
    const int a = sx != 0 ? std::abs(dx / sx) : 0;
    const int b = sy != 0 ? std::abs(dy / sy) : 0;
    return cards[static_cast<std::size_t>(std::min(std::max(a, b), static_cast<int>(cards.size()) - 1))];
}

void CardGroupModel::toggleSelection(Card* card) {
    if (maxSelectedCards == 0 || card == nullptr) return;
    // At the limit an unselected card is ignored and does not replace an older choice: with a
    // limit of 2 and two cards selected, one must be deselected first.
    const auto found = std::find(selectedCards.begin(), selectedCards.end(), card);
    if (found != selectedCards.end()) {
        card->onSelect(false);
        selectedCards.erase(found);
    } else if (static_cast<int>(selectedCards.size()) < maxSelectedCards) {
        card->onSelect(true);
        // A disabled card ignores the selection and stays off the list.
        if (card->getSelected()) selectedCards.push_back(card);
    }
}

void CardGroupModel::clearSelectedCards() {
    // Goes through the whole group and not just the selected list, so a card whose mark is not on
    // the list is reset too.
    for (Card* card : cards)
        card->onSelect(false);
    selectedCards.clear();
}

void CardGroupModel::setCardScale(float scale) {
    cardScale = scale;
    for (Card* card : cards)
        card->setCardScale(scale);
}

void CardGroupModel::setShadowsEnabled(bool enabled) {
    shadowsEnabled = enabled;
    for (Card* card : cards)
        card->setShadowEnabled(enabled);
}
