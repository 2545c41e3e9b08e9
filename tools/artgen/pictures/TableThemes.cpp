// The eight table pictures of the main menu, one scene per theme, each framed in gold with
// its name on a ribbon; also the lock shown over tables still closed.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "draw/Paint.h"
#include "draw/Text.h"
#include "draw/Widgets.h"

#include <array>
#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// Paints the menu's table pictures from simple cairo shapes and registers them, together with a
// lock overlay, in tableThemePictures. Each theme pairs a file and a name with a scene function,
// and drawTablePicture runs that scene inside a rounded clip before laying the gold frame and the
// name ribbon over it. Scenes paint back to front in fixed coordinates for a 240 by 192 picture,
// so their literal numbers must be reworked if kWidth or kHeight changes. Later shapes often hide
// the rough ends of earlier ones, which makes the order of the steps matter.
constexpr int kWidth = 240;
constexpr int kHeight = 192;
// Shared by the picture frame and the lock's shade, so the shade's corners match the table
// picture's.
constexpr double kRadius = 22;
// The name ribbon nearly spans the frame; its body (inside the tails) leaves kNameRoom for the
// name, which the longest name fills at kNameSize without being squeezed.
constexpr double kRibbonX = 6;
constexpr double kNameSize = 18;
// Works out to 240 - 12 - 48 - 12 = 168. The 40 is the ribbon height that drawTablePicture passes,
// each tail takes 0.6 of it, and the last 12 is spare room, so a new ribbon height must be changed
// here too.
constexpr double kNameRoom = kWidth - 2 * kRibbonX - 2 * 40 * 0.6 - 12;

// Bright tube light: a wide faint halo under a thin hot core.
void neon(cairo_t* cr, const Colour& colour, double width) {
    // Expects the caller to have built the path already. Each pass strokes it narrower and
    // stronger and keeps it for the next: a width of 2 gives 10, 6 and 3.2.
    for (const auto& [scale, alpha] : {std::pair{5.0, 0.12}, {3.0, 0.22}, {1.6, 0.6}}) {
        setColour(cr, colour.withAlpha(alpha));
        cairo_set_line_width(cr, width * scale);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, colour.lighter(0.6));
    cairo_set_line_width(cr, width * 0.6);
    // The last stroke clears the path, so the caller can start its next shape at once.
    cairo_stroke(cr);
}

// Fills the full width but only down to h. A scene that passes less than kHeight must cover the
// rest itself, as truckStop does with its asphalt and casaDelRidotto with its canal.
void sky(cairo_t* cr, double h, const Colour& top, const Colour& bottom) {
    cairo_rectangle(cr, 0, 0, kWidth, h);
    setVertical(cr, 0, h, top, bottom);
    cairo_fill(cr);
}

// Fixed skyline heights so every run draws the same city.
constexpr std::array<double, 12> kSkyline{62, 90, 48, 110, 74, 56, 126, 84, 60, 98, 70, 52};

void tokyo(cairo_t* cr, Language language) {
    sky(cr, kHeight, rgb(14, 6, 40), rgb(120, 20, 110));
    // Drawn before the skyline, so the buildings cut into the disc's lower part.
    circle(cr, kWidth * 0.5, 88, 40);
    setRadial(cr, kWidth * 0.5, 88, 40, rgb(255, 90, 120), rgb(200, 30, 90));
    cairo_fill(cr);
    for (std::size_t i = 0; i < kSkyline.size(); ++i) {
        // Twelve heights across 240 points make each building 20 wide. Working in doubles keeps
        // the spacing even if the number of heights stops dividing the width exactly.
        const double x = static_cast<double>(i) * kWidth / kSkyline.size();
        const double top = 160 - kSkyline[i];
        // The extra point of width overlaps the next building and closes the seam. The height of
        // 200 runs past the picture's bottom, where the clip cuts it.
        cairo_rectangle(cr, x, top, kWidth / static_cast<double>(kSkyline.size()) + 1, 200);
        setColour(cr, rgb(10, 8, 24));
        cairo_fill(cr);
        // Every third building has cyan windows and the rest have yellow ones. The colour is set
        // before the path is built, and the one fill after the loops paints all of the building's
        // windows.
        setColour(cr, i % 3 == 0 ? rgb(80, 240, 255, 0.8) : rgb(255, 220, 120, 0.7));
        // Two columns fit each building, at x + 4 and x + 12. Rows start 8 below the roof and stop
        // before 150, so the 48 high building, with its roof at 112, gets rows at 120, 132 and
        // 144.
        for (double wy = top + 8; wy < 150; wy += 12)
            for (double wx = x + 4; wx < x + 16; wx += 8) {
                cairo_rectangle(cr, wx, wy, 3, 5);
            }
        cairo_fill(cr);
    }
    // Neon: a vertical sign, a ring and the name.
    roundedRect(cr, 30, 42, 22, 80, 4);
    neon(cr, rgb(255, 60, 200), 2);
    // The three panels start at 52, 76 and 100 and are 12 high, so they stay inside the sign,
    // which spans 42 to 122.
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 36, 52.0 + i * 24, 10, 12);
        neon(cr, rgb(80, 240, 255), 1.2);
    }
    circle(cr, 190, 62, 18);
    neon(cr, rgb(80, 240, 255), 2);
    drawText(cr, Words{"TOKYO", "东京"}.in(language), kWidth / 2, 24,
             TextStyle(Font::Heavy, 28, rgb(255, 200, 250)).outlined(rgb(255, 40, 200, 0.5), 4));
}

