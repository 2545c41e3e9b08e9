// The lucky wheel: the half-disc wheel picture, its gold frame with lights, the pointer,
// the hub button and the prize badges of the alternative prize table.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "draw/Paint.h"
#include "draw/Text.h"
#include "draw/Wheel.h"
#include "draw/Widgets.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

const std::string kModule = "SpinTheWheelResources";
constexpr int kDiameter = 576;
// The frame's centre sits this far below the wheel's (0.025 of a 768-point screen).
constexpr double kFrameDrop = 0.025 * 768;

// The left half of the wheel: the centre is the picture's right-middle point.
void drawWheelHalf(cairo_t* cr, double w, double h) { drawWheelDisc(cr, w, h / 2, h / 2, h * 0.03); }

// The right half of the frame; the game mirrors it for the left. The ring is centred on the
// wheel, above the picture's middle, and a plinth stands under it.
void drawFrameHalf(cairo_t* cr, double w, double h) {
    const double cy = h / 2 - kFrameDrop;
    const double inner = kDiameter / 2.0 - 8, outer = w - 8;
    goldShape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, 0, h - 70);
            cairo_line_to(c, 110, h - 70);
            cairo_curve_to(c, 150, h - 50, 190, h - 20, 220, h - 4);
            cairo_line_to(c, 0, h - 4);
            cairo_close_path(c);
        },
        h - 70, h, 2);
    cairo_rectangle(cr, 0, h - 44, 160, 14);
    setColour(cr, palette::burgundy);
    cairo_fill(cr);
    // The ring: a burgundy band between gold edges, with light bulbs.
    cairo_new_path(cr);
    cairo_arc(cr, 0, cy, outer, -M_PI / 2, M_PI / 2);
    cairo_arc_negative(cr, 0, cy, inner, M_PI / 2, -M_PI / 2);
    cairo_close_path(cr);
    setColour(cr, palette::burgundyDark);
    cairo_fill(cr);
    for (const double r : {inner + 3, outer - 3}) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, cy, r, -M_PI / 2, M_PI / 2);
        setGold(cr, cy - outer, cy + outer);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    const double bulbRadius = (inner + outer) / 2;
    for (int i = 0; i <= 12; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 12;
        const double x = bulbRadius * std::cos(a), y = cy + bulbRadius * std::sin(a);
        circle(cr, x, y, 9);
        setRadial(cr, x, y, 9, rgb(255, 255, 230, 0.9), rgb(255, 200, 60, 0.0));
        cairo_fill(cr);
        circle(cr, x, y, 4.5);
        setRadial(cr, x - 1, y - 1, 4.5, palette::white, rgb(255, 220, 100));
        cairo_fill(cr);
    }
}

// The pointer: a gold window around the 3 o'clock segment and an arrow outside the rim.
// The wheel's centre is at (0.01 x diameter, h / 2) in this picture.
void drawPointer(cairo_t* cr, double w, double h) {
    const double cx = 0.01 * kDiameter, cy = h / 2;
    const double half = M_PI / 32;  // half a segment
    const double r0 = 112, r1 = kDiameter / 2.0 - 4;
    const PathFn window = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_arc(c, cx, cy, r1, -half, half);
        cairo_arc_negative(c, cx, cy, r0, half, -half);
        cairo_close_path(c);
    };
    window(cr);
    setColour(cr, palette::goldLight.withAlpha(0.35));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    window(cr);
    setGold(cr, cy - 30, cy + 30);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    const double tip = r1 - 10, back = w - 4;
    const PathFn arrow = [&](cairo_t* c) {
        cairo_move_to(c, cx + tip, cy);
        cairo_line_to(c, back, cy - 26);
        cairo_line_to(c, back - 8, cy);
        cairo_line_to(c, back, cy + 26);
        cairo_close_path(c);
    };
    softShadow(cr, arrow, 4, rgb(0, 0, 0, 0.5));
    goldShape(cr, arrow, cy - 26, cy + 26, 2);
    circle(cr, back - 22, cy, 5);
    setColour(cr, palette::cardRed);
    cairo_fill(cr);
}

void drawHub(cairo_t* cr, double w, double h, Language language) {
    const double r = w / 2 - 4;
    softShadow(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2 + 3, r); }, 5, rgb(0, 0, 0, 0.6));
    goldShape(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2, r); }, 0, h, 2);
    circle(cr, w / 2, h / 2, r * 0.84);
    setRadial(cr, w / 2, h * 0.4, r, palette::burgundy.lighter(0.3), palette::burgundyDark);
    cairo_fill(cr);
    starPath(cr, w / 2, h * 0.3, r * 0.16, r * 0.07);
    setGold(cr, h * 0.2, h * 0.4);
    cairo_fill(cr);
    drawText(cr, Words{"SPIN", "旋转"}.in(language), w / 2, h * 0.52,
             TextStyle(Font::Heavy, r * 0.5, palette::gold).gilded().fitted(r * 1.4).shadowed(rgb(0, 0, 0, 0.6), 2));
    ellipse(cr, w / 2, h * 0.3, r * 0.6, r * 0.28);
    setColour(cr, palette::white.withAlpha(0.12));
    cairo_fill(cr);
}

void drawPrizeBadge(cairo_t* cr, double w, double h, const std::string& text) {
    goldRimPlate(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, rgb(20, 90, 52), 3);
    drawText(cr, text, w / 2, h / 2, TextStyle(Font::Heavy, h * 0.5, palette::goldLight).fitted(w - 20));
}

void drawTokenBadge(cairo_t* cr, double w, double h, const std::string& text, const Colour& colour) {
    const double r = w / 2 - 3;
    goldShape(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2, r); }, 0, h, 1.5);
    circle(cr, w / 2, h / 2, r - 5);
    setRadial(cr, w / 2, h * 0.4, r, colour.lighter(0.3), colour.darker(0.3));
    cairo_fill(cr);
    drawText(cr, text, w / 2, h / 2,
             TextStyle(Font::Heavy, r * 0.8, palette::white).fitted(r * 1.5).outlined(palette::ink, 1.5));
}

}  // namespace

Pictures wheelPictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    add("wheel_wheel.png", kDiameter / 2, kDiameter, drawWheelHalf);
    add("wheel_goldHolder.png", 324, 672, drawFrameHalf);
    add("wheel_winnerHolder.png", 348, 96, drawPointer);
    letteredAdder(p, kModule)("wheel_middleZone.png", 216, 216, drawHub);
    for (const char* amount : {"100", "200", "500", "700", "1000", "2500"})
        add(std::string(amount) + ".png", 120, 48,
            [amount](cairo_t* cr, double w, double h) { drawPrizeBadge(cr, w, h, std::string("$") + amount); });
    add("x3spintoken.png", 72, 72,
        [](cairo_t* cr, double w, double h) { drawTokenBadge(cr, w, h, "3x", rgb(226, 120, 20)); });
    add("x2Multi.png", 72, 72,
        [](cairo_t* cr, double w, double h) { drawTokenBadge(cr, w, h, "x2", palette::chipBlue); });
    return p;
}

}  // namespace artgen
