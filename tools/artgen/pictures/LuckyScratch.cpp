// The lucky scratch card: the card body, the paper under the cover with its security waves,
// the silver cover, its shadowed frame and dotted dividers, the logo and the button.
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

const std::string kModule = "ScratchCardResources";
// The six fields sit on a pitch of 240 across and 0.9 x 240 between the two rows.
constexpr double kPitchX = 240;
constexpr double kPitchY = 216;
constexpr int kZoneWidth = 720;
constexpr int kZoneHeight = 432;

// Calls field(cx, cy) with the centre of each of the six fields: two rows of three around
// the middle of a w x h picture.
template <typename Field> void forEachField(double w, double h, Field field) {
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            field(w / 2 + (col - 1) * kPitchX, h / 2 + (row - 0.5) * kPitchY);
}

void drawCardBody(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 8, 12, w - 16, h - 16, 28); }, 8, rgb(0, 0, 0, 0.55));
    goldRimPlate(cr, 4, 4, w - 8, h - 8, 28, palette::burgundy, 8);
    // A row of small gold diamonds around the band that frames the cover, like a printed ticket.
    const double bandX = 26, bandY = 20;
    setColour(cr, palette::gold.withAlpha(0.7));
    const auto diamond = [cr](double x, double y) {
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + 3, y);
        cairo_line_to(cr, x, y + 4);
        cairo_line_to(cr, x - 3, y);
        cairo_close_path(cr);
    };
    for (double x = 48; x < w - 40; x += 18) {
        diamond(x, bandY);
        diamond(x, h - bandY);
    }
    for (double y = 44; y < h - 36; y += 18) {
        diamond(bandX - 4, y);
        diamond(w - bandX + 4, y);
    }
    cairo_fill(cr);
    // Suit-like corner ornaments.
    for (const auto& [x, y] : {std::pair{26.0, 24.0}, {w - 26, 24.0}, {26.0, h - 24}, {w - 26, h - 24}}) {
        starPath(cr, x, y, 11, 5);
        setGold(cr, y - 11, y + 11);
        cairo_fill(cr);
    }
}

void drawUnderCover(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    setVertical(cr, 0, h, rgb(255, 250, 236), rgb(240, 226, 196));
    cairo_fill_preserve(cr);
    addGrain(cr, 0.15);
    // Deep fields, so the game's white outlined prize numbers stand out on them.
    forEachField(w, h, [cr](double cx, double cy) {
        roundedRect(cr, cx - 104, cy - 94, 208, 188, 14);
        setRadial(cr, cx, cy - 30, 150, palette::burgundy, palette::burgundyDark);
        cairo_fill_preserve(cr);
        setColour(cr, palette::gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        roundedRect(cr, cx - 96, cy - 86, 192, 172, 9);
        setColour(cr, palette::goldLight.withAlpha(0.3));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    });
}

// Fine interlaced sine lines, as printed on real tickets; light enough to read numbers through.
void drawWaves(cairo_t* cr, double w, double h) {
    cairo_set_line_width(cr, 1.2);
    for (int line = 0; line < 18; ++line) {
        const double baseY = h * (line + 0.5) / 18;
        const double phase = line * 0.7;
        cairo_new_path(cr);
        for (double x = 0; x <= w; x += 4)
            cairo_line_to(cr, x, baseY + 7 * std::sin(x / 26 + phase));
        // Gold and blue show on the deep fields and on the paper between them.
        setColour(cr, line % 2 == 0 ? palette::gold.withAlpha(0.22) : palette::chipBlue.withAlpha(0.2));
        cairo_stroke(cr);
    }
}

void drawCover(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* sheen = cairo_pattern_create_linear(0, 0, w, h);
    for (const auto& [offset, grey] : {std::pair{0.0, 0.62}, {0.3, 0.86}, {0.45, 0.7}, {0.7, 0.9}, {1.0, 0.64}})
        cairo_pattern_add_color_stop_rgb(sheen, offset, grey, grey, grey + 0.03);
    cairo_set_source(cr, sheen);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sheen);
    addGrain(cr, 0.8);
    forEachField(w, h, [cr](double cx, double cy) {
        circle(cr, cx, cy - 26, 26);
        setColour(cr, rgb(255, 255, 255, 0.35));
        cairo_fill(cr);
        starPath(cr, cx, cy - 26, 18, 8);
        setColour(cr, rgb(120, 120, 130, 0.5));
        cairo_fill(cr);
    });
}

