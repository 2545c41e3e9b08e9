// The table's shoe: the card nodes the hands are dealt from and, with the eight-deck choice, the
// casino shoe they follow, its discards, and the file that keeps an unfinished shoe across a
// restart. It also remembers the results the scoreboard's roads are drawn from (the shoe's, or the
// table visit's with one deck) and counts the exact odds of the next hand, once per shoe state.
// The scene deals from group() and tells it what each hand took and how it ended.
#pragma once

#include "baccarat/CasinoShoe.h"
#include "baccarat/ScoreboardRoads.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "shell/TableSettings.h"

#include <optional>
#include <vector>

namespace engine {
class Node;
}
class CardGroup;

namespace Baccarat {

struct ShoeStatus {
    int decks = 1;
    int cardsLeft = 0;
    int handsDealt = 0;
    bool cutCardOut = false;
};

class TableShoe {
public:
    // Builds the cards of the chosen shoe, hidden, as children of `parent` at `position`; with eight
    // decks an unfinished shoe from the save folder goes on. The cards are not shuffled until
    // prepareNextHand.
    bool build(engine::Node* parent, const engine::Vec2& position, float cardScale);

    CardGroup* group() const { return cards.get(); }
    eShoeChoice choice() const { return choice_; }

    // Deal took the hand's cards off the top; with the casino shoe the file already holds the hand.
    void handDealt(const DealtRound& round);
    // The hand's result was shown: kept for the roads and, with the casino shoe, saved.
    void handFinished(const DealtRound& round);
    // Before each hand. One deck: the hands' cards go back and the deck is shuffled. Eight decks:
    // the cards go to the discards, and a shoe whose cut card came out is shuffled anew. A shoe
    // choice changed in the options takes effect here. False when the cards cannot be built.
    bool prepareNextHand(CardGroup* playerHand, CardGroup* bankerHand);

    const std::vector<HandResult>& results() const { return results_; }
    ShoeStatus status() const;
    // The exact odds of the next hand: a full deck with one deck; with eight, the cards left, or a
    // full shoe when a reshuffle comes first.
    const OutcomeCounts& nextHandOdds();

private:
    bool buildCards();
    // Lays the cards out as the casino shoe says: its cards in order, every other card discarded.
    void followCasinoShoe();
    void save() const;

    engine::Node* parent = nullptr;
    engine::Vec2 position;
    float cardScale = 1;
    eShoeChoice choice_ = eShoeChoice::ONE_DECK;
    engine::RefPtr<CardGroup> cards;
    engine::RefPtr<CardGroup> discards;
    std::optional<CasinoShoe> casinoShoe;
    std::vector<HandResult> results_;
    std::optional<OutcomeCounts> odds;
};

}  // namespace Baccarat
