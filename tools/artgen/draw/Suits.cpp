/*
 * Draws a card suit by stretching a path made in a unit box up to the wanted height. The path
 * helpers only add outlines to the context; fillSuit moves the origin to the centre, sets scale
 * and colour, calls the helper for the suit and fills. Spade and club are put together from
 * several fills and share one stem.
 */
#include "draw/Suits.h"

namespace artgen::draw {
namespace {

// Shapes below are in a unit box centred at the origin, y pointing down.
void heartPath(cairo_t* cr) {
    cairo_move_to(cr, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.32, -0.52, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.48, -0.5, -0.1, -0.56, 0, -0.26);
    cairo_curve_to(cr, 0.1, -0.56, 0.48, -0.5, 0.5, -0.18);
    cairo_curve_to(cr, 0.52, 0.08, 0.12, 0.32, 0, 0.5);
    cairo_close_path(cr);
}

void diamondPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.4, 0);
    cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
    cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.4, 0);
    cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void spadeBodyPath(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.12, -0.3, 0.52, -0.1, 0.5, 0.12);
    cairo_curve_to(cr, 0.48, 0.38, 0.14, 0.42, 0.02, 0.2);
    cairo_line_to(cr, -0.02, 0.2);
    cairo_curve_to(cr, -0.14, 0.42, -0.48, 0.38, -0.5, 0.12);
    cairo_curve_to(cr, -0.52, -0.1, -0.12, -0.3, 0, -0.5);
    cairo_close_path(cr);
}

void stemPath(cairo_t* cr) {
    cairo_move_to(cr, -0.03, 0.05);
    cairo_curve_to(cr, -0.05, 0.3, -0.12, 0.42, -0.24, 0.5);
    cairo_line_to(cr, 0.24, 0.5);
    cairo_curve_to(cr, 0.12, 0.42, 0.05, 0.3, 0.03, 0.05);
    cairo_close_path(cr);
}

}  // namespace

void fillSuit(cairo_t* cr, Suit suit, double cx, double cy, double height, const Colour& colour) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A height of 14 puts the heart's tip, at 0.5 in the box, 7 units below cy. Height must not be
    // 0: cairo rejects that scale and the context stays in error.
    cairo_scale(cr, height, height);
    setColour(cr, colour);
    // Saving the context does not set its path aside, so outlines left by the caller would be
    // filled too.
    cairo_new_path(cr);
    switch (suit) {
        case Suit::Heart:
            heartPath(cr);
            cairo_fill(cr);
            break;
        case Suit::Diamond:
            diamondPath(cr);
            cairo_fill(cr);
            break;
        case Suit::Spade:
            spadeBodyPath(cr);
            // Body and stem run in opposite directions, so in a single fill under the winding rule
            // their overlap would cancel out into a hole.
            cairo_fill(cr);
            stemPath(cr);
            cairo_fill(cr);
            break;
        case Suit::Club:
            for (const auto& [x, y] : {std::pair{0.0, -0.27}, {-0.25, 0.05}, {0.25, 0.05}}) {
                circle(cr, x, y, 0.225);
                cairo_fill(cr);
            }
            // The three lobes do not meet in the middle: the upper one stops 0.045 short of the
            // origin. This disc plugs the gap.
            circle(cr, 0, 0, 0.12);
            cairo_fill(cr);
            stemPath(cr);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen::draw
