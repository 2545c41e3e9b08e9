// Shared framework art: popup and message-box frames and buttons, the maker's splash and
// logos, transparent touch areas, the win banner with its word pictures, the mini-games'
// back button.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "draw/Felt.h"
#include "draw/Paint.h"
#include "draw/Text.h"
#include "draw/Widgets.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// Both adders in framePictures take this one name, so plain and lettered pictures are filed under
// the same module.
const std::string kModule = "FrameworkResources";

// Repeating top edge of a popup: a burgundy band between gold trims with a diamond motif
// that tiles seamlessly across the picture's width.
void drawTopFrame(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, h * 0.12, w, h * 0.76);
    setVertical(cr, h * 0.12, h * 0.88, palette::burgundy.lighter(0.1), palette::burgundyDark);
    cairo_fill(cr);
    for (const double y : {h * 0.06, h * 0.9}) {
        cairo_rectangle(cr, 0, y, w, h * 0.07);
        setGold(cr, y, y + h * 0.07);
        cairo_fill(cr);
    }
    const double cy = h * 0.5;
    // Centres at a quarter and three quarters of the width keep even spacing across the seam: at
    // 96 wide they lie at 24 and 72, and the next tile's first at 120, again 48 further on. The
    // half-width of 0.14 h, about 10 at 72 high, keeps each diamond whole within its tile.
    for (const double cx : {w * 0.25, w * 0.75}) {
        cairo_move_to(cr, cx, cy - h * 0.2);
        cairo_line_to(cr, cx + h * 0.14, cy);
        cairo_line_to(cr, cx, cy + h * 0.2);
        cairo_line_to(cr, cx - h * 0.14, cy);
        cairo_close_path(cr);
        setColour(cr, palette::gold.withAlpha(0.75));
        cairo_fill(cr);
    }
    // The line runs from side to side without a margin, so it joins up with the neighbouring
    // tiles.
    cairo_move_to(cr, 0, cy);
    cairo_line_to(cr, w, cy);
    setColour(cr, palette::gold.withAlpha(0.35));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// Repeating bottom edge: white continuing the body (buttons and hints sit on it), then a gold and
// burgundy trim from 78 % down; the header popups tuck the white part inside their body.
void drawBottomFrame(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h * 0.8);
    setColour(cr, palette::white);
    cairo_fill(cr);
    // The shading starts in the same white as the body, so no step shows where it begins at 60 %.
    cairo_rectangle(cr, 0, h * 0.6, w, h * 0.2);
    setVertical(cr, h * 0.6, h * 0.8, palette::white, rgb(236, 230, 218));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, h * 0.8, w, h * 0.2);
    setVertical(cr, h * 0.8, h, palette::burgundy, palette::burgundyDark);
    cairo_fill(cr);
    // Drawn last to cover the joint between white and burgundy: at 96 high the joint is at 76.8
    // and the gold spans 74.9 to 79.7.
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.05);
    setGold(cr, h * 0.78, h * 0.83);
    cairo_fill(cr);
}

void drawNameZone(cairo_t* cr, double w, double h) {
    // The shadow has to come before the plate, which hides most of it. Its shape starts 4 lower
    // and ends 2 lower than the plate, at h - 6 against h - 8.
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 10, 10, w - 20, h - 16, h * 0.4); }, 8, rgb(0, 0, 0, 0.5));
    goldRimPlate(cr, 8, 6, w - 16, h - 14, (h - 14) * 0.45, palette::burgundy, 5);
}

void drawCloseButton(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 2;
    goldShape(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2, r); }, 0, h, 1);
    // The red disc is 3 smaller in radius than the gold one under it, which leaves the rim: 19
    // against 22 for a 48 pixel button.
    circle(cr, w / 2, h / 2, r - 3);
    setRadial(cr, w / 2, h * 0.35, r, rgb(220, 60, 60), rgb(120, 10, 10));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The cross scales with the button. With r = 22 its arms end 8.4 across and down from the
    // centre, about 11.8 along the diagonal, and the round cap adds 2.4, still inside the red disc
    // of 19.
    const double d = r * 0.38;
    cairo_move_to(cr, w / 2 - d, h / 2 - d);
    cairo_line_to(cr, w / 2 + d, h / 2 + d);
    cairo_move_to(cr, w / 2 + d, h / 2 - d);
    cairo_line_to(cr, w / 2 - d, h / 2 + d);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, r * 0.22);
    cairo_stroke(cr);
}