// A roadside stop at dusk: a deep teal sky over the desert, a chrome diner under a red neon
// sign, a lit fuel canopy and a long-haul truck by the pumps.
void truckStop(cairo_t* cr, Language language) {
    // The sky stops at 124, below the asphalt's upper edge at 112, so the overlap leaves no gap at
    // the horizon.
    sky(cr, 124, rgb(16, 34, 70), rgb(60, 130, 150));
    setColour(cr, rgb(255, 250, 230, 0.8));
    for (const auto& [x, y] : {std::pair{20.0, 30.0},
                               {58.0, 14.0},
                               {104.0, 26.0},
                               {150.0, 12.0},
                               {212.0, 22.0},
                               {190.0, 44.0},
                               {128.0, 48.0}})
        circle(cr, x, y, 1.2);
    cairo_fill(cr);
    // Far mesas on the horizon.
    cairo_move_to(cr, 0, 112);
    for (const auto& [x, y] : {std::pair{20.0, 112.0},
                               {28.0, 98.0},
                               {70.0, 98.0},
                               {78.0, 112.0},
                               {160.0, 112.0},
                               {168.0, 102.0},
                               {200.0, 102.0},
                               {206.0, 112.0},
                               {240.0, 112.0}})
        cairo_line_to(cr, x, y);
    // The mesas' shape is closed at 126, but the asphalt painted next covers it from 112 down, so
    // only the raised tops remain visible.
    cairo_line_to(cr, kWidth, 126);
    cairo_line_to(cr, 0, 126);
    cairo_close_path(cr);
    setColour(cr, rgb(40, 50, 80));
    cairo_fill(cr);
    // The lot: dark asphalt with painted bays.
    cairo_rectangle(cr, 0, 112, kWidth, kHeight - 112);
    setVertical(cr, 112, kHeight, rgb(56, 58, 66), rgb(30, 30, 36));
    cairo_fill(cr);
    setColour(cr, rgb(230, 230, 210, 0.5));
    cairo_set_line_width(cr, 1.5);
    // Bay lines start every 34 points and lean 10 to the left on the way down. They are gathered
    // in one path and stroked together.
    for (double x = 10; x < kWidth; x += 34) {
        cairo_move_to(cr, x, 150);
        cairo_line_to(cr, x - 10, kHeight);
    }
    cairo_stroke(cr);
    // The diner: a chrome body on a dark base, a teal stripe and warm windows.
    roundedRect(cr, 10, 74, 104, 48, 12);
    setMetal(cr, 74, 122, rgb(196, 204, 214));
    cairo_fill(cr);
    // As wide as the diner and square cornered, the stripe also fills out the body's rounded lower
    // corners, so the diner stands flat on its base.
    cairo_rectangle(cr, 10, 112, 104, 10);
    setColour(cr, rgb(30, 150, 150));
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i)
        roundedRect(cr, 18 + i * 24.0, 84, 18, 20, 3);
    // The four windows form one path and share this gradient, which runs over exactly their
    // height, 84 to 104.
    setVertical(cr, 84, 104, rgb(255, 236, 160), rgb(250, 170, 80));
    cairo_fill(cr);
    cairo_rectangle(cr, 10, 122, 104, 4);
    setColour(cr, rgb(20, 20, 26));
    cairo_fill(cr);
    // The sign on its pole, lit in red neon.
    cairo_rectangle(cr, 60, 46, 4, 28);
    setColour(cr, rgb(80, 84, 96));
    cairo_fill(cr);
    // Starts 2 points above the pole's foot-to-top span's upper end at 46 and is painted later, so
    // it covers the pole's top.
    roundedRect(cr, 24, 24, 76, 24, 6);
    setColour(cr, rgb(24, 20, 40));
    cairo_fill_preserve(cr);
    // Traces the outline that the fill above kept, so the tube follows the sign's edge exactly.
    neon(cr, rgb(255, 60, 70), 1.4);
    drawText(cr, Words{"DINER", "餐馆"}.in(language), 62, 36,
             TextStyle(Font::Heavy, 15, rgb(255, 120, 120)).outlined(rgb(255, 40, 60, 0.5), 3));
    // The fuel canopy over two pumps, its underside glowing.
    cairo_rectangle(cr, 128, 70, 106, 10);
    setColour(cr, rgb(230, 40, 50));
    cairo_fill(cr);
    // The light widens from the canopy's edge to 10 points beyond it on either side and fades to
    // nothing at 130, so its lower edge is invisible. The right corner at 244 falls outside the
    // picture and is clipped.
    cairo_move_to(cr, 128, 80);
    cairo_line_to(cr, 234, 80);
    cairo_line_to(cr, 244, 130);
    cairo_line_to(cr, 118, 130);
    cairo_close_path(cr);
    setVertical(cr, 80, 130, rgb(255, 250, 210, 0.45), rgb(255, 250, 210, 0.0));
    cairo_fill(cr);
    for (const double x : {134.0, 224.0}) {
        cairo_rectangle(cr, x, 80, 4, 44);
        setColour(cr, rgb(210, 214, 220));
        cairo_fill(cr);
    }
    // The truck: a long trailer and a blue cab with windscreen, grille, stack and lights.
    roundedRect(cr, 120, 96, 76, 30, 2);
    setVertical(cr, 96, 126, rgb(246, 246, 240), rgb(190, 190, 186));
    cairo_fill(cr);
    cairo_rectangle(cr, 124, 104, 68, 4);
    setColour(cr, rgb(230, 40, 50));
    cairo_fill(cr);
    cairo_move_to(cr, 198, 126);
    cairo_line_to(cr, 198, 100);
    cairo_line_to(cr, 216, 100);
    cairo_line_to(cr, 226, 112);
    cairo_line_to(cr, 228, 126);
    cairo_close_path(cr);
    setVertical(cr, 100, 126, rgb(60, 120, 210), rgb(20, 60, 130));
    cairo_fill(cr);
    cairo_move_to(cr, 212, 103);
    cairo_line_to(cr, 216, 103);
    cairo_line_to(cr, 223, 112);
    cairo_line_to(cr, 212, 112);
    cairo_close_path(cr);
    setColour(cr, rgb(170, 220, 240));
    cairo_fill(cr);
    // The stack reaches 2 points below the cab's roof line at 100, so it joins the cab without a
    // gap.
    cairo_rectangle(cr, 200, 86, 3, 16);
    setMetal(cr, 86, 102, rgb(200, 204, 210));
    cairo_fill(cr);
    circle(cr, 226, 120, 2.5);
    setColour(cr, rgb(255, 240, 170));
    cairo_fill(cr);
    // Three wheels sit under the trailer and two under the cab. Their centres are 2 points below
    // the bodies' lower edge at 126, and they are painted last so that their tops cover it.
    for (const double x : {132.0, 146.0, 184.0, 206.0, 220.0}) {
        circle(cr, x, 128, 6);
        setColour(cr, rgb(16, 16, 18));
        cairo_fill(cr);
        circle(cr, x, 128, 2.5);
        setColour(cr, rgb(170, 174, 180));
        cairo_fill(cr);
    }
}

