/*
 * Builds buttons, plates and ribbons from overlapping filled shapes, with the parts that lie
 * behind painted first. The context is not saved or restored here, so the last colour or gradient,
 * and ribbon's line width, remain set for the caller. squareButton takes its body from
 * goldRimPlate and adds a shine.
 */
#include "draw/Widgets.h"

namespace artgen::draw {

void glossyButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& colour,
                  double shine) {
    roundedRect(cr, x, y, w, h, radius);
    setColour(cr, colour.darker(0.55));
    cairo_fill(cr);
    // At h = 50 the inset is 3, and the dark shape underneath shows as a rim 3 wide. The radius
    // shrinks by the same amount to keep the rim even round the corners.
    const double inset = h * 0.06;
    roundedRect(cr, x + inset, y + inset, w - 2 * inset, h - 2 * inset, radius - inset);
    setVertical(cr, y, y + h, colour.lighter(0.3), colour.darker(0.25));
    cairo_fill(cr);
    // Shine across the upper half.
    roundedRect(cr, x + inset * 2.5, y + inset * 1.6, w - 5 * inset, h * 0.42, radius * 0.8);
    // With a shine of 0.55 the opacity falls to 0.05 at half height.
    setVertical(cr, y, y + h * 0.5, palette::white.withAlpha(shine), palette::white.withAlpha(shine / 11));
    cairo_fill(cr);
}

void goldRimPlate(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& body, double rim) {
    goldShape(
        cr, [&](cairo_t* c) { roundedRect(c, x, y, w, h, radius); }, y, y + h, rim * 0.25);
    // The body covers all but the outer `rim` units of the gold shape, so w and h must exceed
    // twice the rim.
    roundedRect(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim, radius - rim);
    setVertical(cr, y + rim, y + h - rim, body.lighter(0.12), body.darker(0.25));
    cairo_fill(cr);
}

void ribbon(cairo_t* cr, double x, double y, double w, double h, const Colour& colour) {
    // For w = 200 and h = 50 the tail is 30 and the body 39 high. The left tail runs from x to x +
    // 48 with its notch at x + 18, and the body starts at x + 30, hiding the tail's inner 18
    // units.
    const double tail = h * 0.6;
    const double bodyH = h * 0.78;
    // Tails behind the body, lower and darker, with a notch.
    for (int side = 0; side < 2; ++side) {
        const double outer = side == 0 ? x : x + w;
        const double inner = side == 0 ? x + tail * 1.6 : x + w - tail * 1.6;
        const double notch = side == 0 ? x + tail * 0.6 : x + w - tail * 0.6;
        cairo_move_to(cr, inner, y + h - bodyH);
        cairo_line_to(cr, outer, y + h - bodyH);
        cairo_line_to(cr, notch, y + h - bodyH / 2);
        cairo_line_to(cr, outer, y + h);
        cairo_line_to(cr, inner, y + h);
        cairo_close_path(cr);
        setColour(cr, colour.darker(0.35));
        cairo_fill(cr);
    }
    const double bx = x + tail, bw = w - 2 * tail;
    cairo_rectangle(cr, bx, y, bw, bodyH);
    setVertical(cr, y, y + bodyH, colour.lighter(0.2), colour.darker(0.2));
    cairo_fill(cr);
    cairo_rectangle(cr, bx, y + bodyH * 0.08, bw, bodyH * 0.84);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, bodyH * 0.05);
    cairo_stroke(cr);
}

void squareButton(cairo_t* cr, double w, double h, const Colour& body, double shine) {
    // Margins, rim and corners are fixed and do not grow with the button. The plate's body starts
    // at 2 + 3 = 5, and the shine 3 units further in at x = 8.
    goldRimPlate(cr, 2, 2, w - 4, h - 4, 12, body, 3);
    roundedRect(cr, 8, 7, w - 16, h * 0.38, 8);
    setVertical(cr, 7, 7 + h * 0.38, palette::white.withAlpha(shine), palette::white.withAlpha(shine / 12));
    cairo_fill(cr);
}

}  // namespace artgen::draw
