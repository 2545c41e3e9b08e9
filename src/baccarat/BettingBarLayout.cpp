/*
 * Works out chip amounts and button positions as plain arithmetic, without touching any button.
 */
#include "baccarat/BettingBarLayout.h"

#include "shell/ChipMath.h"

namespace Baccarat {

std::array<long long, BETTING_BAR_CHIPS> bettingBarChipAmounts(long long minimum) {
    std::array<long long, BETTING_BAR_CHIPS> amounts{};
    long long base = minimum;
    // Even places take the base and odd places five times it, after which the base grows
    // twentyfold: a minimum of 10 gives 10, 50, 200 and 1000.
    for (int i = 0; i < BETTING_BAR_CHIPS; ++i) {
        amounts[static_cast<std::size_t>(i)] = saturatingMultiply(base, i % 2 == 0 ? 1LL : 5LL);
        if (i % 2 == 1) base = saturatingMultiply(base, 20LL);
    }
    return amounts;
}

BettingBarPlaces layoutBettingBar(float width, float height, float margin, float backWidth, float playWidth,
                                  const std::array<float, BETTING_BAR_CHIPS>& chipWidths) {
    constexpr float n = BETTING_BAR_CHIPS;
    BettingBarPlaces places;
    places.y = height / 2;
    places.backX = margin + backWidth / 2;
    places.playX = width - (margin + playWidth / 2);

    float room = width - (margin + playWidth);
    float sum = 0;
    for (float w : chipWidths)
        sum += w;
    float x = 0;
    // Asking for seven margins of slack keeps the gap at 6 / 5 of a margin or more once Back and
    // its own margin are taken off.
    places.showBackButton = room - sum - margin * (n + 3) >= backWidth;
    if (places.showBackButton) {
        room -= margin + backWidth;
        x = margin + backWidth;
    }
    // With Back there are five equal gaps around the four chips; without it the left one is just
    // the margin, leaving four. A bar 600 wide with margin 10 and buttons of 100 hides Back and
    // gets (490 - 400 - 10) / 4 = 20.
    const float gap = places.showBackButton ? (room - sum) / (n + 1) : (room - sum - margin) / n;

    float centre = x + (places.showBackButton ? gap : margin) + chipWidths[0] / 2;
    places.chipX[0] = centre;
    for (std::size_t i = 1; i < chipWidths.size(); ++i) {
        // Every chip has the same picture, so moving by the previous width spaces them evenly.
        centre += gap + chipWidths[i - 1];
        places.chipX[i] = centre;
    }
    return places;
}

}  // namespace Baccarat
