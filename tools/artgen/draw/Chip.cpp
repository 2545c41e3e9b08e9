/*
 * Draws a round chip, optionally flattened and with a visible edge, and a gold coin with a star.
 * The chip routine moves the origin to the centre and squashes the y axis, so the face code can
 * work with plain circles around (0, 0). Shapes are painted back to front, so changing their order
 * changes what stays visible.
 */
#include "draw/Chip.h"

#include <cmath>

namespace artgen::draw {
namespace {

// Expects the origin at the chip's centre. An inlay gives a wide coloured disc with a gold rim;
// null gives a dashed ring around a light centre.
void chipFace(cairo_t* cr, double radius, const Colour& colour, const Colour* inlay) {
    circle(cr, 0, 0, radius);
    setRadial(cr, -radius * 0.3, -radius * 0.3, radius * 1.4, colour.lighter(0.25), colour.darker(0.15));
    cairo_fill(cr);
    // Six edge stripes in cream, shorter around a wide inlay.
    const double stripeInner = inlay != nullptr ? 0.86 : 0.74;
    setColour(cr, palette::cream);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius, a - 0.2, a + 0.2);
        // Runs backwards so that the two arcs form one closed band, slightly wider at its inner
        // end.
        cairo_arc_negative(cr, 0, 0, radius * stripeInner, a + 0.24, a - 0.24);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (inlay != nullptr) {
        // Wide enough for a four-character stake such as "100K".
        circle(cr, 0, 0, radius * 0.82);
        setRadial(cr, 0, -radius * 0.2, radius * 0.85, inlay->lighter(0.08), inlay->darker(0.2));
        cairo_fill(cr);
        circle(cr, 0, 0, radius * 0.83);
        cairo_set_line_width(cr, radius * 0.035);
        setColour(cr, palette::goldLight.withAlpha(0.9));
        cairo_stroke(cr);
    } else {
        circle(cr, 0, 0, radius * 0.66);
        setColour(cr, colour.darker(0.1));
        cairo_fill(cr);
        cairo_set_line_width(cr, radius * 0.05);
        setColour(cr, palette::cream.withAlpha(0.85));
        const double dashes[] = {radius * 0.16, radius * 0.1};
        cairo_set_dash(cr, dashes, 2, 0);
        circle(cr, 0, 0, radius * 0.6);
        cairo_stroke(cr);
        // Dashes belong to the context and would otherwise break up the outline below.
        cairo_set_dash(cr, nullptr, 0, 0);
        circle(cr, 0, 0, radius * 0.5);
        setRadial(cr, -radius * 0.15, -radius * 0.15, radius * 0.6, palette::white, palette::cream.darker(0.08));
        cairo_fill(cr);
    }
    // Drawn last to cover the stripes' outer ends. Half the line lies outside, so the chip reaches
    // 1.02 times its radius.
    circle(cr, 0, 0, radius);
    cairo_set_line_width(cr, radius * 0.04);
    setColour(cr, colour.darker(0.45));
    cairo_stroke(cr);
}

}  // namespace

void drawChip(cairo_t* cr, double cx, double cy, double radius, const Colour& colour, double squash, double thickness,
              const Colour* inlay) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (thickness > 0) {
        // The edge: the face's lower half swept down by the thickness, striped like the face.
        cairo_save(cr);
        // Cairo fixes path points as they are added, so the arc stays flattened after the restore
        // while the fill uses the unscaled context.
        cairo_scale(cr, 1.0, squash);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, radius, 0, M_PI);
        cairo_restore(cr);
        cairo_save(cr);
        // Shifting before scaling keeps the thickness itself from being squashed. The second arc
        // returns from left to right, and straight lines join the two at the sides.
        cairo_translate(cr, 0, thickness);
        cairo_scale(cr, 1.0, squash);
        cairo_arc_negative(cr, 0, 0, radius, M_PI, 0);
        cairo_restore(cr);
        cairo_close_path(cr);
        setColour(cr, colour.darker(0.3));
        cairo_fill(cr);
        setColour(cr, palette::cream.darker(0.1));
        for (int i = 1; i < 6; i += 2) {
            const double x0 = radius * std::cos(M_PI * i / 6.0 + 0.1), x1 = radius * std::cos(M_PI * i / 6.0 - 0.1);
            // Squash is applied by hand because the context is unscaled here; the stripe's sides
            // stay vertical and exactly one thickness long.
            const double y0 = radius * squash * std::sin(M_PI * i / 6.0 + 0.1);
            const double y1 = radius * squash * std::sin(M_PI * i / 6.0 - 0.1);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_line_to(cr, x1, y1 + thickness);
            cairo_line_to(cr, x0, y0 + thickness);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
    // Strokes inside the face are flattened too, so with a squash below 1 its lines are thinner at
    // the top and bottom.
    cairo_scale(cr, 1.0, squash);
    chipFace(cr, radius, colour, inlay);
    cairo_restore(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double radius) {
    goldShape(
        cr, [&](cairo_t* c) { circle(c, cx, cy, radius); }, cy - radius, cy + radius, radius * 0.06);
    circle(cr, cx, cy, radius * 0.78);
    setVertical(cr, cy - radius, cy + radius, palette::goldDark, palette::goldLight);
    cairo_fill(cr);
    // Covers the middle of the 0.78 disc and leaves a ring 0.08 of the radius wide: 4 units at
    // radius 50.
    circle(cr, cx, cy, radius * 0.7);
    setGold(cr, cy - radius * 0.7, cy + radius * 0.7);
    cairo_fill(cr);
    // Five-pointed star.
    starPath(cr, cx, cy, radius * 0.5, radius * 0.2);
    setColour(cr, palette::goldDark.withAlpha(0.85));
    cairo_fill(cr);
}

}  // namespace artgen::draw
