// The betting bar's arithmetic, apart from its buttons: the four chip amounts a table offers and
// where the Back, chip and Deal buttons go along a bar of a given width. The bar node applies it.
#pragma once

#include <array>

namespace Baccarat {

inline constexpr int BETTING_BAR_CHIPS = 4;

// The table minimum times 1, 5, 20 and 100, left to right.
std::array<long long, BETTING_BAR_CHIPS> bettingBarChipAmounts(long long minimum);

struct BettingBarPlaces {
    float backX = 0, playX = 0, y = 0;
    bool showBackButton = false;
    std::array<float, BETTING_BAR_CHIPS> chipX{};
};

// Centres along a bar `width` x `height` with `margin` at its ends: Back at the left, Deal at the
// right and the chips spread evenly between. Back is left out when it would not fit beside the chips
// with room to spare, and the chips then take its place.
BettingBarPlaces layoutBettingBar(float width, float height, float margin, float backWidth, float playWidth,
                                  const std::array<float, BETTING_BAR_CHIPS>& chipWidths);

}  // namespace Baccarat
