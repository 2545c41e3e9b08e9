// A headless hand of Baccarat: deals from a given card sequence or a freshly
// shuffled 52-card deck, completes the hand and settles one bet against a player
// record. Timing, pictures and sounds belong to the table scene.
#pragma once

#include "baccarat/BaccaratRules.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class GWUserData;

namespace Baccarat {

struct BaccaratHand {
    std::array<int, 3> cards{};  // card value codes, the first `count` are dealt
    int count = 0;

    std::span<const int> dealt() const { return {cards.data(), static_cast<std::size_t>(count)}; }
    int total() const { return handValue(dealt()); }
};

struct DealtRound {
    BaccaratHand player;
    BaccaratHand banker;
    eBetZone outcome = BET_ZONE_NONE;
    int cardsUsed = 0;
};

struct PlayedRound {
    DealtRound deal;
    Settlement settlement;
};

// Most cards one hand can take off the shoe.
inline constexpr int MAX_CARDS_PER_ROUND = 6;

// Deals player, banker, player, banker from the front of `cards`, then the third
// cards by the rules. Empty when the sequence runs out before the hand is complete.
std::optional<DealtRound> dealRound(std::span<const int> cards);

// The 52 card values of one deck, four of each, shuffled with the C library's
// 48-bit generator: each card is inserted at lrand48() mod (size + 1).
std::vector<int> shuffledDeck();

// Player, Tie or Banker.
bool isBetZone(eBetZone zone);

// Whether a bet of `stake` on `zone` can be placed against `record`: a zone, a stake above 0 and
// no more than the balance.
bool canPlaceBet(const GWUserData& record, eBetZone zone, long long stake);

// Adds the credit to the record's chips and records the winnings, if any, as table chips.
void creditSettlement(GWUserData& record, const Settlement& settlement);

// Takes the stake, deals from `cards`, credits the settlement and records the
// winnings as table chips. Refused (empty, record untouched) for no zone, a stake
// of 0 or less, a stake above the balance, or too few cards.
std::optional<PlayedRound> playRound(GWUserData& record, eBetZone zone, long long stake, std::span<const int> cards);

// playRound on a freshly shuffled deck.
std::optional<PlayedRound> playShuffledRound(GWUserData& record, eBetZone zone, long long stake);

}  // namespace Baccarat
