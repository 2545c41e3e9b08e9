/*
 * Paints one figure back to front on a cairo context, in points with the waist at the origin and y
 * falling towards the head. The suit picks a row of colours, a robe pattern and a held object from
 * a fixed table, while the rank picks the hair colour and varies the shapes. Each part is painted
 * over the ones before it, so the order of the calls in drawCourtHalf decides what hides what. The
 * helpers leave colours, line widths and caps set on the context, and the save and restore around
 * the whole figure keep those from the caller.
 */
#include "draw/Court.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen::draw {
namespace {

// What the suit dresses its three figures in and puts in their hands.
enum class Held { Staff, Axe, Sword, Sceptre };
enum class Weave { Braids, Lattice, Spots, Bands };

// What the three ranks of a suit share. Only the hair differs here by rank; other differences,
// such as the jack's lighter robe or the king's cape, are made in the drawing functions.
struct Attire {
    Colour robe;
    Colour trim;   // sleeves, collar, cap and the robe's pattern
    Colour jewel;  // crown stones, plume
    Weave weave;
    Held held;
    std::array<Colour, 3> hair;  // jack, queen, king
};

const Attire& attireFor(Suit suit) {
    // Built once, on first use, and indexed by the numeric value of Suit, so the rows must stay in
    // the order of that enum. A suit outside the table would read past the array.
    static const std::array<Attire, 4> attires{{
        // Clubs: forest green and amber, a wooden staff crowned with a trefoil.
        {rgb(30, 108, 60),
         rgb(232, 154, 44),
         rgb(40, 170, 96),
         Weave::Braids,
         Held::Staff,
         {rgb(112, 66, 30), rgb(164, 74, 32), rgb(98, 62, 36)}},
        // Diamonds: royal blue and saffron, a broad axe.
        {rgb(34, 68, 168),
         rgb(246, 196, 48),
         rgb(228, 40, 60),
         Weave::Lattice,
         Held::Axe,
         {rgb(218, 166, 58), rgb(44, 32, 30), rgb(168, 168, 172)}},
        // Hearts: crimson and ermine, a sword behind the head.
        {rgb(168, 22, 46),
         rgb(246, 242, 232),
         rgb(40, 110, 220),
         Weave::Spots,
         Held::Sword,
         {rgb(150, 62, 28), rgb(232, 184, 76), rgb(236, 234, 228)}},
        // Spades: violet and silver, a gold sceptre.
        {rgb(112, 58, 156),
         rgb(198, 202, 216),
         rgb(60, 190, 220),
         Weave::Bands,
         Held::Sceptre,
         {rgb(34, 28, 30), rgb(104, 60, 34), rgb(44, 38, 44)}},
    }};
    return attires[static_cast<std::size_t>(suit)];
}

const Colour kSkin = rgb(248, 216, 184);
// The face spans y = -51.5 to -24.5. Hair, beard and headwear are placed from these values, but
// the neck, the collar and the queen's long hair use fixed numbers and would not follow a change
// here.
constexpr double kFaceY = -38, kFaceRx = 12, kFaceRy = 13.5;

// Where the hand grips the held object, and the object's far end.
struct Grip {
    double x, y, tipX, tipY;
};

// Shared by drawHeld and drawHand, so the hand always lands on the object. Staff and axe stand
// upright beside the head, with the same x at both ends. Sword and sceptre slant across: the sword
// passes about x = 6 at the height of the face centre, so the head hides part of it.
Grip gripFor(Held held) {
    switch (held) {
        case Held::Staff:
            return {-21, -15, -21, -58};
        case Held::Axe:
            return {21, -15, 21, -56};
        case Held::Sword:
            return {-17, -13, 25, -58};
        case Held::Sceptre:
            return {17, -14, -22, -54};
    }
    // Reached only for a value that is none of the enumerators; every grip coordinate is then
    // zero.
    return {};
}

// Expects an empty path, since the stroke takes in whatever is already there. The round cap stays
// set for later strokes of the figure.
void strokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, const Colour& colour) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColour(cr, colour);
    cairo_stroke(cr);
}

