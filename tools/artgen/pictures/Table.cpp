// The Baccarat table: felt, bet-zone highlights, table notes, bet holders, hand decorations
// and the betting bar's buttons and chips.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "draw/Chip.h"
#include "draw/Felt.h"
#include "draw/Paint.h"
#include "draw/Text.h"
#include "draw/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// TableThemes.cpp spells the same module name as a literal in its own entries, so a rename has to
// be made in both places.
const std::string kModule = "GameResources";
// Payout lines read at 9 pixels even on the Small screens (scale 320 / 768).
constexpr double kPaysSize = 22;

// The table's scoreboard button under the header's right corner: the header's get-more tab mirrored,
// in the header's burgundy, with a small road of red and blue marks where the label does not go.
void drawScoreboardTab(cairo_t* cr, double w, double h) {
    const double r = h * 0.5;
    cairo_move_to(cr, w, 0);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, 0, h - r);
    cairo_arc_negative(cr, r, h - r, r, M_PI, M_PI / 2);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    setVertical(cr, 0, h, palette::burgundy, palette::burgundyDark);
    cairo_fill_preserve(cr);
    setGold(cr, 0, h);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Three columns of the big road, drawn as rings: two Bankers, a Player, two Bankers.
    const double radius = h * 0.13;
    const double step = h * 0.33;
    const Colour banker = rgb(230, 60, 60), player = rgb(90, 150, 255);
    const int rows[] = {2, 1, 2};
    for (int column = 0; column < 3; ++column) {
        for (int row = 0; row < rows[column]; ++row) {
            circle(cr, r * 0.75 + column * step, h * 0.33 + row * step, radius);
            setColour(cr, column == 1 ? player : banker);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
}

void drawBackground(cairo_t* cr, double w, double h) {
    drawFelt(cr, w, h);
    // A fine woven diamond pattern, as on casino cloth: light threads with a dark thread beside
    // each, so the weave shows on the lit centre and in the dark corners alike.
    setColour(cr, rgb(0, 0, 0, 0.07));
    cairo_set_line_width(cr, 1);
    // Cairo fixes path points in place as they are added and does not keep the path in the saved
    // state. The dark lattice therefore stays 1.2 lower after the restore, while the light one
    // built later lands unshifted above it.
    cairo_save(cr);
    cairo_translate(cr, 0, 1.2);
    diagonalLatticePath(cr, w, h, 16);
    cairo_restore(cr);
    cairo_stroke(cr);
    setColour(cr, palette::white.withAlpha(0.05));
    diagonalLatticePath(cr, w, h, 16);
    cairo_stroke(cr);
}

// The lit outline of a chosen zone; `open` sides continue off the picture (left, right).
void drawZoneHighlight(cairo_t* cr, double w, double h) {
    // The widest halo stroke below is 16, which reaches 8 outside this outline, so an inset of 10
    // keeps it 2 clear of the picture's edge.
    const double inset = 10;
    const PathFn zone = [&](cairo_t* c) { roundedRect(c, inset, inset, w - 2 * inset, h - 2 * inset, 28); };
    zone(cr);
    setRadial(cr, w / 2, h / 2, h * 0.6, palette::goldLight.withAlpha(0.16), palette::gold.withAlpha(0.05));
    cairo_fill(cr);
    // cairo_stroke clears the path, hence the fresh outline in each pass. The widths run 16, 12,
    // 8, 4 and the translucent layers add up towards the line: next to it all four overlap for
    // about 1 - 0.88^4 = 0.40 opacity, against 0.12 at the outer rim.
    for (int i = 4; i >= 1; --i) {
        zone(cr);
        setColour(cr, palette::goldLight.withAlpha(0.12));
        cairo_set_line_width(cr, 4.0 * i);
        cairo_stroke(cr);
    }
    zone(cr);
    setColour(cr, palette::goldLight.withAlpha(0.9));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// A zone's name and its payout, printed on the felt or, for the winner, on a lit gold plate. The
// name's ink stays as tall as the English capitals, clear of the rule below it.
constexpr double kNameHeight = 28;

void drawTableNote(cairo_t* cr, double w, double h, const std::string& name, const std::string& pays, bool payFirst,
                   bool win) {
    const double nameY = payFirst ? h * 0.64 : h * 0.4;
    const double paysY = payFirst ? h * 0.2 : h * 0.85;
    if (win) {
        softShadow(
            cr, [&](cairo_t* c) { roundedRect(c, 10, 6, w - 20, h - 12, 16); }, 6, palette::goldLight.withAlpha(0.7));
        goldRimPlate(cr, 10, 6, w - 20, h - 12, 16, palette::gold, 3);
        const double inset = payFirst ? 0 : 0.06 * h;  // keep the payout clear of the rim
        drawText(cr, name, w / 2, nameY - inset,
                 TextStyle(Font::Serif, 38, palette::burgundy).fitted(w - 44).fittedHeight(kNameHeight));
        drawText(cr, pays, w / 2, paysY - inset,
                 TextStyle(Font::Sans, kPaysSize, palette::burgundyDark).fitted(w - 50));
        return;
    }
    drawText(cr, name, w / 2, nameY,
             TextStyle(Font::Serif, 38, palette::cream.withAlpha(0.85))
                 .fitted(w - 30)
                 .fittedHeight(kNameHeight)
                 .shadowed(rgb(0, 0, 0, 0.35), 2));
    drawText(cr, pays, w / 2, paysY,
             TextStyle(Font::Sans, kPaysSize, palette::goldLight.withAlpha(0.9)).fitted(w - 30));
    const double lineY = payFirst ? h * 0.36 : h * 0.64;
    cairo_move_to(cr, w * 0.2, lineY);
    cairo_line_to(cr, w * 0.8, lineY);
    setColour(cr, palette::goldLight.withAlpha(0.45));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void drawBetSpot(cairo_t* cr, double w, double h, bool enabled) {
    const Colour line = enabled ? palette::goldLight.withAlpha(0.85) : palette::cream.withAlpha(0.25);
    ellipse(cr, w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    setColour(cr, enabled ? palette::feltDark.withAlpha(0.45) : rgb(0, 0, 0, 0.3));
    // The path is kept so that the rim is stroked on exactly the ellipse that was filled.
    cairo_fill_preserve(cr);
    setColour(cr, line);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, w / 2, h / 2, w / 2 - 12, h / 2 - 11);
    const double dashes[] = {8, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The dash pattern belongs to the context and would carry over to later strokes, so it is
    // switched back to solid.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// Three tilted chips; the table prints the stake in white at 0.475 of the height from the
// top, so the top chip's centre sits there and is dark. The lowest edge and the shadow stay
// inside the picture.
void drawStakeStack(cairo_t* cr, double w, double h) {
    // Step equals thickness, so each chip rests on the one below. At 132 by 108, r is 60 and the
    // bottom chip's centre is at 67.3; its lowest edge is 67.3 + 8 + 27 = 102.3, and the blur of 4
    // takes the shadow to about 106.
    const double r = w / 2 - 6, squash = 0.45, thickness = 8, step = 8;
    const double topY = h * 0.475, bottomY = topY + 2 * step;
    softShadow(
        cr, [&](cairo_t* c) { ellipse(c, w / 2, bottomY + thickness + 2, r - 2, r * squash - 2); }, 4,
        rgb(0, 0, 0, 0.5));
    // Listed from the bottom up, because later chips must cover earlier ones. Only the red one on
    // top gets the dark inlay that the white stake needs.
    const Colour colours[] = {palette::chipBlue, palette::chipGreen, palette::chipRed};
    const Colour inlay = palette::burgundyDark;
    for (int i = 0; i < 3; ++i)
        drawChip(cr, w / 2, bottomY - i * step, r, colours[i], squash, thickness, i == 2 ? &inlay : nullptr);
}

// Strokes one cross three times, widest first, so each narrower pass leaves a border of the last.
// At 84 pixels the widths are 21.8, 16.8 and 10.9, which leaves about 2.9 of white on either side
// of the red. Both bars share one path, so the translucent dark pass does not double where they
// cross.
void drawXTag(cairo_t* cr, double w, double h) {
    const PathFn cross = [&](cairo_t* c) {
        cairo_move_to(c, w * 0.22, h * 0.22);
        cairo_line_to(c, w * 0.78, h * 0.78);
        cairo_move_to(c, w * 0.78, h * 0.22);
        cairo_line_to(c, w * 0.22, h * 0.78);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cross(cr);
    setColour(cr, rgb(0, 0, 0, 0.4));
    cairo_set_line_width(cr, w * 0.26);
    cairo_stroke(cr);
    cross(cr);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, w * 0.2);
    cairo_stroke(cr);
    cross(cr);
    setColour(cr, palette::cardRed);
    cairo_set_line_width(cr, w * 0.13);
    cairo_stroke(cr);
}

// Low opacities let whatever lies beneath show through the disc and letter. The inner ring sets no
// colour of its own and takes over the outer ring's.
void drawMarker(cairo_t* cr, double w, double h, const std::string& letter) {
    circle(cr, w / 2, h / 2, w / 2 - 6);
    setColour(cr, palette::feltDark.withAlpha(0.35));
    cairo_fill_preserve(cr);
    setColour(cr, palette::goldLight.withAlpha(0.35));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    circle(cr, w / 2, h / 2, w / 2 - 16);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(cr, letter, w / 2, h / 2, TextStyle(Font::Serif, h * 0.55, palette::cream.withAlpha(0.3)));
}

void drawValueBackdrop(cairo_t* cr, double w, double h, bool win) {
    // Room for the shadow inside the picture: the game scales it, so a cut edge would show.
    const double r = std::min(w, h) / 2 - 6;
    // At 72 by 72 r is 30, so the shadow reaches 37 + 30 + 3 = 70 and fades out before the edge.
    softShadow(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2 + 1, r); }, 3, rgb(0, 0, 0, 0.5));
    goldShape(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2, r); }, 0, h, 1);
    // This disc covers the gold one except for a rim 4 wide.
    circle(cr, w / 2, h / 2, r - 4);
    if (win)
        setRadial(cr, w / 2, h * 0.4, r, palette::white, palette::goldLight);
    else
        setRadial(cr, w / 2, h * 0.4, r, palette::burgundy.lighter(0.1), palette::burgundyDark);
    cairo_fill(cr);
}

void drawWinnerTag(cairo_t* cr, double w, double h, Language language) {
    softShadow(
        cr, [&](cairo_t* c) { cairo_rectangle(c, 20, 8, w - 40, h * 0.7); }, 6, rgb(0, 0, 0, 0.45));
    ribbon(cr, 0, 4, w, h - 8, palette::burgundy);
    drawText(
        cr, Words{"WINNER", "赢家"}.in(language), w / 2, 4 + (h - 8) * 0.39,
        TextStyle(Font::Heavy, h * 0.42, palette::gold).gilded().fitted(w * 0.62).outlined(palette::burgundyDark, 1.5));
}

// A corner radius of half the height turns the plate into a pill; the gloss strip on its upper
// part follows the same rule, 0.18 being half of 0.36.
void drawRoundButton(cairo_t* cr, double w, double h) {
    goldRimPlate(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, rgb(40, 40, 44), 3);
    roundedRect(cr, 12, 7, w - 24, h * 0.36, h * 0.18);
    setVertical(cr, 7, 7 + h * 0.36, palette::white.withAlpha(0.22), palette::white.withAlpha(0.02));
    cairo_fill(cr);
}

// The shadow's radius is 2 less than the chip's, so at 48 pixels it ends near 46 and is not cut
// off.
void drawBarChip(cairo_t* cr, double w, double h, const Colour& colour) {
    softShadow(
        cr, [&](cairo_t* c) { circle(c, w / 2, h / 2 + 1, w / 2 - 6); }, 3, rgb(0, 0, 0, 0.5));
    drawChip(cr, w / 2, h / 2, w / 2 - 4, colour);
}

}  // namespace