// The cover's word under each star, apart from the cover: the grained cover is large and the same
// in every language, the words are nearly all transparent.
void drawCoverWords(cairo_t* cr, double w, double h, Language language) {
    forEachField(w, h, [cr, language](double cx, double cy) {
        drawText(cr, Words{"SCRATCH", "刮开"}.in(language), cx, cy + 22,
                 TextStyle(Font::Heavy, 24, rgb(110, 110, 120, 0.55)));
    });
}

// Drawn over the cover: a gold frame just outside it and a soft inner shadow along its edge.
void drawCoverFrame(cairo_t* cr, double w, double h) {
    const double mx = (w - kZoneWidth) / 2, my = (h - kZoneHeight) / 2;
    cairo_new_path(cr);
    roundedRect(cr, 0, 0, w, h, 10);
    cairo_rectangle(cr, mx, my, kZoneWidth, kZoneHeight);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setGold(cr, 0, h);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        cairo_rectangle(cr, mx + i, my + i, kZoneWidth - 2 * i, kZoneHeight - 2 * i);
        setColour(cr, rgb(0, 0, 0, 0.1 * (1 - i / 8.0)));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

void drawDividers(cairo_t* cr, double w, double h) {
    const double dots[] = {2, 8};
    cairo_set_dash(cr, dots, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 3);
    for (const double x : {w / 2 - kPitchX / 2, w / 2 + kPitchX / 2}) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, h - 12);
    }
    cairo_move_to(cr, 12, h / 2);
    cairo_line_to(cr, w - 12, h / 2);
    setColour(cr, palette::burgundy.withAlpha(0.7));
    cairo_stroke(cr);
}

void drawLogo(cairo_t* cr, double w, double h, Language language) {
    drawText(cr, Words{"LUCKY", "幸运"}.in(language), w / 2, h * 0.28,
             TextStyle(Font::Heavy, h * 0.3, palette::cream).fitted(w * 0.6).outlined(palette::burgundyDark, 2));
    drawText(cr, Words{"SCRATCH", "刮刮乐"}.in(language), w / 2, h * 0.68,
             TextStyle(Font::Heavy, h * 0.42, palette::gold)
                 .gilded()
                 .fitted(w - 12)
                 .outlined(palette::burgundyDark, 2.5)
                 .shadowed(rgb(0, 0, 0, 0.6), 3));
}

void drawScratchAgain(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 5, 8, w - 10, h - 10, (h - 10) / 2); }, 6, rgb(0, 0, 0, 0.5));
    goldRimPlate(cr, 3, 3, w - 6, h - 10, (h - 10) / 2, rgb(30, 140, 60), 4);
    roundedRect(cr, 16, 9, w - 32, h * 0.32, h * 0.16);
    setVertical(cr, 9, 9 + h * 0.32, palette::white.withAlpha(0.3), palette::white.withAlpha(0.02));
    cairo_fill(cr);
}

}  // namespace

Pictures scratchPictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    add("luckyScratch_holder.png", 816, 504, drawCardBody);
    add("luckyScratch_underScratch.png", kZoneWidth, kZoneHeight, drawUnderCover);
    add("luckyScratch_waves.png", kZoneWidth, kZoneHeight, drawWaves);
    const auto addLettered = letteredAdder(p, kModule);
    add("luckyScratch_scratchZone.png", kZoneWidth, kZoneHeight, drawCover);
    addLettered("luckyScratch_scratchZoneWords.png", kZoneWidth, kZoneHeight, drawCoverWords);
    add("luckyScratch_scratchZoneShadow.png", kZoneWidth + 24, kZoneHeight + 24, drawCoverFrame);
    add("luckyScratch_dottedSection.png", kZoneWidth, kZoneHeight, drawDividers);
    addLettered("luckyScratch_logo.png", 252, 96, drawLogo);
    add("luckyScratch_butt_ScratchAgain.png", 312, 84, drawScratchAgain);
    return p;
}

}  // namespace artgen