// The object, drawn behind the figure: only its top shows past the head and shoulders.
void drawHeld(cairo_t* cr, Held held) {
    const Grip g = gripFor(held);
    const Colour wood = rgb(124, 76, 34), steel = rgb(206, 212, 222);
    switch (held) {
        case Held::Staff:
            // The shaft starts at the waist, not at the hand, so it seems to run on below the cut.
            // The robe then covers its lower part, and drawHand puts the fist back over it at y =
            // -15.
            strokeLine(cr, g.x, 0, g.tipX, g.tipY + 4, 3.4, wood);
            fillSuit(cr, Suit::Club, g.tipX, g.tipY, 11, palette::gold);
            break;
        case Held::Axe:
            strokeLine(cr, g.x, 0, g.tipX, g.tipY, 3.2, wood);
            // A crescent blade on the outer side of the haft.
            cairo_move_to(cr, g.tipX, g.tipY + 2);
            cairo_curve_to(cr, g.tipX + 6, g.tipY - 2, g.tipX + 10, g.tipY - 1, g.tipX + 10, g.tipY + 2);
            cairo_curve_to(cr, g.tipX + 12, g.tipY + 7, g.tipX + 12, g.tipY + 11, g.tipX + 10, g.tipY + 16);
            cairo_curve_to(cr, g.tipX + 9, g.tipY + 18, g.tipX + 5, g.tipY + 16, g.tipX, g.tipY + 12);
            cairo_close_path(cr);
            setVertical(cr, g.tipY, g.tipY + 16, steel.lighter(0.4), steel.darker(0.25));
            // Filling with preserve keeps the outline for the stroke below, which would otherwise
            // have no path.
            cairo_fill_preserve(cr);
            setColour(cr, steel.darker(0.5));
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
            break;
        case Held::Sword: {
            const double dx = g.tipX - g.x, dy = g.tipY - g.y, len = std::hypot(dx, dy);
            cairo_save(cr);
            cairo_translate(cr, g.x, g.y);
            // From here x runs along the blade and y across it. With dx = 42 and dy = -45 the
            // blade is about 61.6 long and turned about 47 degrees upwards, so its shape can be
            // given as if it lay flat.
            cairo_rotate(cr, std::atan2(dy, dx));
            cairo_move_to(cr, 4, -2);  // blade
            cairo_line_to(cr, len - 4, -2);
            cairo_line_to(cr, len, 0);
            cairo_line_to(cr, len - 4, 2);
            cairo_line_to(cr, 4, 2);
            cairo_close_path(cr);
            setColour(cr, steel);
            cairo_fill_preserve(cr);
            setColour(cr, steel.darker(0.5));
            cairo_set_line_width(cr, 0.7);
            cairo_stroke(cr);
            roundedRect(cr, 3, -6, 2.6, 12, 1.2);  // cross guard
            // The gradient is fixed in the turned axes because it is set before the restore, so
            // the gold runs along the 12 units of the guard's length.
            setGold(cr, -6, 6);
            cairo_fill(cr);
            cairo_restore(cr);
            break;
        }
        case Held::Sceptre:
            // Starts 6 below the grip, so a short end of the rod lies under the fist.
            strokeLine(cr, g.x, g.y + 6, g.tipX, g.tipY, 2.6, palette::gold);
            circle(cr, g.tipX, g.tipY, 4.6);
            setGold(cr, g.tipY - 4.6, g.tipY + 4.6);
            cairo_fill(cr);
            fillSuit(cr, Suit::Spade, g.tipX, g.tipY - 7, 7, palette::goldDark);
            break;
    }
}

// The robe from the neck down to the waist, broadest for the king.
void robePath(cairo_t* cr, Court court) {
    const double shoulder = court == Court::King ? 28 : 26;
    cairo_move_to(cr, -shoulder, 0);
    cairo_curve_to(cr, -shoulder, -14, -shoulder + 2, -22, -9, -24);
    cairo_line_to(cr, 9, -24);
    cairo_curve_to(cr, shoulder - 2, -22, shoulder, -14, shoulder, 0);
    cairo_close_path(cr);
}

