/*
 * Turns card codes into totals, decides who draws and settles a bet, all in plain functions
 * without state. The totals from handValue feed the drawing rules and handOutcome, whose result
 * settleBet compares with the zone of the bet.
 */
#include "baccarat/BaccaratRules.h"

#include "shell/ChipMath.h"

namespace Baccarat {

int cardPointValue(int cardValue) {
    // Codes 0 to 7 give 2 to 9 points, so code 5 is worth 7; codes other than these and the ace
    // give 0.
    if (cardValue >= 0 && cardValue <= CARD_NINE) return cardValue + 2;
    return cardValue == CARD_ACE ? 1 : 0;
}

int handValue(std::span<const int> cardValues) {
    int total = 0;
    for (int value : cardValues)
        total = (total + cardPointValue(value)) % 10;
    return total;
}

bool isNatural(int playerTotal, int bankerTotal) { return playerTotal > 7 || bankerTotal > 7; }

bool playerDraws(int playerTotal) { return playerTotal <= 5; }

bool bankerDraws(int bankerTotal, int playerThirdCardPoint) {
    // Tested before the formula, because -1 / 2 + 3 would set the limit at 3 instead of 5.
    if (playerThirdCardPoint == PLAYER_STOOD) return bankerTotal <= 5;
    if (playerThirdCardPoint == 8) return bankerTotal <= 2;
    if (playerThirdCardPoint == 9) return bankerTotal <= 3;
    // A third card worth 6 gives 6 / 2 + 3 = 6, so the banker draws on totals up to 6.
    return bankerTotal <= playerThirdCardPoint / 2 + 3;
}

eBetZone handOutcome(int playerTotal, int bankerTotal) {
    if (playerTotal == bankerTotal) return BET_ZONE_TIE;
    return bankerTotal > playerTotal ? BET_ZONE_BANKER : BET_ZONE_PLAYER;
}

Settlement settleBet(eBetZone zone, long long stake, eBetZone outcome) {
    if (stake <= 0) return {};
    if (zone == outcome) {
        long long winnings = 0;
        switch (outcome) {
            case BET_ZONE_TIE:
                winnings = saturatingMultiply(stake, 8LL);
                break;
            case BET_ZONE_PLAYER:
                winnings = stake;
                break;
            // 95 % cut toward zero, in integers so that no stake loses a chip to rounding.
            case BET_ZONE_BANKER:
                // A stake of 30 wins 30 - 1 - 1 = 28, and a stake of 1 wins 0.
                winnings = stake - stake / 20 - (stake % 20 != 0 ? 1 : 0);
                break;
            default:
                return {};
        }
        return {saturatingAdd(stake, winnings), winnings};
    }
    bool push = outcome == BET_ZONE_TIE && (zone == BET_ZONE_PLAYER || zone == BET_ZONE_BANKER);
    return {push ? stake : 0, 0};
}

}  // namespace Baccarat