void grandCorner(cairo_t* cr, Language language) {
    sky(cr, kHeight, rgb(30, 10, 50), rgb(80, 30, 90));
    // Searchlight beams.
    for (const double a : {-0.5, 0.45}) {
        // The beams start at y 150, inside the area of the facade painted next, which hides their
        // feet. For a = -0.5 the foot is at x 60 and the upper end runs from -30 to 10, so the
        // beam leans outwards.
        cairo_move_to(cr, kWidth / 2 + a * 120, 150);
        cairo_line_to(cr, kWidth / 2 + a * 260 - 20, 0);
        cairo_line_to(cr, kWidth / 2 + a * 260 + 20, 0);
        cairo_close_path(cr);
        setColour(cr, rgb(255, 255, 220, 0.15));
        cairo_fill(cr);
    }
    // Facade with columns and a pediment.
    cairo_rectangle(cr, 30, 70, 180, 90);
    setVertical(cr, 70, 160, rgb(250, 236, 200), rgb(200, 170, 120));
    cairo_fill(cr);
    cairo_move_to(cr, 22, 72);
    cairo_line_to(cr, kWidth / 2, 36);
    cairo_line_to(cr, kWidth - 22, 72);
    cairo_close_path(cr);
    setGold(cr, 36, 72);
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) {
        // Columns are 10 wide and 30 apart, from x 38 to 198, which keeps them within the facade's
        // 30 to 210.
        cairo_rectangle(cr, 38 + i * 30.0, 78, 10, 82);
        setVertical(cr, 78, 160, palette::white, rgb(210, 190, 150));
        cairo_fill(cr);
    }
    // Marquee with bulbs over a red carpet.
    roundedRect(cr, 70, 94, 100, 30, 6);
    setColour(cr, palette::burgundy);
    cairo_fill(cr);
    // Twelve bulbs per row, 8 apart, run from x 76 to 164, leaving 6 points to the marquee's ends.
    // Both rows join one path and are filled together.
    for (int i = 0; i < 12; ++i) {
        circle(cr, 76 + i * 8.0, 98, 2.2);
        circle(cr, 76 + i * 8.0, 120, 2.2);
    }
    setColour(cr, rgb(255, 240, 140));
    cairo_fill(cr);
    // Centred on the marquee: 109 is halfway between its edges at 94 and 124.
    drawText(cr, Words{"CASINO", "赌场"}.in(language), kWidth / 2, 109, TextStyle(Font::Heavy, 15, palette::goldLight));
    cairo_move_to(cr, 100, 160);
    cairo_line_to(cr, 140, 160);
    cairo_line_to(cr, 160, kHeight);
    cairo_line_to(cr, 80, kHeight);
    cairo_close_path(cr);
    setColour(cr, rgb(180, 20, 30));
    cairo_fill(cr);
    starPath(cr, kWidth / 2, 58, 9, 4);
    setColour(cr, palette::burgundy);
    cairo_fill(cr);
}