// The corner radius is half the body's height, so the ends are half circles: 72 high gives a body
// of 64 and a radius of 32. The shadow has the same height but sits 3 lower. A low shine gives the
// matt look of the faded button.
void drawPillButton(cairo_t* cr, double w, double h, const Colour& colour, double shine = 0.55) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 4, 6, w - 8, h - 8, (h - 8) / 2); }, 4, rgb(0, 0, 0, 0.4));
    glossyButton(cr, 3, 3, w - 6, h - 8, (h - 8) / 2, colour, shine);
}

// The maker's mark: a stylised mountain in a ring beside the name.
void drawMakerMark(cairo_t* cr, double cx, double cy, double r, const Colour& colour) {
    circle(cr, cx, cy, r);
    setColour(cr, colour);
    cairo_set_line_width(cr, r * 0.12);
    cairo_stroke(cr);
    // The stroke has used up the ring's path, so the mountain starts afresh and is filled in the
    // same colour. Its feet lie 0.74 r from the centre, clear of the ring's inner edge at 0.94 r.
    cairo_move_to(cr, cx - r * 0.62, cy + r * 0.4);
    cairo_line_to(cr, cx - r * 0.15, cy - r * 0.45);
    cairo_line_to(cr, cx + r * 0.1, cy - r * 0.05);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.62, cy + r * 0.4);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawCornerLogo(cairo_t* cr, double w, double h) {
    const Colour white = palette::white.withAlpha(0.85);
    // The mark takes a square of side h at the left and the name is centred in the rest. At 180 x
    // 48 that is 132 wide, and fitting the name to 124 leaves 4 clear on either side.
    drawMakerMark(cr, h / 2, h / 2, h / 2 - 3, white);
    drawText(cr, "DUNMOOR", h + (w - h) / 2, h / 2, TextStyle(Font::Heavy, h * 0.48, white).fitted(w - h - 8));
}

// `count` evenly spaced wedges from (cx, cy), each `span` radians wide, as one path.
void raysPath(cairo_t* cr, double cx, double cy, double radius, int count, double span) {
    // This only adds to the current path: the caller sets the colour and fills. The arc joins
    // itself to the centre by a line, and the closing line completes the wedge.
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * M_PI / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius, a, a + span);
        cairo_close_path(cr);
    }
}

void drawSplash(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    setRadial(cr, w / 2, h / 2, w * 0.7, rgb(40, 44, 60), rgb(8, 8, 14));
    cairo_fill_preserve(cr);
    addGrain(cr, 0.25);
    // 24 wedges start 15 degrees apart and are 5 wide, so a third of the circle is lit.
    raysPath(cr, w / 2, h / 2, w, 24, M_PI / 36);
    setColour(cr, palette::white.withAlpha(0.025));
    cairo_fill(cr);
}

void drawSplashLogo(cairo_t* cr, double w, double h) {
    // The ring ends at about 0.64 h with its stroke, which leaves room for the name centred at
    // 0.78 h.
    drawMakerMark(cr, w / 2, h * 0.36, h * 0.26, palette::goldLight);
    drawText(cr, "DUNMOOR", w / 2, h * 0.78,
             TextStyle(Font::Heavy, h * 0.2, palette::gold).gilded().fitted(w * 0.9).shadowed(rgb(0, 0, 0, 0.6), 3));
    drawText(cr, "GAMES", w / 2, h * 0.94, TextStyle(Font::Sans, h * 0.08, palette::cream.withAlpha(0.8)));
}

// Every picture needs a draw function, so the blank ones get one that leaves the surface
// unpainted.
void drawTransparent(cairo_t*, double, double) {}

// The win banner: a burgundy plate with a gold frame and rays, the tab below it, a shadow.
void drawWordHolder(cairo_t* cr, double w, double h) {
    goldRimPlate(cr, 4, 4, w - 8, h - 8, 26, palette::burgundy, 7);
    cairo_save(cr);
    // The rays' radius is the full width, far beyond the plate, so this clip holds them in. Its
    // inset of 11 is the plate's margin of 4 plus the 7 passed to goldRimPlate.
    roundedRect(cr, 11, 11, w - 22, h - 22, 20);
    cairo_clip(cr);
    raysPath(cr, w / 2, h / 2, w, 18, M_PI / 18);
    setColour(cr, palette::goldLight.withAlpha(0.08));
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawAmountHolder(cairo_t* cr, double w, double h) {
    // Only the lower corners are round; the top is square and flush with the picture's edge. Kept
    // as a function because the outline is needed twice, for the gold and for the green inside it.
    const PathFn shape = [&](cairo_t* c) {
        const double r = h * 0.3;
        cairo_move_to(c, 6, 0);
        cairo_line_to(c, w - 6, 0);
        cairo_line_to(c, w - 6, h - r - 4);
        cairo_arc(c, w - 6 - r, h - r - 4, r, 0, M_PI / 2);
        cairo_line_to(c, 6 + r, h - 4);
        cairo_arc(c, 6 + r, h - r - 4, r, M_PI / 2, M_PI);
        cairo_close_path(c);
    };
    goldShape(cr, shape, 0, h, 2);
    cairo_save(cr);
    // Shrinks the outline about the picture's centre. At 468 x 108 this leaves a gold rim of
    // nearly 10 at the sides and about 7 above and below.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, (w - 20) / w, (h - 14) / h);
    cairo_translate(cr, -w / 2, -h / 2);
    shape(cr);
    // Cairo's restore undoes the scaling but keeps the path, so the gradient below is set in
    // unscaled coordinates.
    cairo_restore(cr);
    setVertical(cr, 0, h, rgb(20, 80, 44), rgb(10, 50, 26));
    cairo_fill(cr);
}

void drawWordShadow(cairo_t* cr, double w, double h) {
    // The shape is 18 in on all sides, so at 516 x 204 it measures 480 x 168, the size of
    // promptWordHolder.png.
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 18, 18, w - 36, h - 36, 28); }, 16, rgb(0, 0, 0, 0.6));
}