// The patterns overrun the robe on purpose: drawBody must have clipped to it first.
void drawWeave(cairo_t* cr, Weave weave, const Colour& trim) {
    // Where a point is less than a pixel the pattern fades, so the robe keeps its own colour.
    const double pixelsPerPoint = 1 / pointsForPixels(cr, 1);
    // At one pixel a point or more the alpha is the full 0.55; from 0.4 pixels a point downwards
    // it stays at 0.55 * 0.4 = 0.22, so the pattern never vanishes entirely.
    setColour(cr, trim.withAlpha(0.55 * std::clamp(pixelsPerPoint, 0.4, 1.0)));
    cairo_set_line_width(cr, 1.1);
    switch (weave) {
        case Weave::Braids:
            for (const double x : {-17.0, -11.0, 11.0, 17.0}) {
                cairo_move_to(cr, x, -22);
                // The lines spread towards the waist as the robe widens: one that starts at x = 17
                // ends at 20.4.
                cairo_line_to(cr, x * 1.2, 0);
            }
            cairo_stroke(cr);
            break;
        case Weave::Lattice:
            cairo_save(cr);
            cairo_translate(cr, -30, -26);
            diagonalLatticePath(cr, 60, 26, 6);
            // Restoring before the stroke is fine: a cairo path is not part of the saved state, so
            // it keeps its shifted place over x = -30 to 30 and y = -26 to 0.
            cairo_restore(cr);
            cairo_stroke(cr);
            break;
        case Weave::Spots:
            // Alternate rows move by half the spacing: y = -20 and -10 start at x = -27, y = -15
            // and -5 at -24.5.
            for (double y = -20; y < 0; y += 5)
                for (double x = -27 + std::fmod(-y, 10) / 2; x < 28; x += 5)
                    circle(cr, x, y, 0.9);
            cairo_fill(cr);
            break;
        case Weave::Bands:
            for (double y = -18; y < 0; y += 5) {
                // Each band is a shallow V, 3 points lower in the middle than at the sides.
                cairo_move_to(cr, -28, y);
                cairo_line_to(cr, 0, y + 3);
                cairo_line_to(cr, 28, y);
            }
            cairo_stroke(cr);
            break;
    }
}

void drawBody(cairo_t* cr, Court court, const Attire& attire, Suit suit, const Colour& emblem) {
    const Colour robe = court == Court::Jack ? attire.robe.lighter(0.08) : attire.robe;
    // Painted before the robe, which covers its foot, and before the face, which covers its top.
    roundedRect(cr, -4.5, -30, 9, 8, 2);  // neck
    setColour(cr, kSkin.darker(0.08));
    cairo_fill(cr);
    robePath(cr, court);
    setVertical(cr, -24, 0, robe.lighter(0.22), robe.darker(0.25));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip takes the robe path kept by the fill and then clears it. Until the restore,
    // pattern, placket and cape can run past the robe without spilling.
    cairo_clip(cr);
    drawWeave(cr, attire.weave, attire.trim);
    // A placket of the trim colour down the front, as wide as the rank is high.
    const double placket = court == Court::Jack ? 5 : court == Court::Queen ? 7 : 9;
    // The placket doubles in width on its way down: the jack's goes from 5 at the neck to 10 at
    // the waist, the king's from 9 to 18.
    cairo_move_to(cr, -placket / 2, -24);
    cairo_line_to(cr, placket / 2, -24);
    cairo_line_to(cr, placket, 0);
    cairo_line_to(cr, -placket, 0);
    cairo_close_path(cr);
    setColour(cr, attire.trim);
    cairo_fill(cr);
    if (court == Court::King) {  // an ermine cape over the shoulders
        // The cape reaches x = 30 at both ends, past the king's shoulder at 28, so its outline is
        // trimmed by the robe clip.
        cairo_move_to(cr, -30, -9);
        cairo_curve_to(cr, -24, -26, 24, -26, 30, -9);
        cairo_curve_to(cr, 14, -15, -14, -15, -30, -9);
        cairo_close_path(cr);
        setColour(cr, palette::cream);
        cairo_fill(cr);
        for (const double x : {-19.0, -10.0, 10.0, 19.0}) {
            cairo_move_to(cr, x, -17.5);
            cairo_line_to(cr, x - 0.8, -15);
            cairo_line_to(cr, x + 0.8, -15);
            cairo_close_path(cr);
        }
        setColour(cr, palette::ink);
        cairo_fill(cr);
    }
    // The clip has to end before the collar, which rises to about y = -27 while the robe stops at
    // -24.
    cairo_restore(cr);
    // Collar: a gold band for the king and queen, a trimmed one for the jack.
    ellipse(cr, 0, -23.5, 11, 3.6);
    if (court == Court::Jack)
        setColour(cr, attire.trim.darker(0.15));
    else
        setGold(cr, -27, -20);
    cairo_fill(cr);
    if (court == Court::Queen)  // a string of pearls
        for (int i = -3; i <= 3; ++i) {
            circle(cr, i * 2.6, -20.2 + 0.22 * i * i, 1.1);
            setColour(cr, palette::white);
            cairo_fill(cr);
        }
    // A cream disc gives the suit sign the same ground on any robe, and hides the pattern and
    // placket behind it.
    circle(cr, 0, -9, 7.6);
    setColour(cr, palette::cream);
    cairo_fill_preserve(cr);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    fillSuit(cr, suit, 0, -9, 10, emblem);
}

