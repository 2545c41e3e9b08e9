#include "baccarat/BaccaratOdds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace Baccarat {

namespace {

constexpr int POINT_CLASSES = 10;
constexpr int CARDS_PER_DECK = 52;
constexpr int TEN_VALUED_PER_DECK = 16;
constexpr int OTHERS_PER_DECK = 4;

// Number of ordered sequences of `length` cards from `cards`.
template <class Weight> Weight fallingFactorial(Weight cards, int length) {
    Weight sequences = 1;
    for (int i = 0; i < length; ++i)
        sequences *= cards > static_cast<Weight>(i) ? cards - static_cast<Weight>(i) : 0;
    return sequences;
}

// Deals player, banker, player, banker and the third cards in nested loops over point values.
// A branch's weight is the number of ordered card sequences behind it; a hand that ends early is
// weighted by the orders of the cards it leaves, so every branch counts six-card sequences.
// Weight is the narrowest type the shoe's six-card total fits in: the loops run a million times.
template <class Weight> class Enumerator {
public:
    explicit Enumerator(const PointCounts& shoe) {
        for (int point = 0; point < POINT_CLASSES; ++point)
            left_[static_cast<std::size_t>(point)] = static_cast<Weight>(shoe[static_cast<std::size_t>(point)]);
        size_ = std::accumulate(left_.begin(), left_.end(), Weight{0});
    }

    OutcomeCounts run() {
        deal(1, [this](Weight w1, int p1) {
            deal(w1, [this, p1](Weight w2, int b1) {
                deal(w2, [this, p1, b1](Weight w3, int p2) {
                    deal(w3, [this, p1, b1, p2](Weight w4, int b2) { completeHand((p1 + p2) % 10, (b1 + b2) % 10, w4); });
                });
            });
        });
        OutcomeCounts counts;
        counts.player = counts_[BET_ZONE_PLAYER];
        counts.tie = counts_[BET_ZONE_TIE];
        counts.banker = counts_[BET_ZONE_BANKER];
        return counts;
    }

private:
    // Takes each point value still in the shoe as the next card and calls next with the new weight.
    template <class Next> void deal(Weight weight, Next&& next) {
        for (int point = 0; point < POINT_CLASSES; ++point) {
            Weight& available = left_[static_cast<std::size_t>(point)];
            if (available == 0) continue;
            const Weight w = weight * available;
            --available;
            next(w, point);
            ++available;
        }
    }

    // The orders of the cards below a hand that used `used` cards.
    Weight rest(int used) const { return fallingFactorial(size_ - static_cast<Weight>(used), MAX_CARDS - used); }

    void record(int player, int banker, Weight weight) {
        counts_[handOutcome(player, banker)] += static_cast<OddsCount>(weight);
    }

    void completeHand(int player, int banker, Weight weight) {
        if (isNatural(player, banker)) {
            record(player, banker, weight * rest(4));
        } else if (playerDraws(player)) {
            deal(weight, [this, player, banker](Weight w5, int third) {
                const int playerTotal = (player + third) % 10;
                if (!bankerDraws(banker, third)) {
                    record(playerTotal, banker, w5 * rest(5));
                    return;
                }
                deal(w5, [this, playerTotal, banker](Weight w6, int bankerThird) {
                    record(playerTotal, (banker + bankerThird) % 10, w6);
                });
            });
        } else if (bankerDraws(banker, PLAYER_STOOD)) {
            deal(weight, [this, player, banker](Weight w5, int bankerThird) {
                record(player, (banker + bankerThird) % 10, w5 * rest(5));
            });
        } else {
            record(player, banker, weight * rest(4));
        }
    }

    static constexpr int MAX_CARDS = 6;
    std::array<Weight, POINT_CLASSES> left_{};
    Weight size_ = 0;
    std::array<OddsCount, 3> counts_{};
};

// Shoes up to this size count their six-card sequences in 64 bits.
constexpr int LARGEST_64_BIT_SHOE = 1500;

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

PointCounts fullDeckPoints(int decks) {
    PointCounts points{};
    if (decks < 1) return points;
    points.fill(decks * OTHERS_PER_DECK);
    points[0] = decks * TEN_VALUED_PER_DECK;
    return points;
}

OutcomeCounts countOutcomes(const PointCounts& shoe) {
    if (std::any_of(shoe.begin(), shoe.end(), [](int n) { return n < 0; })) return {};
    const long long size = std::accumulate(shoe.begin(), shoe.end(), 0LL);
    if (size < 6) return {};
    if (size <= LARGEST_64_BIT_SHOE) return Enumerator<std::uint64_t>(shoe).run();
    return Enumerator<OddsCount>(shoe).run();
}

OutcomeCounts countOutcomes(int decks) {
    if (decks < 1 || decks > std::numeric_limits<int>::max() / CARDS_PER_DECK) return {};
    return countOutcomes(fullDeckPoints(decks));
}

OddsCount sixCardSequences(OddsCount cards) { return fallingFactorial(cards, 6); }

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

long double probability(const OutcomeCounts& counts, eBetZone outcome) {
    if (counts.total() == 0) return 0;
    return static_cast<long double>(counts.of(outcome)) / static_cast<long double>(counts.total());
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
