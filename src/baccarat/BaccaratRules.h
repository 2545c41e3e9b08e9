// The rules of one hand of Baccarat over card value codes: points, totals, the
// third-card rules, the outcome and the settlement of one bet. No cards, screens or chips.
#pragma once

#include <span>

namespace Baccarat {

// A bet zone, also used for the outcome of a hand.
enum eBetZone : int {
    BET_ZONE_NONE = -1,
    BET_ZONE_PLAYER = 0,
    BET_ZONE_TIE = 1,
    BET_ZONE_BANKER = 2,
};

// Passed as the player's third card when the player stood.
inline constexpr int PLAYER_STOOD = -1;

// Card value codes run 0 two ... 12 ace, 13 joker.
inline constexpr int CARD_NINE = 7;
inline constexpr int CARD_TEN = 8;
inline constexpr int CARD_ACE = 12;

// Point value 0 to 9 of a card value code.
int cardPointValue(int cardValue);

// Sum of the cards' points modulo 10; an empty hand totals 0.
int handValue(std::span<const int> cardValues);

// Either side holding 8 or 9 after two cards: nobody draws.
bool isNatural(int playerTotal, int bankerTotal);

// The player draws on 0 to 5 (when there is no natural).
bool playerDraws(int playerTotal);

// The banker's drawing rule; playerThirdCardPoint is PLAYER_STOOD or the point 0 to 9.
bool bankerDraws(int bankerTotal, int playerThirdCardPoint);

// Tie when equal, else the side with the higher total.
eBetZone handOutcome(int playerTotal, int bankerTotal);

struct Settlement {
    long long credit = 0;    // chips handed back to the player
    long long winnings = 0;  // chips won, recorded as table winnings
};

// Pays Player 1 to 1, Tie 8 to 1, Banker 19 to 20 cut toward zero; a Player or
// Banker bet on a tie is refunded. A stake of 0 or less settles to nothing.
// Credits that would pass the largest chip count stop there.
Settlement settleBet(eBetZone zone, long long stake, eBetZone outcome);

}  // namespace Baccarat
