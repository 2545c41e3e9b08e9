// Court card figures: the half-length jack, queen or king of a suit, dressed in that suit's
// colours and holding its own object. Only the figure: the card, its panel and the mirrored
// lower half belong to the card drawing.
#pragma once

#include "draw/Paint.h"
#include "draw/Suits.h"

namespace artgen::draw {

enum class Court { Jack, Queen, King };

// Half-width and height of the figure in master points: it stands on its waist at the origin
// and rises to y = -kCourtHalfHeight, within x = +-kCourtHalfWidth.
inline constexpr double kCourtHalfWidth = 29;
inline constexpr double kCourtHalfHeight = 62;

// Draws the figure above its waist, clipped to its own half; `emblem` colours the suit sign
// on its chest (the card set's colour for that suit).
void drawCourtHalf(cairo_t* cr, Court court, Suit suit, const Colour& emblem);

}  // namespace artgen::draw
