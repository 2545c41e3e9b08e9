// Cairo font faces loaded straight from font files on the machine (through FreeType), so
// lettering never depends on fontconfig. Faces are loaded once and live for the process.
#pragma once

#include <cairo.h>

namespace artgen {

enum class Font {
    Heavy,   // very bold sans for buttons and word art
    Sans,    // semibold sans for labels
    Serif,   // bold serif for card indices and classic lettering
    Narrow,  // condensed bold sans for long names in tight places
};

// The face, or null (with a printed line) if its file cannot be loaded.
cairo_font_face_t* fontFace(Font font);
// The face that letters Chinese in the style of `font`: Noto Serif CJK SC Bold for the serif, Noto Sans
// CJK SC Bold for the others.
cairo_font_face_t* chineseFontFace(Font font);

}  // namespace artgen
