// Casino chips and coins seen from above or tilted: edge stripes, inlay ring, centre disc.
#pragma once

#include "draw/Paint.h"

namespace artgen::draw {

// A chip centred on (cx, cy). squash < 1 tilts it (the face becomes an ellipse and the edge
// shows below it with the given thickness). A chip with a label on it gets a dark `inlay`
// across its middle instead of the white centre, so white text reads on it.
void drawChip(cairo_t* cr, double cx, double cy, double radius, const Colour& colour, double squash = 1.0,
              double thickness = 0.0, const Colour* inlay = nullptr);

// A gold coin with a raised rim and a star.
void drawCoin(cairo_t* cr, double cx, double cy, double radius);

}  // namespace artgen::draw