// A cuff of the trim colour and the hand closed round the held object.
void drawHand(cairo_t* cr, const Attire& attire) {
    const Grip g = gripFor(attire.held);
    // The cuff begins 2 below the grip and the hand reaches 3 below it, so the hand, painted
    // second, overlaps the cuff and leaves no gap.
    roundedRect(cr, g.x - 4.4, g.y + 2, 8.8, 4.2, 1.6);
    setColour(cr, attire.trim);
    cairo_fill_preserve(cr);
    setColour(cr, attire.trim.darker(0.35));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    ellipse(cr, g.x, g.y, 3.4, 3);
    setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    setColour(cr, kSkin.darker(0.3));
    cairo_set_line_width(cr, 0.6);
    cairo_stroke(cr);
}

// Hair behind the head: short for the jack, long over the shoulders for the queen.
void drawBackHair(cairo_t* cr, Court court, const Colour& hair) {
    if (court == Court::Queen) {
        cairo_move_to(cr, -16, -18);
        cairo_curve_to(cr, -20, -36, -18, -54, 0, -54);
        cairo_curve_to(cr, 18, -54, 20, -36, 16, -18);
        cairo_curve_to(cr, 12, -16, 8, -22, 6, -26);
        cairo_line_to(cr, -6, -26);
        cairo_curve_to(cr, -8, -22, -12, -16, -16, -18);
        cairo_close_path(cr);
    } else {
        ellipse(cr, 0, kFaceY - 2, kFaceRx + 1.8, kFaceRy - 0.5);
    }
    // The gradient spans the queen's long hair; the short hair, from y = -53 to -27, uses only
    // part of it.
    setVertical(cr, -54, -18, hair.lighter(0.15), hair.darker(0.2));
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, Court court, const Colour& hair) {
    ellipse(cr, 0, kFaceY, kFaceRx, kFaceRy);
    setColour(cr, kSkin);
    cairo_fill_preserve(cr);
    setColour(cr, kSkin.darker(0.28));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // Each feature is written once and mirrored by the sign of side.
    for (const double side : {-1.0, 1.0}) {
        circle(cr, side * 7, kFaceY + 5, 2.6);  // cheek
        setColour(cr, rgb(236, 120, 120, 0.28));
        cairo_fill(cr);
        ellipse(cr, side * 4.6, kFaceY - 0.5, 2.3, 1.5);  // eye
        setColour(cr, palette::white);
        cairo_fill(cr);
        // The pupil sits 0.2 closer to the nose than the white around it.
        circle(cr, side * 4.4, kFaceY - 0.5, 1.15);
        setColour(cr, palette::ink);
        cairo_fill(cr);
        cairo_move_to(cr, side * 2, kFaceY - 4.2);  // brow
        cairo_curve_to(cr, side * 4, kFaceY - 5.4, side * 6, kFaceY - 5.2, side * 7.4, kFaceY - 4);
        setColour(cr, hair.darker(0.2));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0.4, kFaceY);  // nose
    cairo_curve_to(cr, -0.6, kFaceY + 3, -1.6, kFaceY + 4.4, 0.6, kFaceY + 4.8);
    setColour(cr, kSkin.darker(0.3));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, -2.8, kFaceY + 7.6);  // mouth
    cairo_curve_to(cr, -1, kFaceY + 9, 1, kFaceY + 9, 2.8, kFaceY + 7.6);
    cairo_curve_to(cr, 1, kFaceY + 8.2, -1, kFaceY + 8.2, -2.8, kFaceY + 7.6);
    cairo_close_path(cr);
    setColour(cr, court == Court::Queen ? rgb(208, 30, 60) : rgb(184, 70, 70));
    cairo_set_line_width(cr, 0.9);
    // The stroke thickens the thin crescent between the two curves, and keeps the path for the
    // fill.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

