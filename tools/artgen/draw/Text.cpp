/*
 * Derives text styles and letters a string with them, centred on its ink. Each style method
 * changes a copy, so a shared style stays untouched and calls can be chained. drawText picks the
 * face from the text's bytes, measures the ink, fits it to the limits, then paints shadow, outline
 * and fill, back to front.
 */
#include "draw/Text.h"

namespace artgen::draw {

TextStyle TextStyle::outlined(const Colour& colour, double width) const {
    TextStyle copy = *this;
    copy.outline = colour;
    copy.outlineWidth = width;
    return copy;
}

TextStyle TextStyle::shadowed(const Colour& colour, double offset) const {
    TextStyle copy = *this;
    copy.shadow = colour;
    copy.shadowOffset = offset;
    return copy;
}

TextStyle TextStyle::fitted(double width) const {
    TextStyle copy = *this;
    copy.maxWidth = width;
    return copy;
}

TextStyle TextStyle::fittedHeight(double height) const {
    TextStyle copy = *this;
    copy.maxHeight = height;
    return copy;
}

TextStyle TextStyle::gilded() const {
    TextStyle copy = *this;
    copy.gradient = [](cairo_t* cr, double top, double bottom) { setGold(cr, top, bottom); };
    return copy;
}

namespace {

// Any byte of a multi-byte UTF-8 sequence: the Latin faces letter only ASCII here.
bool hasNonAscii(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

}  // namespace

void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style) {
    cairo_save(cr);
    cairo_set_font_face(cr, hasNonAscii(text) ? chineseFontFace(style.font) : fontFace(style.font));
    cairo_set_font_size(cr, style.size);
    cairo_text_extents_t ink;
    cairo_text_extents(cr, text.c_str(), &ink);
    // Height is fitted before width because a smaller font also narrows the ink, hence the second
    // measurement. Size 24 with ink 40 tall and a limit of 30 becomes size 18.
    if (style.maxHeight > 0 && ink.height > style.maxHeight) {
        cairo_set_font_size(cr, style.size * style.maxHeight / ink.height);
        cairo_text_extents(cr, text.c_str(), &ink);
    }
    const double squeeze = style.maxWidth > 0 && ink.width > style.maxWidth ? style.maxWidth / ink.width : 1.0;
    cairo_translate(cr, cx, cy);
    // Scaling about the translated origin keeps the centre at cx; the outline and shadow offset
    // narrow with the glyphs.
    cairo_scale(cr, squeeze, 1.0);
    // Cancels the bearing: with bearing 2 and width 20 the pen starts at -12, so the ink runs from
    // -10 to 10.
    const double x = -ink.x_bearing - ink.width / 2;
    const double y = -ink.y_bearing - ink.height / 2;
    const double top = -ink.height / 2;
    const double bottom = ink.height / 2;
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    if (style.shadowOffset != 0 && style.shadow.a > 0) {
        cairo_move_to(cr, x + style.shadowOffset, y + style.shadowOffset);
        cairo_text_path(cr, text.c_str());
        setColour(cr, style.shadow);
        if (style.outlineWidth > 0) {
            cairo_set_line_width(cr, style.outlineWidth * 2);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    if (style.outlineWidth > 0 && style.outline.a > 0) {
        cairo_move_to(cr, x, y);
        cairo_text_path(cr, text.c_str());
        setColour(cr, style.outline);
        // A stroke straddles the glyph edge, so doubling leaves outlineWidth outside; the fill
        // then covers the inner half.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (style.gradient)
        style.gradient(cr, top, bottom);
    else
        setColour(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace artgen::draw
