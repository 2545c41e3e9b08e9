// Recurring interface shapes: glossy buttons, plates with a gold rim, ribbons. Each draws
// into a given rectangle so one look serves buttons of every size.
#pragma once

#include "draw/Paint.h"

namespace artgen::draw {

// A glossy rounded button filling (x, y, w, h): gradient body, top shine (its opacity at the
// top edge), dark rim.
void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& colour,
                  double shine = 0.55);

// A plate with a gold rim around a body of the given colour.
void goldRimPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& body, double rim);

// A bar button filling (0, 0, w, h): a gold-rimmed body with a shine over its top half;
// `shine` is the shine's opacity at its top edge.
void squareButton(cairo_t* cr, double w, double h, const Colour& body, double shine);

// A ribbon banner with folded tails across (x, y, w, h).
void ribbon(cairo_t* cr, double x, double y, double w, double h, const Colour& colour);

}  // namespace artgen::draw