// Draws the fish around the origin facing right, then relies on the transform to place it. The
// size is half the body's length; with the tail, a fish of size 16 is 41.6 points long.
void fish(cairo_t* cr, double x, double y, double size, const Colour& colour, bool facingLeft) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The mirror comes after the move, so it flips the fish about its own centre and not about the
    // picture's left edge.
    if (facingLeft) cairo_scale(cr, -1, 1);
    ellipse(cr, 0, 0, size, size * 0.55);
    // The tail's point lies inside the body, at 0.8 of the size, so the two shapes join when they
    // are filled together.
    cairo_move_to(cr, -size * 0.8, 0);
    cairo_line_to(cr, -size * 1.6, -size * 0.6);
    cairo_line_to(cr, -size * 1.6, size * 0.6);
    cairo_close_path(cr);
    setColour(cr, colour);
    cairo_fill(cr);
    circle(cr, size * 0.5, -size * 0.1, size * 0.14);
    setColour(cr, palette::ink);
    cairo_fill(cr);
    cairo_restore(cr);
}

void underTheSea(cairo_t* cr, Language) {
    sky(cr, kHeight, rgb(40, 170, 220), rgb(8, 40, 110));
    // Three slanting shafts of light share one path and one faint fill. They end at 170, and the
    // sand painted next hides those ends.
    for (const double x : {40.0, 110.0, 180.0}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 24, 0);
        cairo_line_to(cr, x - 10, 170);
        cairo_line_to(cr, x - 40, 170);
        cairo_close_path(cr);
    }
    setColour(cr, palette::white.withAlpha(0.1));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 132);
    cairo_curve_to(cr, 60, 122, 150, 142, kWidth, 124);
    cairo_line_to(cr, kWidth, kHeight);
    cairo_line_to(cr, 0, kHeight);
    cairo_close_path(cr);
    setVertical(cr, 138, kHeight, rgb(240, 210, 150), rgb(190, 150, 90));
    cairo_fill(cr);
    // This cap stays set for the rest of the scene. drawTablePicture restores the state
    // afterwards, so it does not reach the frame's stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const double x : {24.0, 36.0, 204.0, 218.0}) {
        cairo_move_to(cr, x, 160);
        // The control points swing 12 points left and then 12 right, giving the weed its S shape
        // as it rises from 160 to 76.
        cairo_curve_to(cr, x - 12, 130, x + 12, 110, x - 4, 76);
        setColour(cr, rgb(30, 150, 70));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
    }
    fish(cr, 90, 70, 16, rgb(255, 140, 30), false);
    fish(cr, 160, 100, 12, rgb(255, 220, 40), true);
    fish(cr, 130, 50, 9, rgb(255, 100, 130), true);
    for (const auto& [x, y, r] :
         {std::tuple{60.0, 40.0, 4.0}, {66.0, 26.0, 3.0}, {180.0, 46.0, 5.0}, {186.0, 28.0, 3.0}}) {
        circle(cr, x, y, r);
        setColour(cr, palette::white.withAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // A treasure chest in the sand.
    cairo_rectangle(cr, 104, 118, 40, 22);
    setColour(cr, rgb(120, 70, 30));
    cairo_fill(cr);
    // The band and the upright strip cross, but as one path they are filled together in a single
    // gold.
    cairo_rectangle(cr, 104, 124, 40, 3);
    cairo_rectangle(cr, 122, 118, 4, 22);
    setColour(cr, palette::gold);
    cairo_fill(cr);
}

void kremlin(cairo_t* cr, Language) {
    sky(cr, kHeight, rgb(10, 20, 60), rgb(60, 80, 130));
    // Onion domes on drums.
    struct Dome {
        double x, width, top;
        Colour colour;
    };
    for (const Dome& dome :
         {Dome{70, 34, 52, rgb(40, 150, 80)}, Dome{120, 46, 28, palette::gold}, Dome{170, 34, 52, rgb(30, 90, 200)}}) {
        // The dome's height follows from its width, so a wider dome is also taller: the middle one
        // gives 28 + 46 * 1.1 = 78.6.
        const double base = dome.top + dome.width * 1.1;
        // The drum is 0.7 of the dome's width against 0.84 at the dome's foot, so the dome
        // overhangs it. The drum runs to 160, and the wall drawn later covers its lower part.
        cairo_rectangle(cr, dome.x - dome.width * 0.35, base, dome.width * 0.7, 160 - base);
        setColour(cr, rgb(230, 220, 200));
        cairo_fill(cr);
        cairo_move_to(cr, dome.x, dome.top - 10);
        // The control point at 0.62 of the width lies outside the foot at 0.42, which makes the
        // side bulge before it draws in. The second curve mirrors it back up to the tip, so both
        // must be changed alike.
        cairo_curve_to(cr, dome.x + 4, dome.top + 6, dome.x + dome.width * 0.62, dome.top + dome.width * 0.5,
                       dome.x + dome.width * 0.42, base);
        cairo_line_to(cr, dome.x - dome.width * 0.42, base);
        cairo_curve_to(cr, dome.x - dome.width * 0.62, dome.top + dome.width * 0.5, dome.x - 4, dome.top + 6, dome.x,
                       dome.top - 10);
        cairo_close_path(cr);
        setVertical(cr, dome.top, base, dome.colour.lighter(0.3), dome.colour.darker(0.2));
        cairo_fill(cr);
    }
    // The tower with its red star.
    cairo_rectangle(cr, 200, 60, 22, 100);
    setColour(cr, rgb(170, 40, 40));
    cairo_fill(cr);
    cairo_move_to(cr, 198, 62);
    cairo_line_to(cr, 211, 26);
    cairo_line_to(cr, 224, 62);
    cairo_close_path(cr);
    setColour(cr, rgb(40, 110, 70));
    cairo_fill(cr);
    // Centred 6 points above the roof's tip at 26 and painted after it, so the star covers the
    // point.
    starPath(cr, 211, 20, 9, 4);
    setColour(cr, rgb(255, 40, 40));
    cairo_fill_preserve(cr);
    setColour(cr, palette::goldLight);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Red wall with swallowtail battlements, snow on the ground.
    cairo_rectangle(cr, 0, 128, kWidth, 40);
    setColour(cr, rgb(160, 36, 36));
    cairo_fill(cr);
    // Each battlement is 10 wide with a gap of 6, and its top dips from 116 to 121 in the middle
    // for the swallowtail. No colour is set here: the fill after the loop uses the wall's red, so
    // both match.
    for (double x = 2; x < kWidth; x += 16) {
        cairo_move_to(cr, x, 128);
        cairo_line_to(cr, x, 116);
        cairo_line_to(cr, x + 5, 121);
        cairo_line_to(cr, x + 10, 116);
        cairo_line_to(cr, x + 10, 128);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    // The snow starts at 160 and covers the wall's last 8 points.
    cairo_rectangle(cr, 0, 160, kWidth, 40);
    setColour(cr, rgb(236, 240, 250));
    cairo_fill(cr);
    setColour(cr, palette::white.withAlpha(0.85));
    // Multiplying and wrapping scatters the flakes without random numbers, so each run gives the
    // same snow. Flake 5 lands at 265 % 240 = 25 across and 185 % 150 = 35 down, with radius 1.2 +
    // 2 * 0.5 = 2.2.
    for (int i = 0; i < 40; ++i)
        circle(cr, (i * 53) % kWidth, (i * 37) % 150, 1.2 + (i % 3) * 0.5);
    cairo_fill(cr);
}

void pharaohsTomb(cairo_t* cr, Language) {
    // The sky reaches below the dunes' lowest dip, so nothing shows through between them.
    sky(cr, 160, rgb(230, 120, 40), rgb(255, 214, 130));
    circle(cr, 70, 60, 24);
    setColour(cr, rgb(255, 245, 200));
    cairo_fill(cr);
    struct Pyramid {
        double x, base, halfWidth, height;
    };
    // The large pyramid comes first, so the small one stands in front where they overlap, between
    // x 100 and 136.
    for (const Pyramid& p : {Pyramid{170, 150, 70, 96}, Pyramid{90, 150, 46, 62}}) {
        cairo_move_to(cr, p.x, p.base - p.height);
        cairo_line_to(cr, p.x + p.halfWidth, p.base);
        cairo_line_to(cr, p.x, p.base);
        cairo_close_path(cr);
        // Each pyramid is split down the middle into a dark right face and a light left face, the
        // side towards the sun.
        setColour(cr, rgb(170, 110, 50));
        cairo_fill(cr);
        cairo_move_to(cr, p.x, p.base - p.height);
        cairo_line_to(cr, p.x, p.base);
        cairo_line_to(cr, p.x - p.halfWidth, p.base);
        cairo_close_path(cr);
        setColour(cr, rgb(230, 170, 90));
        cairo_fill(cr);
    }
    // The dunes' edge dips to about 144 at its lowest, above the pyramids' base line at 150, so
    // the sand buries their feet.
    cairo_move_to(cr, 0, 140);
    cairo_curve_to(cr, 80, 128, 140, 156, kWidth, 138);
    cairo_line_to(cr, kWidth, kHeight);
    cairo_line_to(cr, 0, kHeight);
    cairo_close_path(cr);
    setVertical(cr, 130, kHeight, rgb(240, 200, 120), rgb(200, 150, 80));
    cairo_fill(cr);
    // A band of gold glyphs along the top: eyes, ankhs and reeds.
    cairo_rectangle(cr, 0, 0, kWidth, 22);
    setColour(cr, rgb(30, 60, 120));
    cairo_fill(cr);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 1.6);
    // Eight glyphs, 30 points apart, repeat in the order ankh, eye, reed, so the band begins with
    // an ankh and ends with an eye.
    for (int i = 0; i < 8; ++i) {
        const double x = 16 + i * 30.0;
        switch (i % 3) {
            case 0:  // ankh
                ellipse(cr, x, 7, 3, 4);
                cairo_move_to(cr, x, 11);
                cairo_line_to(cr, x, 19);
                cairo_move_to(cr, x - 5, 13);
                cairo_line_to(cr, x + 5, 13);
                break;
            case 1:  // eye
                ellipse(cr, x, 11, 8, 4);
                // Starts the pupil as a separate outline; otherwise cairo would draw a line to it
                // from the current point.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, 11, 2, 0, 2 * M_PI);
                break;
            default:  // reed
                cairo_move_to(cr, x, 19);
                cairo_curve_to(cr, x - 2, 12, x + 3, 8, x, 3);
                break;
        }
        cairo_stroke(cr);
    }
}

// A pointed (ogee) Venetian arch window.
void ogeeWindow(cairo_t* cr, double x, double y, double w, double h) {
    // Only builds the path; the caller fills and strokes it. The curves begin 0.6 of the width
    // below the tip, so h must be larger than that: a width of 16 puts the shoulders at 9.6.
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w * 0.6);
    cairo_curve_to(cr, x, y + w * 0.1, x + w * 0.45, y + w * 0.3, x + w / 2, y);
    // Mirrors the left curve about the middle, so the two halves meet in a point at the top.
    cairo_curve_to(cr, x + w * 0.55, y + w * 0.3, x + w, y + w * 0.1, x + w, y + w * 0.6);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

void casaDelRidotto(cairo_t* cr, Language) {
    sky(cr, 120, rgb(250, 170, 140), rgb(255, 225, 190));
    cairo_rectangle(cr, 20, 20, 200, 92);
    setVertical(cr, 20, 112, rgb(240, 190, 180), rgb(210, 150, 140));
    cairo_fill(cr);
    cairo_rectangle(cr, 16, 16, 208, 8);
    setColour(cr, palette::cream);
    cairo_fill(cr);
    // Seven windows per row span x 30 to 208. The rows cover 30 to 60 and 70 to 100, which leaves
    // room for the cream ledge painted at 63 to 67.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 7; ++i) {
            ogeeWindow(cr, 30 + i * 27.0, 30 + row * 40.0, 16, 30);
            setColour(cr, rgb(60, 40, 60));
            cairo_fill_preserve(cr);
            setColour(cr, palette::cream);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
    cairo_rectangle(cr, 24, 63, 192, 4);
    setColour(cr, palette::cream);
    cairo_fill(cr);
    // The canal with rippled reflections, mooring poles and a gondola.
    cairo_rectangle(cr, 0, 110, kWidth, 90);
    setVertical(cr, 110, kHeight, rgb(40, 130, 140), rgb(16, 70, 90));
    cairo_fill(cr);
    setColour(cr, rgb(240, 190, 180, 0.35));
    // The ripples are spread by wrapping, so they are the same in each run: number 5 lands at x 20
    // + 205 % 190 = 35 in the first row, at 114. There it overlaps number 0, but a single fill of
    // the whole path keeps the overlap from turning brighter.
    for (int i = 0; i < 10; ++i)
        cairo_rectangle(cr, 20 + (i * 41) % 190, 114 + (i % 5) * 7.0, 22, 2);
    cairo_fill(cr);
    for (const double x : {14.0, 226.0}) {
        // Six bands of 9 points, blue first, make a pole from 86 down to 140, so its foot stands
        // in the canal.
        for (int band = 0; band < 6; ++band) {
            cairo_rectangle(cr, x - 3, 86 + band * 9.0, 6, 9);
            setColour(cr, band % 2 == 0 ? rgb(30, 60, 160) : palette::white);
            cairo_fill(cr);
        }
    }
    cairo_move_to(cr, 60, 124);
    cairo_curve_to(cr, 90, 140, 150, 140, 186, 122);
    cairo_curve_to(cr, 190, 114, 194, 110, 198, 106);
    cairo_line_to(cr, 196, 120);
    cairo_curve_to(cr, 160, 148, 90, 148, 56, 118);
    cairo_close_path(cr);
    // The same near black is still set when the oar is stroked below.
    setColour(cr, rgb(14, 12, 16));
    cairo_fill(cr);
    cairo_move_to(cr, 120, 128);
    cairo_line_to(cr, 132, 84);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void bazaar(cairo_t* cr, Language) {
    sky(cr, kHeight, rgb(90, 30, 90), rgb(250, 150, 60));
    // Dome and minaret against the sunset.
    setColour(cr, rgb(60, 20, 50));
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to 2 pi is the upper half of the circle. Its 72 point
    // diameter matches the rectangle below, so the two read as one building.
    cairo_arc(cr, 150, 92, 36, M_PI, 2 * M_PI);
    cairo_rectangle(cr, 114, 92, 72, 60);
    cairo_fill(cr);
    cairo_rectangle(cr, 198, 40, 12, 112);
    cairo_fill(cr);
    cairo_move_to(cr, 196, 42);
    cairo_line_to(cr, 204, 20);
    cairo_line_to(cr, 212, 42);
    cairo_close_path(cr);
    cairo_fill(cr);
    // Striped awnings of the stalls.
    for (int stall = 0; stall < 3; ++stall) {
        const double x = stall * 80.0;
        for (int s = 0; s < 8; ++s) {
            // A stripe is 10 wide at the top and 14 at the bottom, so neighbours overlap by 4
            // points and the later one covers the earlier. This gives the awning its flare without
            // gaps.
            cairo_move_to(cr, x + s * 10.0, 104);
            cairo_line_to(cr, x + s * 10.0 + 10, 104);
            cairo_line_to(cr, x + s * 10.0 + 12, 124);
            cairo_line_to(cr, x + s * 10.0 - 2, 124);
            cairo_close_path(cr);
            setColour(cr, s % 2 == 0 ? rgb(200, 30, 40) : rgb(250, 210, 60));
            cairo_fill(cr);
        }
        cairo_rectangle(cr, x + 4, 124, 72, 40);
        setColour(cr, rgb(120, 60, 30));
        cairo_fill(cr);
    }
    // Hanging lanterns on a string.
    cairo_move_to(cr, 0, 30);
    // stringY below repeats these points to find the string's height, so a change here must be
    // made there too.
    cairo_curve_to(cr, 60, 60, 120, 60, kWidth, 34);
    setColour(cr, rgb(40, 20, 30));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Each lantern hangs on a short cord from the point of the string above it.
    const auto stringY = [](double x) {
        // The straight-line guess is only a start, because the string's x does not grow evenly
        // with t.
        double t = x / kWidth;
        for (int i = 0; i < 30; ++i) {  // solve the curve's x(t) = x
            const double u = 1 - t;
            const double bx = 3 * u * u * t * 60 + 3 * u * t * t * 120 + t * t * t * kWidth;
            // Corrects t by the miss in x over the full width. The curve's slope in x stays
            // between 180 and 360, so dividing by 240 at least halves the error in each round, and
            // 30 rounds are ample.
            t -= (bx - x) / kWidth;
        }
        const double u = 1 - t;
        // The string's height at the solved t. For x = 30, t settles near 0.165 and the height is
        // about 42.4.
        return u * u * u * 30 + 3 * u * u * t * 60 + 3 * u * t * t * 60 + t * t * t * 34;
    };
    for (const double x : {30.0, 80.0, 130.0, 180.0}) {
        const double top = stringY(x), y = top + 6;
        cairo_move_to(cr, x, top);
        // The cord goes 1 point past the lantern's top at y, and the lantern painted over it hides
        // the end.
        cairo_line_to(cr, x, y + 1);
        setColour(cr, rgb(40, 20, 30));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The faint halo is painted first so that the lantern's body stays bright on top of it.
        circle(cr, x, y + 8, 12);
        setColour(cr, rgb(255, 200, 80, 0.3));
        cairo_fill(cr);
        ellipse(cr, x, y + 8, 5, 8);
        setVertical(cr, y, y + 16, rgb(255, 230, 120), rgb(230, 110, 30));
        cairo_fill(cr);
    }
    // A patterned carpet in front.
    cairo_rectangle(cr, 20, 164, 200, 30);
    setColour(cr, rgb(150, 20, 40));
    cairo_fill(cr);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 1.5);
    // Ten diamonds, each 16 wide, run from x 22 to 218, just inside the carpet's 20 to 220.
    for (double x = 30; x < 215; x += 20) {
        cairo_move_to(cr, x, 168);
        cairo_line_to(cr, x + 8, 176);
        cairo_line_to(cr, x, 184);
        cairo_line_to(cr, x - 8, 176);
        cairo_close_path(cr);
    }
    cairo_stroke(cr);
}

using Scene = void (*)(cairo_t*, Language);

// The scene, the frame and the ribbon are layered here in that order, with the theme name already
// chosen for the language. The same frame path serves the shadow, the clip and the gold edge, so
// they cannot drift apart.
void drawTablePicture(cairo_t* cr, Scene scene, const std::string& name, Language language) {
    const PathFn frame = [](cairo_t* c) { roundedRect(c, 4, 4, kWidth - 8, kHeight - 8, kRadius); };
    softShadow(cr, frame, 4, rgb(0, 0, 0, 0.5));
    // The matching restore lifts the clip and undoes whatever line cap, colour or width the scene
    // left set. Without it the frame's outer half and the ribbon would be clipped too.
    cairo_save(cr);
    frame(cr);
    cairo_clip(cr);
    scene(cr, language);
    cairo_restore(cr);
    // cairo_clip used up the earlier path, so the frame is built again for its stroke.
    frame(cr);
    setGold(cr, 0, kHeight);
    // The stroke is centred on the clip's edge, 3 points to either side, and so covers the scene's
    // cut border.
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Takes up y 146 to 186 over the scene, so whatever a scene paints behind it there is hidden.
    ribbon(cr, kRibbonX, kHeight - 46, kWidth - 2 * kRibbonX, 40, palette::burgundy);
    drawText(cr, name, kWidth / 2.0, kHeight - 46 + 40 * 0.39,
             TextStyle(Font::Narrow, kNameSize, palette::goldLight).fitted(kNameRoom).shadowed(rgb(0, 0, 0, 0.6), 1));
}

void drawLock(cairo_t* cr, double w, double h) {
    roundedRect(cr, 4, 4, w - 8, h - 8, kRadius);
    setColour(cr, rgb(0, 0, 0, 0.6));
    cairo_fill(cr);
    const double cx = w / 2, cy = h * 0.48;
    cairo_new_path(cr);
    // The shackle is two strokes: the arc over the top running into the right leg, then the left
    // leg by itself. Both legs end 4 points below the body's upper edge, and the body painted next
    // hides their ends.
    cairo_arc(cr, cx, cy - 8, 20, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 20, cy + 4);
    cairo_move_to(cr, cx - 20, cy + 4);
    cairo_line_to(cr, cx - 20, cy - 8);
    setMetal(cr, cy - 30, cy, rgb(190, 190, 200));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    goldShape(
        cr, [&](cairo_t* c) { roundedRect(c, cx - 32, cy, 64, 50, 8); }, cy, cy + 50, 1.5);
    circle(cr, cx, cy + 20, 6);
    // The slot begins inside the round hole, which reaches down to cy + 26, so one fill makes a
    // single keyhole.
    cairo_move_to(cr, cx - 3, cy + 22);
    cairo_line_to(cr, cx + 3, cy + 22);
    cairo_line_to(cr, cx + 4, cy + 38);
    cairo_line_to(cr, cx - 4, cy + 38);
    cairo_close_path(cr);
    setColour(cr, palette::goldDark.darker(0.4));
    cairo_fill(cr);
}

}  // namespace

