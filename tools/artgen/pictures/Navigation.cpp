// The header bar (corners, coin, get-more tab, the four right-hand buttons, win display) and
// the footer bar (mini-game buttons and their icons, tickets).
#include "core/Catalogue.h"
#include "draw/Chip.h"
#include "draw/Paint.h"
#include "draw/Text.h"
#include "draw/Wheel.h"
#include "draw/Widgets.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// Paints the pieces of the header and footer bars with cairo and gathers them under one module
// name. navigationPictures pairs each file name with a size and a drawing function; where a
// function needs more than the size, such as a side, a colour or a glyph, a lambda supplies it.
// The four round buttons share one function and differ by body colour and by the symbol drawGlyph
// puts on them. Painting goes from back to front, so highlights and pointers come after what they
// lie on.
const std::string kModule = "GameResources";

// A bar end: straight along the screen edge, with a curved tail on the inner side. The
// right-hand variant has its tail on the left.
void drawCorner(cairo_t* cr, double w, double h, bool tailOnLeft) {
    if (tailOnLeft) {
        // Together these two calls map x to w - x, so the shape below is written once for a tail
        // on the right. They must come before the first path call, because cairo transforms points
        // as they are added, and they stay in force for the rest of the picture.
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    const double tail = w * 0.17;
    const PathFn shape = [&](cairo_t* c) {
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, w, 0);
        // The tail takes up 0.17w, about 67 of 396 units. The second control point has the same y
        // as the end point, so the curve runs level into the lower edge without a corner.
        cairo_curve_to(c, w - tail * 0.35, h * 0.1, w - tail * 0.55, h, w - tail, h);
        cairo_line_to(c, 0, h);
        cairo_close_path(c);
    };
    shape(cr);
    setVertical(cr, 0, h, palette::burgundyDark.darker(0.2), palette::burgundy);
    cairo_fill(cr);
    // Gold trim along the lower and inner edge.
    cairo_move_to(cr, 0, h - 2.5);
    cairo_line_to(cr, w - tail, h - 2.5);
    // The tail's curve again, walked from the bottom up, so its control points come in reverse
    // order. The 2.5 inset is half the line width of 5, which keeps the full gold line inside the
    // lower edge.
    cairo_curve_to(cr, w - tail * 0.55, h - 2.5, w - tail * 0.35, h * 0.1, w - 2, 0);
    setGold(cr, 0, h);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, h - 10);
    cairo_line_to(cr, w - tail - 4, h - 10);
    setColour(cr, palette::gold.withAlpha(0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void drawGetMoreTab(cairo_t* cr, double w, double h) {
    // Just the lower right corner is rounded, with a radius of half the height. The arc starts at
    // (w, h - r), where the line before it ends, and y grows downwards, so 0 to 90 degrees turns
    // from the right side to the bottom.
    const PathFn shape = [&](cairo_t* c) {
        const double r = h * 0.5;
        cairo_move_to(c, 0, 0);
        cairo_line_to(c, w, 0);
        cairo_line_to(c, w, h - r);
        cairo_arc(c, w - r, h - r, r, 0, M_PI / 2);
        cairo_line_to(c, 0, h);
        cairo_close_path(c);
    };
    shape(cr);
    setVertical(cr, 0, h, rgb(30, 110, 50), rgb(16, 70, 32));
    cairo_fill_preserve(cr);
    setGold(cr, 0, h);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// drawGlyph has one case for each value and no default, so a new value needs its own case there or
// its button stays without a symbol.
enum class Glyph { Info, Shop, Options, Exit };

// Draws a white symbol around (cx, cy), with all its measures as fractions of s so that it scales
// with the button. The round caps and joins set here stay on the context afterwards.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double s) {
    setColour(cr, palette::white);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (glyph) {
        case Glyph::Info:
            circle(cr, cx, cy - s * 0.5, s * 0.13);
            cairo_fill(cr);
            // The bar runs from 0.25s above the centre to 0.5s below it. The dot ends 0.37s above
            // the centre, which leaves a gap of 0.12s.
            roundedRect(cr, cx - s * 0.11, cy - s * 0.25, s * 0.22, s * 0.75, s * 0.05);
            cairo_fill(cr);
            break;
        case Glyph::Shop:  // the store sells chips: a dollar sign
            drawText(cr, "$", cx, cy, TextStyle(Font::Heavy, s * 1.25, palette::white));
            break;
        case Glyph::Options: {  // a gear: eight square teeth around a ring
            cairo_new_path(cr);
            constexpr int teeth = 8;
            for (int i = 0; i < teeth; ++i) {
                const double a = i * 2 * M_PI / teeth;
                // Teeth stand 45 degrees apart and halfTooth is about 10.1 degrees. Each pass adds
                // a short arc at 0.42s, goes out to 0.6s, across the tip and back to a second
                // short arc; cairo_arc then joins one tooth to the next with a straight line. The
                // factor 0.75 narrows the angle at the tip to keep the sides nearly parallel: half
                // a tooth is about 0.074s wide at the foot and 0.079s at the tip.
                const double halfTooth = M_PI / teeth * 0.45;
                cairo_arc(cr, cx, cy, s * 0.42, a - M_PI / teeth + halfTooth, a - halfTooth);
                cairo_line_to(cr, cx + s * 0.6 * std::cos(a - halfTooth * 0.75),
                              cy + s * 0.6 * std::sin(a - halfTooth * 0.75));
                cairo_line_to(cr, cx + s * 0.6 * std::cos(a + halfTooth * 0.75),
                              cy + s * 0.6 * std::sin(a + halfTooth * 0.75));
                cairo_arc(cr, cx, cy, s * 0.42, a + halfTooth, a + M_PI / teeth - halfTooth);
            }
            cairo_close_path(cr);
            // The new sub-path prevents a line from the rim to the hole. The circle runs against
            // the direction of the rim, so cairo's default winding rule leaves it empty instead of
            // filling it.
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, cx, cy, s * 0.18, 2 * M_PI, 0);
            cairo_fill(cr);
            break;
        }
        case Glyph::Exit:  // a power symbol
            cairo_new_path(cr);
            // The arc leaves out 0.6 rad on each side of straight up, a gap of about 69 degrees
            // through which the upright bar passes.
            cairo_arc(cr, cx, cy + s * 0.05, s * 0.42, -M_PI / 2 + 0.6, 3 * M_PI / 2 - 0.6);
            cairo_set_line_width(cr, s * 0.13);
            cairo_stroke(cr);
            cairo_move_to(cr, cx, cy - s * 0.5);
            cairo_line_to(cr, cx, cy);
            cairo_stroke(cr);
            break;
    }
}

void drawRoundIconButton(cairo_t* cr, double w, double h, const Colour& body, Glyph glyph) {
    const double r = std::min(w, h) / 2 - 2;
    softShadow(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2 + 1, r - 2); }, 3, rgb(0, 0, 0, 0.5));
    goldShape(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2, r); }, 0, h, 1);
    circle(cr, w / 2, h / 2, r - 4);
    setRadial(cr, w / 2, h * 0.35, r, body.lighter(0.3), body.darker(0.3));
    cairo_fill(cr);
    // The symbol is drawn before the pale ellipse, so the highlight lies over both and looks like
    // a gloss on the whole button. For a 60 x 60 picture r is 28 and the symbol's s is 25.2.
    drawGlyph(cr, glyph, w / 2, h / 2, r * 0.9);
    ellipse(cr, w / 2, h * 0.3, r * 0.6, r * 0.3);
    setColour(cr, palette::white.withAlpha(0.18));
    cairo_fill(cr);
}

