/*
 * Plays one hand of Baccarat from a list of card value codes and settles one bet on it. playRound
 * checks the bet, lets dealRound draw the cards and find the outcome, and only then moves chips on
 * the record. dealRound works without a record, and the drawing rules and payouts come from
 * BaccaratRules.
 */
#include "baccarat/BaccaratRound.h"

#include "cards/InsertionShuffle.h"
#include "shell/GWUserData.h"

namespace Baccarat {

namespace {

constexpr int VALUES_PER_DECK = 13;
constexpr int SUITS = 4;

// Hands out the cards of a sequence in order, remembering whether it ran dry.
class CardFeed {
public:
    explicit CardFeed(std::span<const int> cards) : cards_(cards) {}

    // Fails before touching the hand. A hand has three slots, so it may be dealt at most three
    // cards.
    bool dealTo(BaccaratHand& hand) {
        if (next_ >= cards_.size()) return false;
        hand.cards[static_cast<std::size_t>(hand.count++)] = cards_[next_++];
        return true;
    }

    int used() const { return static_cast<int>(next_); }

private:
    std::span<const int> cards_;
    std::size_t next_ = 0;
};

}  // namespace

bool isBetZone(eBetZone zone) { return zone == BET_ZONE_PLAYER || zone == BET_ZONE_TIE || zone == BET_ZONE_BANKER; }

bool canPlaceBet(const GWUserData& record, eBetZone zone, long long stake) {
    return isBetZone(zone) && stake > 0 && stake <= record.chips;
}

void creditSettlement(GWUserData& record, const Settlement& settlement) {
    record.addChips(settlement.credit);
    if (settlement.winnings > 0) record.trackChips(settlement.winnings, CURRENCY_SOURCE_TABLES);
}

std::optional<DealtRound> dealRound(std::span<const int> cards) {
    DealtRound round;
    CardFeed feed(cards);
    for (int i = 0; i < 2; ++i) {
        if (!feed.dealTo(round.player) || !feed.dealTo(round.banker)) return std::nullopt;
    }
    if (!isNatural(round.player.total(), round.banker.total())) {
        // Keeps "took no card" distinct from a third card worth 0 points when the banker's rule is
        // asked.
        int playerThird = PLAYER_STOOD;
        if (playerDraws(round.player.total())) {
            if (!feed.dealTo(round.player)) return std::nullopt;
            playerThird = cardPointValue(round.player.cards[2]);
        }
        // The feed is asked only if the banker draws, so a short sequence matters only when a card
        // is really needed.
        if (bankerDraws(round.banker.total(), playerThird) && !feed.dealTo(round.banker)) return std::nullopt;
    }
    round.outcome = handOutcome(round.player.total(), round.banker.total());
    round.cardsUsed = feed.used();
    return round;
}

std::vector<int> shuffledDeck() {
    std::vector<int> ordered;
    ordered.reserve(VALUES_PER_DECK * SUITS);
    for (int value = 0; value < VALUES_PER_DECK; ++value)
        ordered.insert(ordered.end(), SUITS, value);
    return insertionShuffled(ordered);
}

std::optional<PlayedRound> playRound(GWUserData& record, eBetZone zone, long long stake, std::span<const int> cards) {
    if (!canPlaceBet(record, zone, stake)) return std::nullopt;
    std::optional<DealtRound> deal = dealRound(cards);
    if (!deal) return std::nullopt;

    // Both refusals are behind us here, so a refused round leaves the record untouched. The credit
    // below includes any returned stake, which is why the whole stake goes first.
    record.subtractChips(stake);
    PlayedRound played{*deal, settleBet(zone, stake, deal->outcome)};
    creditSettlement(record, played.settlement);
    return played;
}

std::optional<PlayedRound> playShuffledRound(GWUserData& record, eBetZone zone, long long stake) {
    // Shuffles before the bet is checked, so a refused bet also advances the random generator.
    std::vector<int> deck = shuffledDeck();
    return playRound(record, zone, stake, deck);
}

}  // namespace Baccarat
