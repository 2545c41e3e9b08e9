// Table felt: a green cloth with a fine woven grain and a soft dark vignette.
#pragma once

#include "draw/Paint.h"

namespace artgen::draw {

// Fills (0, 0)-(w, h) with felt whose lightest point is the centre.
void drawFelt(cairo_t* cr, double w, double h, const Colour& base = palette::felt);

// Adds the woven grain to the current path's area (any cloth or paper).
void addGrain(cairo_t* cr, double strength);

}  // namespace artgen::draw