void drawWinHolder(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 4, 5, w - 8, h - 8, (h - 8) / 2); }, 4, rgb(0, 0, 0, 0.5));
    // A radius of half the plate's height gives round ends, 26 for a height of 52 here.
    goldRimPlate(cr, 3, 3, w - 6, h - 8, (h - 8) / 2, palette::cream, 3);
}

// A lottery ticket with notched ends, a perforation and a star.
void drawTicket(cairo_t* cr, double w, double h) {
    const double notch = h * 0.18;
    const PathFn shape = [&](cairo_t* c) {
        cairo_new_path(c);
        cairo_move_to(c, 2, 2);
        cairo_line_to(c, w - 2, 2);
        // cairo_arc_negative goes from the top of the notch to its bottom through the side facing
        // the ticket, so it bites inwards; cairo_arc would add a bump instead. It also draws the
        // straight edge down to its own start. The left notch does the same from bottom to top.
        cairo_arc_negative(c, w - 2, h / 2, notch, -M_PI / 2, M_PI / 2);
        cairo_line_to(c, w - 2, h - 2);
        cairo_line_to(c, 2, h - 2);
        cairo_arc_negative(c, 2, h / 2, notch, M_PI / 2, -M_PI / 2);
        cairo_close_path(c);
    };
    cairo_save(cr);
    shape(cr);
    setVertical(cr, 0, h, rgb(255, 196, 64), rgb(226, 120, 20));
    cairo_fill_preserve(cr);
    setColour(cr, rgb(140, 60, 10));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double dashes[] = {2.5, 2.5};
    // The dash pattern would stay on the context for later strokes, so the save and restore around
    // this part confine it. The perforation reuses the outline's colour and line width.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_move_to(cr, w * 0.3, 4);
    cairo_line_to(cr, w * 0.3, h - 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    starPath(cr, w * 0.63, h / 2, h * 0.3, h * 0.13);
    setColour(cr, palette::burgundy);
    cairo_fill(cr);
}

void drawMiniGameButton(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 6, 8, w - 12, h - 12, 24); }, 6, rgb(0, 0, 0, 0.5));
    goldRimPlate(cr, 4, 4, w - 8, h - 10, 22, palette::burgundy, 4);
    roundedRect(cr, 14, 10, w - 28, h * 0.32, 16);
    // The highlight fades to nothing at the strip's lower edge, so no line shows where it stops.
    setVertical(cr, 10, 10 + h * 0.32, palette::white.withAlpha(0.22), palette::white.withAlpha(0.0));
    cairo_fill(cr);
}