// Word art: heavy gold letters with a dark outline and a glow.
void drawWord(cairo_t* cr, double w, double h, const std::string& word, double size) {
    // The letters themselves are fully transparent, and just the wide, faint outline shows. It is
    // drawn first so that the solid letters cover its inner part; both passes need the same size
    // and fit to line up.
    const TextStyle glow = TextStyle(Font::Heavy, size, palette::goldLight.withAlpha(0.0))
                               .fitted(w - 24)
                               .outlined(palette::goldLight.withAlpha(0.25), size * 0.16);
    drawText(cr, word, w / 2, h / 2, glow);
    drawText(cr, word, w / 2, h / 2,
             TextStyle(Font::Heavy, size, palette::gold)
                 .gilded()
                 .fitted(w - 24)
                 .outlined(palette::burgundyDark, size * 0.06)
                 .shadowed(rgb(0, 0, 0, 0.6), size * 0.06));
}

}  // namespace

Pictures framePictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    add("popUpTopFrameRepeat.png", 96, 72, drawTopFrame);
    add("popUpBottomFrameRepeat.png", 96, 96, drawBottomFrame);
    add("popUpNameZone.png", 624, 96, drawNameZone);
    add("popUpCloseButton.png", 48, 48, drawCloseButton);
    add("popUpGreenButton.png", 240, 72,
        [](cairo_t* cr, double w, double h) { drawPillButton(cr, w, h, rgb(40, 150, 60)); });
    add("popUpFadedGreenButton.png", 240, 72,
        // Greyed and matt, still dark enough for the white label.
        [](cairo_t* cr, double w, double h) { drawPillButton(cr, w, h, rgb(56, 84, 62), 0.12); });
    add("dunmoorWhiteCornerLogo.png", 180, 48, drawCornerLogo);
    add("DMCsplash.png", kScreenWidth, 768, drawSplash);
    add("DMCsplashLogo.png", 480, 240, drawSplashLogo);
    add("blank.png", 12, 12, drawTransparent);
    add("blank3.png", 12, 12, drawTransparent);
    add("miniGame_bottomSquareButtBlack.png", 120, 60,
        [](cairo_t* cr, double w, double h) { squareButton(cr, w, h, rgb(12, 12, 14), 0.18); });
    add("promptWordHolder.png", 480, 168, drawWordHolder);
    add("promptWinAmtHolder.png", 468, 108, drawAmountHolder);
    add("promptWordHolderShadow.png", 516, 204, drawWordShadow);
    // The size is chosen by the phrase's length, from 84 for the shortest to 68 for PLAY AGAIN;
    // drawWord also fits the text to the width less 24.
    struct Word {
        const char* file;
        Words text;
        double size;
    };
    const auto addLettered = letteredAdder(p, kModule);
    for (const Word& word :
         {Word{"textWinner.png", {"WINNER!", "赢了！"}, 84}, Word{"textBigWin.png", {"BIG WIN!", "大赢家！"}, 84},
          Word{"textSoClose.png", {"SO CLOSE!", "就差一点！"}, 76},
          Word{"textPlayAgain.png", {"PLAY AGAIN", "再玩一次"}, 68}})
        addLettered(word.file, 444, 132, [word](cairo_t* cr, double w, double h, Language language) {
            // The word is captured by value because the list it comes from ends with the loop,
            // while the pictures are returned to the caller. The language is chosen when the
            // picture is drawn.
            drawWord(cr, w, h, word.text.in(language), word.size);
        });
    return p;
}

}  // namespace artgen
