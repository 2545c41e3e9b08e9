// The prize wheel's disc: 32 alternating segments with gold dividers and rim. Shared by the
// wheel mini-game and the menu's wheel icon.
#pragma once

#include "draw/Paint.h"

namespace artgen::draw {

// Draws the disc centred on (cx, cy); segment i spans clockwise from 3 o'clock between
// i * 360/32 and (i + 1) * 360/32 degrees.
void drawWheelDisc(cairo_t* cr, double cx, double cy, double radius, double rimWidth);

}  // namespace artgen::draw