// Hair over the forehead; the king's moustache and beard, shaped by his suit.
void drawFrontHair(cairo_t* cr, Court court, Suit suit, const Colour& hair) {
    const double top = kFaceY - kFaceRy;
    if (court == Court::Queen) {  // parted in the middle
        cairo_move_to(cr, -kFaceRx - 0.5, kFaceY - 1);
        cairo_curve_to(cr, -kFaceRx, top - 1, -2, top - 1, 0, top + 3);
        cairo_curve_to(cr, 2, top - 1, kFaceRx, top - 1, kFaceRx + 0.5, kFaceY - 1);
        cairo_curve_to(cr, kFaceRx - 3, top + 5, 3, top + 4, 0, top + 6);
        cairo_curve_to(cr, -3, top + 4, -kFaceRx + 3, top + 5, -kFaceRx - 0.5, kFaceY - 1);
    } else {  // a fringe
        cairo_move_to(cr, -kFaceRx - 0.5, kFaceY - 2);
        cairo_curve_to(cr, -kFaceRx - 1, top - 2, kFaceRx + 1, top - 2, kFaceRx + 0.5, kFaceY - 2);
        cairo_curve_to(cr, kFaceRx - 2, top + 4, 4, top + 6, -2, top + 5.5);
        cairo_curve_to(cr, -6, top + 5, -kFaceRx + 2, top + 6, -kFaceRx - 0.5, kFaceY - 2);
    }
    cairo_close_path(cr);
    setColour(cr, hair);
    cairo_fill(cr);
    // The beard and moustache below are the king's alone.
    if (court != Court::King) return;
    const double chin = kFaceY + kFaceRy;
    // Full and round for clubs, forked for diamonds, long for hearts, pointed for spades.
    const double length = suit == Suit::Heart ? 12 : suit == Suit::Club ? 5 : 8;
    cairo_move_to(cr, -kFaceRx + 0.5, kFaceY + 1);
    cairo_curve_to(cr, -kFaceRx, chin + length * 0.5, -5, chin + length, 0, chin + length);
    // The next curve starts from the current point, so this extra corner becomes the tip: the
    // diamonds' fork is notched up to y = -20.5 and the spades' point drops to -13.5.
    if (suit == Suit::Diamond) cairo_line_to(cr, 0, chin + length - 4);
    if (suit == Suit::Spade) cairo_line_to(cr, 0, chin + length + 3);
    cairo_curve_to(cr, 5, chin + length, kFaceRx, chin + length * 0.5, kFaceRx - 0.5, kFaceY + 1);
    // The inner edge passes below the mouth at y = -27, so the lips painted by drawFace stay
    // visible.
    cairo_curve_to(cr, 7, kFaceY + 7, 3, kFaceY + 11, 0, kFaceY + 11);
    cairo_curve_to(cr, -3, kFaceY + 11, -7, kFaceY + 7, -kFaceRx + 0.5, kFaceY + 1);
    cairo_close_path(cr);
    setVertical(cr, kFaceY, chin + length, hair.lighter(0.1), hair.darker(0.15));
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {  // moustache
        cairo_move_to(cr, 0, kFaceY + 6.2);
        cairo_curve_to(cr, side * 3, kFaceY + 4.6, side * 6, kFaceY + 5.4, side * 7.5, kFaceY + 7.8);
        cairo_curve_to(cr, side * 5, kFaceY + 6.8, side * 3, kFaceY + 7, 0, kFaceY + 7.4);
        cairo_close_path(cr);
    }
    // Both halves form one path with one fill, a little darker than the hair colour so they stand
    // out from the beard.
    setColour(cr, hair.darker(0.12));
    cairo_fill(cr);
}

