/*
 * Supplies colour arithmetic, path builders and gradient sources to the picture code. Shape
 * helpers only add to the path, apart from starPath, which starts a new one; the set functions
 * choose the source, and the caller then fills or strokes. softShadow and goldShape do the whole
 * job themselves, taking a callback that lays down the path.
 */
#include "draw/Paint.h"

#include <algorithm>
#include <cmath>

namespace artgen::draw {

// Linear in each channel and not clamped, so t should stay within 0 to 1.
Colour Colour::mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
}
Colour Colour::lighter(double t) const { return mix({1, 1, 1, a}, t); }
Colour Colour::darker(double t) const { return mix({0, 0, 0, a}, t); }

void setColour(cairo_t* cr, const Colour& colour) { cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a); }

double pointsForPixels(cairo_t* cr, double pixels) {
    double dx = pixels, dy = 0;
    // Converts a distance, so translation has no effect: at scale 4 one pixel gives 0.25. Only the
    // x part is used, which suits contexts that are not rotated.
    cairo_device_to_user_distance(cr, &dx, &dy);
    return std::abs(dx);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Caps the radius at half the shorter side: 10 on an 8 by 6 box becomes 3.
    const double r = std::min(radius, std::min(w, h) / 2);
    // Without a new sub-path cairo would join the previous point to the arc with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // Undoing the scale before the caller strokes keeps the line width even all round. Both radii
    // must be non-zero for the scale to be valid.
    cairo_restore(cr);
}

void diagonalLatticePath(cairo_t* cr, double w, double h, double spacing) {
    // Starts at -h so that diagonals entering from the left are included. Lines run past both
    // sides, so callers clip; spacing must be positive or the loop never ends.
    for (double d = -h; d < w + h; d += spacing) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Corners come every 36 degrees from straight up, alternating outer and inner radius.
        const double a = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

namespace {

void addStop(cairo_pattern_t* pattern, double offset, const Colour& c) {
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.r, c.g, c.b, c.a);
}

void useAsSource(cairo_t* cr, cairo_pattern_t* pattern) {
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so this drops only ours.
    cairo_pattern_destroy(pattern);
}

}  // namespace

void setMetal(cairo_t* cr, double y0, double y1, const Colour& base) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(pattern, 0.0, base.lighter(0.55));
    addStop(pattern, 0.35, base.lighter(0.15));
    addStop(pattern, 0.5, base);
    addStop(pattern, 0.8, base.darker(0.3));
    addStop(pattern, 1.0, base.lighter(0.1));
    useAsSource(cr, pattern);
}

void setGold(cairo_t* cr, double y0, double y1) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(pattern, 0.0, palette::goldLight);
    addStop(pattern, 0.4, palette::gold);
    addStop(pattern, 0.55, palette::goldDark.mix(palette::gold, 0.5));
    addStop(pattern, 0.85, palette::gold);
    addStop(pattern, 1.0, palette::goldLight.mix(palette::gold, 0.5));
    useAsSource(cr, pattern);
}

void setVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(pattern, 0.0, top);
    addStop(pattern, 1.0, bottom);
    useAsSource(cr, pattern);
}

void setRadial(cairo_t* cr, double cx, double cy, double radius, const Colour& inner, const Colour& outer) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    addStop(pattern, 0.0, inner);
    addStop(pattern, 1.0, outer);
    useAsSource(cr, pattern);
}

// Calls path eleven times, so it must give the same shape each time.
void softShadow(cairo_t* cr, const PathFn& path, double spread, const Colour& colour) {
    constexpr int passes = 10;
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int i = passes; i >= 1; --i) {
        cairo_new_path(cr);
        path(cr);
        setColour(cr, colour.withAlpha(colour.a / passes));
        // Half of a stroke lies outside the outline, so the widest reaches exactly spread, and
        // overlaps build up towards the edge.
        cairo_set_line_width(cr, 2 * spread * i / passes);
        cairo_stroke(cr);
    }
    // Inside the shape the halo is as dark as where all the strokes overlap on its edge.
    cairo_new_path(cr);
    path(cr);
    // Ten layers of alpha 0.05 combine to about 0.40, not 0.5.
    setColour(cr, colour.withAlpha(1 - std::pow(1 - colour.a / passes, passes)));
    cairo_fill(cr);
    cairo_restore(cr);
}

void goldShape(cairo_t* cr, const PathFn& path, double y0, double y1, double edge) {
    cairo_new_path(cr);
    path(cr);
    setGold(cr, y0, y1);
    cairo_fill_preserve(cr);
    setColour(cr, palette::goldDark);
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

}  // namespace artgen::draw
