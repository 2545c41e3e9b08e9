// Softens a glyph bitmap for blurred text shadows: a two-pass box blur that
// grows the bitmap by the radius on every side. No other image filtering.
#pragma once

#include "engine/text/FontFace.h"

namespace engine {

// Returns `source` blurred with a box of (2 * radius + 1) pixels; radius <= 0 copies it.
GlyphBitmap blurGlyph(const GlyphBitmap& source, int radius);

}  // namespace engine