// A crown (king five points, queen three) or the jack's cap with a plume, on the hairline.
void drawHeadwear(cairo_t* cr, Court court, const Attire& attire) {
    // At y = -47.5, which is 4 below the top of the face, so the headwear covers the upper part of
    // the front hair.
    const double base = kFaceY - 9.5;
    if (court == Court::Jack) {
        // The plume goes first so that the cap hides its foot. The path survives the restore, so
        // it is filled after the axes are back.
        cairo_save(cr);
        cairo_translate(cr, 7, base - 5);
        cairo_rotate(cr, -0.5);
        ellipse(cr, 0, -4, 2.6, 8);
        cairo_restore(cr);
        setColour(cr, attire.jewel);
        cairo_fill(cr);
        cairo_move_to(cr, -14, base + 1);
        cairo_curve_to(cr, -16, base - 10, 14, base - 12, 14, base + 1);
        cairo_close_path(cr);
        setVertical(cr, base - 10, base + 1, attire.trim.lighter(0.2), attire.trim.darker(0.25));
        cairo_fill(cr);
        roundedRect(cr, -13, base - 1.5, 27, 3.2, 1.5);
        setColour(cr, attire.robe.darker(0.1));
        cairo_fill(cr);
        return;
    }
    const int points = court == Court::Queen ? 3 : 5;
    const double width = court == Court::Queen ? 22 : 27, h = court == Court::Queen ? 10 : 12;
    goldShape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, -width / 2, base);
            // Even steps are tips and odd ones are valleys at 45% of the height. The king's five
            // points take nine steps of 3.375, the queen's three take five steps of 5.5.
            for (int i = 0; i <= 2 * (points - 1); ++i) {
                const double x = -width / 2 + width * i / (2.0 * (points - 1));
                cairo_line_to(c, x, i % 2 == 0 ? base - h : base - h * 0.45);
            }
            cairo_line_to(c, width / 2, base);
            cairo_close_path(c);
        },
        base - h, base, 0.8);
    for (int i = 0; i < points; ++i) {
        // Ball i sits over crown corner 2i, so the two formulas must keep the same spacing.
        circle(cr, -width / 2 + width * i / (points - 1.0), base - h - 1.2, 1.8);
        setColour(cr, court == Court::Queen ? palette::white : attire.jewel);
        cairo_fill(cr);
    }
    // The band covers the foot of the crown and its lower edge stroke; the three stones then go on
    // top.
    roundedRect(cr, -width / 2 - 0.5, base - 3, width + 1, 3.6, 1.2);
    setColour(cr, attire.robe.darker(0.2));
    cairo_fill(cr);
    for (const double x : {-width / 4, 0.0, width / 4}) {
        circle(cr, x, base - 1.2, 1.3);
        setColour(cr, attire.jewel.lighter(x == 0 ? 0.3 : 0));
        cairo_fill(cr);
    }
}

}  // namespace

// Call it with an empty path, because the clip rectangle is added to the current one. Anything
// below y = 0 or outside the half-width is cut off.
void drawCourtHalf(cairo_t* cr, Court court, Suit suit, const Colour& emblem) {
    const Attire& attire = attireFor(suit);
    // Relies on Jack, Queen and King being 0, 1 and 2, the order of the hair array.
    const Colour& hair = attire.hair[static_cast<std::size_t>(court)];
    cairo_save(cr);
    cairo_rectangle(cr, -kCourtHalfWidth, -kCourtHalfHeight, 2 * kCourtHalfWidth, kCourtHalfHeight);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Back to front: the held object goes behind everything, and the hand comes last so that it
    // closes over the object and the robe.
    drawHeld(cr, attire.held);
    drawBody(cr, court, attire, suit, emblem);
    drawBackHair(cr, court, hair);
    drawFace(cr, court, hair);
    drawFrontHair(cr, court, suit, hair);
    drawHeadwear(cr, court, attire);
    drawHand(cr, attire);
    cairo_restore(cr);
}

}  // namespace artgen::draw