void drawWheelIcon(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) * 0.42;
    softShadow(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2 + 3, r); }, 5, rgb(0, 0, 0, 0.5));
    drawWheelDisc(cr, w / 2, h / 2, r, r * 0.14);
    circle(cr, w / 2, h / 2, r * 0.2);
    setGold(cr, h / 2 - r * 0.2, h / 2 + r * 0.2);
    cairo_fill(cr);
    // The pointer at 3 o'clock.
    cairo_move_to(cr, w / 2 + r * 0.82, h / 2);
    // The tip lies at 0.82r, over the rim, and the base at 1.18r. With r = 50.4 in a 120-unit
    // picture the base is 59.5 from the centre, just short of the 60 available, so a larger wheel
    // would push it out.
    cairo_line_to(cr, w / 2 + r * 1.18, h / 2 - r * 0.2);
    cairo_line_to(cr, w / 2 + r * 1.18, h / 2 + r * 0.2);
    cairo_close_path(cr);
    setColour(cr, palette::cream);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawScratchIcon(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    // With the origin at the centre, the card is laid out symmetrically around (0, 0) and turns
    // about its own middle; the negative angle raises its right side.
    cairo_rotate(cr, -0.2);
    const double tw = w * 0.78, th = h * 0.56;
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, -tw / 2, -th / 2 + 3, tw, th, 8); }, 5, rgb(0, 0, 0, 0.5));
    roundedRect(cr, -tw / 2, -th / 2, tw, th, 8);
    setVertical(cr, -th / 2, th / 2, palette::cream, rgb(230, 210, 170));
    cairo_fill(cr);
    // Silver field with a scratched-off streak showing a gold star.
    roundedRect(cr, -tw * 0.4, -th * 0.32, tw * 0.8, th * 0.64, 5);
    setMetal(cr, -th * 0.32, th * 0.32, rgb(180, 184, 192));
    cairo_fill(cr);
    // The scratched streak is cream paint laid over the silver, not a hole in it, so the star has
    // to come last to show on it.
    ellipse(cr, -tw * 0.05, 0, tw * 0.24, th * 0.24);
    setColour(cr, palette::cream);
    cairo_fill(cr);
    starPath(cr, -tw * 0.05, 0, th * 0.2, th * 0.08);
    setColour(cr, palette::gold);
    cairo_fill(cr);
    // Back to upright picture coordinates: the coin is placed from the picture's top left corner
    // and must not take on the card's tilt.
    cairo_restore(cr);
    drawCoin(cr, w * 0.78, h * 0.72, w * 0.16);
}

}  // namespace

Pictures navigationPictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    add("main_navCorner.png", 396, 72, [](cairo_t* cr, double w, double h) { drawCorner(cr, w, h, false); });
    add("main_navRightCorner.png", 396, 72, [](cairo_t* cr, double w, double h) { drawCorner(cr, w, h, true); });
    add("main_navCoin.png", 48, 48, [](cairo_t* cr, double w, double h) { drawCoin(cr, w / 2, h / 2, w / 2 - 2); });
    add("main_navLeftGetMore.png", 216, 48, drawGetMoreTab);
    struct Icon {
        const char* name;
        Colour body;
        Glyph glyph;
    };
    // The lambda copies icon because the loop variable refers to an element of a temporary list
    // that is gone after the loop. A captured reference would dangle if the picture were drawn
    // later.
    for (const Icon& icon : {Icon{"main_navRightInfo.png", rgb(30, 90, 170), Glyph::Info},
                             Icon{"main_navRightShop.png", rgb(30, 130, 60), Glyph::Shop},
                             Icon{"main_navRightOptions.png", rgb(90, 90, 100), Glyph::Options},
                             Icon{"main_navRightExit.png", rgb(180, 30, 30), Glyph::Exit}})
        add(icon.name, 60, 60,
            [icon](cairo_t* cr, double w, double h) { drawRoundIconButton(cr, w, h, icon.body, icon.glyph); });
    add("mainGame_winHolder.png", 288, 60, drawWinHolder);
    // One ticket drawing is registered under two names, so a change to drawTicket shows in both.
    add("main_navTicket.png", 60, 36, drawTicket);
    add("main_MGticket.png", 60, 36, drawTicket);
    add("main_MGButt.png", 372, 120, drawMiniGameButton);
    add("main_MGWheel.png", 120, 120, drawWheelIcon);
    add("main_MGScratch.png", 120, 120, drawScratchIcon);
    return p;
}

}  // namespace artgen
