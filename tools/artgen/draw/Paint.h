// Colours, the house palette and the fills shared by every picture (metallic gold, soft
// shadows, rounded shapes). Drawing helpers only: no picture is declared here.
#pragma once

#include <cairo.h>

#include <functional>

namespace artgen::draw {

struct Colour {
    double r, g, b, a = 1.0;
    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    Colour mix(const Colour& other, double t) const;
    Colour lighter(double t) const;  // towards white
    Colour darker(double t) const;   // towards black
};

constexpr Colour rgb(int r, int g, int b, double a = 1.0) { return {r / 255.0, g / 255.0, b / 255.0, a}; }

namespace palette {
inline constexpr Colour feltDark = rgb(6, 48, 28);
inline constexpr Colour felt = rgb(18, 104, 58);
inline constexpr Colour goldLight = rgb(255, 236, 160);
inline constexpr Colour gold = rgb(214, 168, 58);
inline constexpr Colour goldDark = rgb(130, 90, 20);
inline constexpr Colour cream = rgb(248, 240, 220);
inline constexpr Colour burgundy = rgb(122, 16, 48);
inline constexpr Colour burgundyDark = rgb(66, 8, 26);
inline constexpr Colour ink = rgb(24, 22, 28);
inline constexpr Colour cardRed = rgb(196, 22, 40);
inline constexpr Colour chipRed = rgb(200, 36, 36);
inline constexpr Colour chipYellow = rgb(242, 190, 24);
inline constexpr Colour chipGreen = rgb(36, 140, 60);
inline constexpr Colour chipBlue = rgb(30, 86, 184);
inline constexpr Colour white = rgb(255, 255, 255);
}  // namespace palette

// Sets a path; called again for every pass of effects that repeat a shape.
using PathFn = std::function<void(cairo_t*)>;

void setColour(cairo_t* cr, const Colour& colour);
// Master points that make `pixels` device pixels at the context's current scale.
double pointsForPixels(cairo_t* cr, double pixels);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void circle(cairo_t* cr, double cx, double cy, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// Both diagonals every `spacing` units across a w x h area, as one path (stroke it).
void diagonalLatticePath(cairo_t* cr, double w, double h, double spacing);
// A five-pointed star, point up.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner);

// Vertical metallic gradient from light at y0 through base to dark at y1, set as source.
void setMetal(cairo_t* cr, double y0, double y1, const Colour& base);
void setGold(cairo_t* cr, double y0, double y1);
// Vertical two-tone gradient, set as source.
void setVertical(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
// Radial gradient from inner at the centre to outer at the radius, set as source.
void setRadial(cairo_t* cr, double cx, double cy, double radius, const Colour& inner, const Colour& outer);

// A blurred halo of the path's shape: many widening translucent strokes, then a fill.
void softShadow(cairo_t* cr, const PathFn& path, double spread, const Colour& colour);
// Fills the path with a gold gradient over [y0, y1] and strokes a dark gold edge.
void goldShape(cairo_t* cr, const PathFn& path, double y0, double y1, double edge);

}  // namespace artgen::draw
