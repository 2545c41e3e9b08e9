// The four card suits as filled vector shapes, used by card faces, chips and icons.
#pragma once

#include "draw/Paint.h"

namespace artgen::draw {

enum class Suit { Club, Diamond, Heart, Spade };

// Fills the suit centred on (cx, cy), `height` tall (about as wide), in one colour.
void fillSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Colour& colour);

}  // namespace artgen::draw
