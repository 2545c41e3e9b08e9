#include "draw/Wheel.h"

#include <algorithm>
#include <cmath>

namespace artgen::draw {
namespace {

constexpr int kSegments = 32;

// Segment colours follow the prize table, which repeats every 16 segments, so the disc
// looks the same after half a turn: tickets, the multiplier and the top prize are deep gold,
// dark enough for the white labels the game prints on them.
Colour segmentColour(int segment) {
    const int slot = segment % 16;
    if (slot == 0 || slot == 8 || slot == 13) return rgb(150, 96, 12);
    return slot % 2 == 0 ? palette::burgundy : rgb(20, 90, 52);
}

}  // namespace

void drawWheelDisc(cairo_t* cr, double cx, double cy, double radius, double rimWidth) {
    const double inner = radius - rimWidth;
    const double step = 2 * M_PI / kSegments;
    // Cairo's angles grow clockwise on screen (y points down), as the segments do.
    for (int i = 0; i < kSegments; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, inner, i * step, (i + 1) * step);
        cairo_close_path(cr);
        const Colour c = segmentColour(i);
        setRadial(cr, cx, cy, inner, c.lighter(0.12), c.darker(0.2));
        cairo_fill(cr);
    }
    setColour(cr, palette::goldLight);
    cairo_set_line_width(cr, std::max(1.0, radius * 0.008));
    for (int i = 0; i < kSegments; ++i) {
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + inner * std::cos(i * step), cy + inner * std::sin(i * step));
    }
    cairo_stroke(cr);
    // Gold rim with studs between the segments.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, inner, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, inner, cx, cy, radius);
    cairo_pattern_add_color_stop_rgb(rim, 0, palette::goldDark.r, palette::goldDark.g, palette::goldDark.b);
    cairo_pattern_add_color_stop_rgb(rim, 0.45, palette::goldLight.r, palette::goldLight.g, palette::goldLight.b);
    cairo_pattern_add_color_stop_rgb(rim, 1, palette::goldDark.r, palette::goldDark.g, palette::goldDark.b);
    cairo_set_source(cr, rim);
    cairo_fill(cr);
    cairo_pattern_destroy(rim);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const double studRadius = rimWidth * 0.22;
    for (int i = 0; i < kSegments; ++i) {
        const double x = cx + (radius - rimWidth / 2) * std::cos(i * step);
        const double y = cy + (radius - rimWidth / 2) * std::sin(i * step);
        circle(cr, x, y, studRadius);
        setRadial(cr, x - studRadius * 0.3, y - studRadius * 0.3, studRadius, palette::white, palette::gold);
        cairo_fill(cr);
    }
}

}  // namespace artgen::draw
