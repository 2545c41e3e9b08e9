/*
 * Counts how every ordered draw from a full shoe ends by walking a tree of point values instead of
 * single cards. Each branch carries the number of real card sequences it stands for, and
 * dealRound() decides when a hand is complete. expectedReturn() then combines these counts with
 * settleBet() to value a stake.
 */
#include "baccarat/BaccaratOdds.h"

#include "baccarat/BaccaratRound.h"

#include <algorithm>
#include <array>

namespace Baccarat {

namespace {

constexpr int POINT_CLASSES = 10;

// A card value code of each point value: ten for 0, ace for 1, the pip card otherwise.
constexpr int representativeCard(int point) { return point == 0 ? CARD_TEN : point == 1 ? CARD_ACE : point - 2; }

// Number of ordered sequences of `length` cards from `cards`.
OddsCount fallingFactorial(OddsCount cards, int length) {
    // If the cards run out, a factor of 0 makes the whole product 0 instead of letting the
    // unsigned subtraction wrap.
    OddsCount sequences = 1;
    for (int i = 0; i < length; ++i)
        sequences *= cards > static_cast<OddsCount>(i) ? cards - static_cast<OddsCount>(i) : 0;
    return sequences;
}

// One depth-first search whose levels all share remaining and cards, so each level must undo its
// own draw.
struct Enumerator {
    std::array<OddsCount, POINT_CLASSES> remaining{};
    OddsCount shoeSize = 0;
    std::array<int, MAX_CARDS_PER_ROUND> cards{};
    OutcomeCounts counts;

    // Weight counts the ordered card sequences behind the first `position` points.
    void place(int position, OddsCount weight) {
        // An empty result means the hand needs another card. The recursion relies on dealRound()
        // finishing by MAX_CARDS_PER_ROUND cards, the size of the cards array.
        std::optional<DealtRound> round =
            dealRound(std::span<const int>(cards.data(), static_cast<std::size_t>(position)));
        if (round) {
            // The hand is over: whatever lies below these cards ends the same way.
            OddsCount unused = shoeSize - static_cast<OddsCount>(position);
            // Scales short hands up to full-length sequences so that all hands weigh alike. A hand
            // over after four of 52 cards, with six as the maximum, leaves 48 * 47 = 2256 ways to
            // continue.
            slot(round->outcome) += weight * fallingFactorial(unused, MAX_CARDS_PER_ROUND - position);
            return;
        }
        for (int point = 0; point < POINT_CLASSES; ++point) {
            OddsCount available = remaining[static_cast<std::size_t>(point)];
            if (available == 0) continue;
            cards[static_cast<std::size_t>(position)] = representativeCard(point);
            --remaining[static_cast<std::size_t>(point)];
            // Uses the count from before the draw: two aces from one deck give 1 * 4, then 4 * 3 =
            // 12 ordered sequences.
            place(position + 1, weight * available);
            // Puts the card back so that the next point value starts from the same shoe.
            ++remaining[static_cast<std::size_t>(point)];
        }
    }

    OddsCount& slot(eBetZone outcome) {
        return outcome == BET_ZONE_TIE ? counts.tie : outcome == BET_ZONE_BANKER ? counts.banker : counts.player;
    }
};

}  // namespace

OddsCount OutcomeCounts::of(eBetZone outcome) const {
    switch (outcome) {
        case BET_ZONE_PLAYER:
            return player;
        case BET_ZONE_TIE:
            return tie;
        case BET_ZONE_BANKER:
            return banker;
        default:
            return 0;
    }
}

OutcomeCounts countOutcomes(int decks) {
    if (decks < 1) return {};
    Enumerator enumerator;
    auto perDeck = static_cast<OddsCount>(decks) * 4;
    enumerator.remaining.fill(perDeck);
    // Four ranks share point 0, so one deck has 16 such cards and 4 of each other value: 16 + 9 *
    // 4 = 52, matching perDeck * 13.
    enumerator.remaining[0] = perDeck * 4;  // ten, jack, queen and king
    enumerator.shoeSize = perDeck * 13;
    enumerator.place(0, 1);
    return enumerator.counts;
}

OddsCount sixCardSequences(OddsCount cards) { return fallingFactorial(cards, MAX_CARDS_PER_ROUND); }

std::string toDecimalString(OddsCount count) {
    std::string digits;
    // The test comes last so that a count of 0 still gives "0". Digits emerge lowest first, hence
    // the reversal.
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(count % 10)));
        count /= 10;
    } while (count != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

long double expectedReturn(const OutcomeCounts& counts, eBetZone zone, long long stake) {
    if (stake <= 0 || counts.total() == 0) return 0;
    long double net = 0;
    for (eBetZone outcome : {BET_ZONE_PLAYER, BET_ZONE_TIE, BET_ZONE_BANKER}) {
        long long credit = settleBet(zone, stake, outcome).credit;
        // The credit includes the returned stake: at a stake of 100, a credit of 0 counts as -100
        // and a credit of 100 as 0.
        net += static_cast<long double>(counts.of(outcome)) * static_cast<long double>(credit - stake);
    }
    return net / (static_cast<long double>(counts.total()) * static_cast<long double>(stake));
}

}  // namespace Baccarat
