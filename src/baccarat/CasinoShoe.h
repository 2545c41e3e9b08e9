// A casino shoe dealt down hand after hand: several decks shuffled once, the burn, a cut card
// near the end, and the reshuffle after the hand in which the cut card comes out. Cards are
// card numbers (value × 4 + suit − 1), the decks built in the card groups' order. A model only:
// the table moves its card nodes to match it, and ShoeProgress saves it.
#pragma once

#include "baccarat/BaccaratOdds.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Baccarat {

class CasinoShoe {
public:
    static constexpr int EIGHT_DECKS = 8;
    static constexpr int MAX_DECKS = 8;
    // Cards under the cut card.
    static constexpr int CUT_CARD_FROM_END = 16;
    static constexpr int CARDS_PER_DECK = 52;

    // `decks` full decks (1 to MAX_DECKS, clamped) in build order, insertion-shuffled with
    // lrand48, then burned: the top card, and as many more as its point value (ten for a
    // ten-valued card).
    static CasinoShoe shuffled(int decks = EIGHT_DECKS);

    // A shoe as it was saved: its decks, the cards left from the top down and the hands dealt.
    // Empty when a card number is out of range, a card appears more often than the decks hold,
    // or there are more cards than the decks.
    static std::optional<CasinoShoe> restored(int decks, std::vector<int> cardsTopFirst, int handsDealt);

    int decks() const { return decks_; }
    int cardsLeft() const { return static_cast<int>(bottomFirst_.size()); }
    int handsDealt() const { return handsDealt_; }
    // The cards the burn took, in the order they came off.
    const std::vector<int>& burned() const { return burned_; }
    // Whether the card above the cut card has been dealt.
    bool isCutCardOut() const { return cardsLeft() <= CUT_CARD_FROM_END; }
    // After the hand in which the cut card came out, the next hand needs a new shoe.
    bool needsReshuffle() const { return isCutCardOut(); }

    std::vector<int> cardsTopFirst() const;
    // Value codes from the top down, for dealRound.
    std::vector<int> valuesTopFirst() const;
    PointCounts points() const;

    // A dealt hand takes `count` cards off the top. False, nothing taken, when fewer are left.
    bool takeHand(int count);

private:
    CasinoShoe() = default;

    int decks_ = 0;
    std::vector<int> bottomFirst_;
    std::vector<int> burned_;
    int handsDealt_ = 0;
};

// The value code of a card number.
inline int cardNumberValue(int cardNumber) { return cardNumber / 4; }

}  // namespace Baccarat