Pictures tablePictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    add("background.png", kScreenWidth, 768, drawBackground);
    add("mainGame_betZoneLeftSelected.png", 396, 612, drawZoneHighlight);
    add("mainGame_betZoneMiddleSelected.png", 324, 612, drawZoneHighlight);
    add("mainGame_betZoneRightSelected.png", 396, 612, drawZoneHighlight);
    const auto addLettered = letteredAdder(p, kModule);
    struct Note {
        const char* zone;
        Words name;
        Words pays;
        int height;
    };
    // The felt's usual Chinese: 闲 (player), 和 (tie), 庄 (banker), and "1 赔 N" payouts.
    for (const Note& note : {Note{"Player", {"PLAYER", "闲"}, {"PAYS 1 TO 1", "1 赔 1"}, 72},
                             Note{"Tie", {"TIE", "和"}, {"PAYS 8 TO 1", "1 赔 8"}, 108},
                             Note{"Banker", {"BANKER", "庄"}, {"PAYS 0.95 TO 1", "1 赔 0.95"}, 72}})
        for (const bool win : {false, true})
            addLettered(std::string("mainGame_tableNote") + note.zone + (win ? "Win" : "") + ".png", 264, note.height,
                        [note, win](cairo_t* cr, double w, double h, Language language) {
                            drawTableNote(cr, w, h, note.name.in(language), note.pays.in(language), note.height > 72,
                                          win);
                        });
    add("mainGame_betHolderEnabled.png", 192, 96, [](cairo_t* cr, double w, double h) { drawBetSpot(cr, w, h, true); });
    add("mainGame_betHolderDisabled.png", 192, 96,
        [](cairo_t* cr, double w, double h) { drawBetSpot(cr, w, h, false); });
    add("mainGame_betHolder.png", 132, 108, drawStakeStack);
    add("mainGame_xTag.png", 84, 84, drawXTag);
    addLettered("mainGame_markerP.png", 168, 168, [](cairo_t* cr, double w, double h, Language language) {
        drawMarker(cr, w, h, Words{"P", "闲"}.in(language));
    });
    addLettered("mainGame_markerB.png", 168, 168, [](cairo_t* cr, double w, double h, Language language) {
        drawMarker(cr, w, h, Words{"B", "庄"}.in(language));
    });
    add("mainGame_handValueBackdrop.png", 72, 72,
        [](cairo_t* cr, double w, double h) { drawValueBackdrop(cr, w, h, false); });
    add("mainGame_handValueWinBackdrop.png", 72, 72,
        [](cairo_t* cr, double w, double h) { drawValueBackdrop(cr, w, h, true); });
    addLettered("mainGame_winnerTag.png", 240, 72, drawWinnerTag);
    add("mainGame_scoreboardTab.png", 216, 48, drawScoreboardTab);
    add("mainGame_bottomSquareButt.png", 120, 60,
        [](cairo_t* cr, double w, double h) { squareButton(cr, w, h, rgb(40, 40, 44), 0.25); });
    add("mainGame_bottomRoundButt.png", 144, 60, drawRoundButton);
    for (const auto& [name, colour] : {std::pair{"Red", palette::chipRed},
                                       {"Yellow", palette::chipYellow},
                                       {"Green", palette::chipGreen},
                                       {"Blue", palette::chipBlue}})
        add(std::string("mainGame_bottom") + name + "Chip.png", 48, 48,
            [colour](cairo_t* cr, double w, double h) { drawBarChip(cr, w, h, colour); });
    return p;
}

}  // namespace artgen
