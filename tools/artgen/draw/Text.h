// Lettering drawn into pictures: centred text with an optional outline, drop shadow and
// squeeze to a maximum width; a text with any non-ASCII character is lettered in the Chinese
// face of its style. Labels the game sets at run time are not drawn here.
#pragma once

#include "core/Fonts.h"
#include "draw/Paint.h"

#include <functional>
#include <string>

namespace artgen::draw {

struct TextStyle {
    TextStyle(Font f, double points, Colour colour) : font(f), size(points), fill(colour) {}
    TextStyle outlined(const Colour& colour, double width) const;
    TextStyle shadowed(const Colour& colour, double offset) const;
    TextStyle fitted(double width) const;
    // Shrunk evenly when its ink is taller than `height` (Han characters stand taller than capitals).
    TextStyle fittedHeight(double height) const;
    TextStyle gilded() const;  // gold gradient fill

    Font font = Font::Heavy;
    double size = 24;
    Colour fill = palette::white;
    // Overrides fill when set: called with the text's vertical extent to set a gradient.
    std::function<void(cairo_t*, double top, double bottom)> gradient;
    Colour outline = {0, 0, 0, 0};
    double outlineWidth = 0;
    Colour shadow = {0, 0, 0, 0};
    double shadowOffset = 0;
    double maxWidth = 0;   // 0: no limit; otherwise squeezed horizontally to fit
    double maxHeight = 0;  // 0: no limit; otherwise shrunk evenly to fit
};

// Draws the text with its ink box centred on (cx, cy).
void drawText(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style);

}  // namespace artgen::draw
