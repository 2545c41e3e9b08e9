/*
 * Builds, burns, restores and deals down a shoe of card numbers. The cards are held bottom first,
 * so the top card is the vector's last and dealing only shortens the vector. Callers see the
 * opposite order: the top-first views reverse it, and restored reverses its input back.
 */
#include "baccarat/CasinoShoe.h"

#include "cards/InsertionShuffle.h"

#include <algorithm>

namespace Baccarat {

namespace {

constexpr int VALUES = 13;
constexpr int SUITS = 4;
constexpr int BURN_FOR_TEN_VALUED = 10;

}  // namespace

CasinoShoe CasinoShoe::shuffled(int decks) {
    CasinoShoe shoe;
    shoe.decks_ = std::clamp(decks, 1, MAX_DECKS);
    std::vector<int> built;
    built.reserve(static_cast<std::size_t>(shoe.decks_ * CARDS_PER_DECK));
    for (int deck = 0; deck < shoe.decks_; ++deck)
        for (int suit = 1; suit <= SUITS; ++suit)
            for (int value = 0; value < VALUES; ++value)
                built.push_back(value * SUITS + suit - 1);
    // The group's bottom card is the list's first, so the list is the shoe bottom first.
    shoe.bottomFirst_ = insertionShuffled(built);

    // The first card is itself among the burned ones: a nine burns 1 + 9 = 10 cards, and a
    // ten-valued card, worth 0 points, burns 1 + 10 = 11. Even a single deck of 52 outlasts that.
    const int first = shoe.bottomFirst_.back();
    const int point = cardPointValue(cardNumberValue(first));
    const int burn = 1 + (point == 0 ? BURN_FOR_TEN_VALUED : point);
    for (int i = 0; i < burn; ++i) {
        shoe.burned_.push_back(shoe.bottomFirst_.back());
        shoe.bottomFirst_.pop_back();
    }
    return shoe;
}

// Accepts only a state the decks could hold. The burned cards are not part of it, so burned() is
// empty on a restored shoe.
std::optional<CasinoShoe> CasinoShoe::restored(int decks, std::vector<int> cardsTopFirst, int handsDealt) {
    if (decks < 1 || decks > MAX_DECKS || handsDealt < 0) return std::nullopt;
    if (cardsTopFirst.size() > static_cast<std::size_t>(decks * CARDS_PER_DECK)) return std::nullopt;
    std::vector<int> copies(CARDS_PER_DECK, 0);
    for (int card : cardsTopFirst) {
        // The range test must come first, because the card indexes copies. With two decks, a third
        // copy of the same card is refused.
        if (card < 0 || card >= CARDS_PER_DECK || ++copies[static_cast<std::size_t>(card)] > decks)
            return std::nullopt;
    }
    CasinoShoe shoe;
    shoe.decks_ = decks;
    shoe.handsDealt_ = handsDealt;
    shoe.bottomFirst_.assign(cardsTopFirst.rbegin(), cardsTopFirst.rend());
    return shoe;
}

std::vector<int> CasinoShoe::cardsTopFirst() const { return {bottomFirst_.rbegin(), bottomFirst_.rend()}; }

std::vector<int> CasinoShoe::valuesTopFirst() const {
    std::vector<int> values;
    values.reserve(bottomFirst_.size());
    for (auto it = bottomFirst_.rbegin(); it != bottomFirst_.rend(); ++it)
        values.push_back(cardNumberValue(*it));
    return values;
}

// Counts only the cards still to be dealt, burned ones excluded, in the form countOutcomes takes.
PointCounts CasinoShoe::points() const {
    PointCounts points{};
    for (int card : bottomFirst_)
        ++points[static_cast<std::size_t>(cardPointValue(cardNumberValue(card)))];
    return points;
}

// A count of 0 is accepted and still adds a hand dealt.
bool CasinoShoe::takeHand(int count) {
    if (count < 0 || count > cardsLeft()) return false;
    bottomFirst_.resize(bottomFirst_.size() - static_cast<std::size_t>(count));
    ++handsDealt_;
    return true;
}

}  // namespace Baccarat
