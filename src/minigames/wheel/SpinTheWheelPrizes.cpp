/*
 * Holds two tables of 32 records and turns one record's value plus the current multiplier into an
 * award. The sign of the value picks the branch: positive is chips, the two negative constants are
 * tickets or a doubling. The caller must store the returned multiplier itself, since nothing is
 * kept here between spins.
 */
#include "minigames/wheel/SpinTheWheelPrizes.h"

#include "shell/ChipMath.h"

#include <algorithm>
#include <limits>

namespace {

constexpr SpinTheWheelPrize TICKETS{PRIZE_TICKETS, ".3TICKETS"};
constexpr SpinTheWheelPrize CHIPS_2500{2500, "$2500"};
constexpr SpinTheWheelPrize CHIPS_1000{1000, "$1000"};
constexpr SpinTheWheelPrize CHIPS_7500{7500, "$7500"};
constexpr SpinTheWheelPrize CHIPS_5000{5000, "$5000"};
constexpr SpinTheWheelPrize CHIPS_10K{10000, "$10K"};
constexpr SpinTheWheelPrize MULTIPLIER{PRIZE_MULTIPLIER, ".X2MULTI"};
constexpr SpinTheWheelPrize CHIPS_25K{25000, "$25K"};

// In this set the text is a picture's file name, which the scene loads as a sprite instead of
// writing a label.
constexpr SpinTheWheelPrize ALT_TICKETS{PRIZE_TICKETS, "x3spintoken.png"};
constexpr SpinTheWheelPrize ALT_200{200, "200.png"};
constexpr SpinTheWheelPrize ALT_100{100, "100.png"};
constexpr SpinTheWheelPrize ALT_700{700, "700.png"};
constexpr SpinTheWheelPrize ALT_500{500, "500.png"};
constexpr SpinTheWheelPrize ALT_1000{1000, "1000.png"};
constexpr SpinTheWheelPrize ALT_MULTIPLIER{PRIZE_MULTIPLIER, "x2Multi.png"};
constexpr SpinTheWheelPrize ALT_2500{2500, "2500.png"};

}  // namespace

// Segments 16 to 31 repeat 0 to 15.
const SpinTheWheelPrize prizeData[NUMBER_OF_WHEEL_SEGMENTS] = {
    TICKETS,    CHIPS_2500, CHIPS_1000, CHIPS_7500, CHIPS_5000, CHIPS_10K, CHIPS_2500, CHIPS_1000,
    MULTIPLIER, CHIPS_5000, CHIPS_2500, CHIPS_1000, CHIPS_7500, CHIPS_25K, CHIPS_5000, CHIPS_1000,
    TICKETS,    CHIPS_2500, CHIPS_1000, CHIPS_7500, CHIPS_5000, CHIPS_10K, CHIPS_2500, CHIPS_1000,
    MULTIPLIER, CHIPS_5000, CHIPS_2500, CHIPS_1000, CHIPS_7500, CHIPS_25K, CHIPS_5000, CHIPS_1000,
};

// Tickets sit at segments 0 and 16 and doublings at 8 and 24, as in prizeData; the chip amounts
// differ.
const SpinTheWheelPrize altPrizeData[NUMBER_OF_WHEEL_SEGMENTS] = {
    ALT_TICKETS,    ALT_200, ALT_100, ALT_700, ALT_500, ALT_1000, ALT_200, ALT_100,
    ALT_MULTIPLIER, ALT_500, ALT_200, ALT_100, ALT_700, ALT_2500, ALT_500, ALT_100,
    ALT_TICKETS,    ALT_200, ALT_100, ALT_700, ALT_500, ALT_1000, ALT_200, ALT_100,
    ALT_MULTIPLIER, ALT_500, ALT_200, ALT_100, ALT_700, ALT_2500, ALT_500, ALT_100,
};

SpinTheWheelAward awardFor(int value, std::int64_t multiplier) {
    SpinTheWheelAward award;
    // Kept as passed in unless a branch below replaces it.
    award.multiplier = multiplier;
    if (value > 0) {
        // The multiplier is used up by the prize: 2500 at multiplier 4 pays 10000, and the next
        // spin starts from 1.
        award.chips = saturatingMultiply<std::int64_t>(value, multiplier);
        award.multiplier = 1;
        award.resetsMultiplier = true;
    } else if (value == PRIZE_TICKETS) {
        const std::int64_t tickets = saturatingMultiply<std::int64_t>(3, multiplier);
        // At the cap of 2^30 the product is 3221225472, above the largest int, so it is limited
        // before the narrowing cast.
        award.tickets = static_cast<int>(std::min<std::int64_t>(tickets, std::numeric_limits<int>::max()));
        award.multiplier = 1;
        award.resetsMultiplier = true;
    } else if (value == PRIZE_MULTIPLIER) {
        award.tickets = 1;
        // From 1 the cap is reached after 30 doublings in a row; at the cap, 2^31 is cut back to
        // 2^30. The reset flag stays false, so the caller can tell this from a prize that uses the
        // multiplier up.
        award.multiplier = std::min(saturatingMultiply<std::int64_t>(multiplier, 2), MULTIPLIER_CAP);
    }
    return award;
}