Pictures tableThemePictures() {
    struct Theme {
        const char* file;
        Words name;
        Scene scene;
    };
    Pictures p;
    // These pictures carry words, so they need the adder that hands the drawing function a
    // language.
    const auto addLettered = letteredAdder(p, "GameResources");
    for (const Theme& theme : {Theme{"main_tableTokyoGrift.png", {"TOKYO GRIFT", "东京赌局"}, tokyo},
                               Theme{"main_tableTruckStop.png", {"TRUCK STOP", "卡车驿站"}, truckStop},
                               Theme{"main_tableGrandCorner.png", {"GRAND CORNER CASINO", "街角大赌场"}, grandCorner},
                               Theme{"main_tableUnderTheSea.png", {"UNDER THE SEA", "海底世界"}, underTheSea},
                               Theme{"main_tableKremlin.png", {"COLD HARD KREMLIN", "冷峻克里姆林宫"}, kremlin},
                               Theme{"main_tablePTomb.png", {"PHARAOH'S TOMB", "法老王陵"}, pharaohsTomb},
                               Theme{"main_tablePalasade.png", {"CASA DEL RIDOTTO", "威尼斯赌坊"}, casaDelRidotto},
                               Theme{"main_tableBazaar.png", {"THE BAZAAR", "东方集市"}, bazaar}})
        addLettered(theme.file, kWidth, kHeight, [theme](cairo_t* cr, double, double, Language language) {
            // The theme is captured by copy because the list it comes from ends with the loop. The
            // passed size is ignored, since the scenes work from kWidth and kHeight.
            drawTablePicture(cr, theme.scene, theme.name.in(language), language);
        });
    // The lock has no words, so it is added directly, without a language. It has the size of the
    // table pictures it is laid over.
    p.push_back({"GameResources", "main_tableLocked.png", kWidth, kHeight, drawLock});
    return p;
}

}  // namespace artgen
