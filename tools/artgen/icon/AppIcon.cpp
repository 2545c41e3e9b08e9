#include "icon/AppIcon.h"

#include "core/Render.h"
#include "draw/Chip.h"
#include "draw/Felt.h"
#include "draw/Paint.h"
#include "draw/Suits.h"
#include "draw/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// Drawn on a 256-unit square; the tile leaves the margin icon themes expect round the edge.
constexpr double kUnits = 256;
constexpr double kTileInset = 10;
constexpr double kTileCorner = 46;
constexpr double kCardWidth = 96;
constexpr double kCardHeight = 134;

void tilePath(cairo_t* cr) {
    roundedRect(cr, kTileInset, kTileInset, kUnits - 2 * kTileInset, kUnits - 2 * kTileInset, kTileCorner);
}

void drawTile(cairo_t* cr) {
    softShadow(cr, tilePath, pointsForPixels(cr, 2), rgb(0, 0, 0, 0.35));
    cairo_save(cr);
    tilePath(cr);
    cairo_clip(cr);
    setRadial(cr, kUnits * 0.45, kUnits * 0.38, kUnits * 0.7, palette::felt.lighter(0.12), palette::feltDark);
    cairo_paint(cr);
    cairo_rectangle(cr, 0, 0, kUnits, kUnits);
    addGrain(cr, 0.5);
    // A faint gold arc, the table's betting line, behind the cards.
    cairo_new_path(cr);
    cairo_arc(cr, kUnits / 2, -kUnits * 0.05, kUnits * 0.78, M_PI * 0.2, M_PI * 0.8);
    setColour(cr, palette::gold.withAlpha(0.35));
    cairo_set_line_width(cr, std::max(3.0, pointsForPixels(cr, 1)));
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rim: a gold band with a dark inner edge, at least a pixel and a half wide at the small sizes.
    const double rim = std::max(9.0, pointsForPixels(cr, 1.5));
    roundedRect(cr, kTileInset + rim / 2, kTileInset + rim / 2, kUnits - 2 * kTileInset - rim,
                kUnits - 2 * kTileInset - rim, kTileCorner - rim / 2);
    setGold(cr, kTileInset, kUnits - kTileInset);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
    roundedRect(cr, kTileInset + rim, kTileInset + rim, kUnits - 2 * (kTileInset + rim),
                kUnits - 2 * (kTileInset + rim), kTileCorner - rim);
    setColour(cr, palette::goldDark.darker(0.3));
    cairo_set_line_width(cr, std::max(2.0, pointsForPixels(cr, 0.75)));
    cairo_stroke(cr);
}

// A card face centred on the origin: the rank in the top corner and one large pip, `pipX` from the
// middle so that it shows beside the card in front; it stays readable when the icon is 48 pixels.
void drawCard(cairo_t* cr, const std::string& rank, Suit suit, const Colour& colour, double pipX) {
    const double x = -kCardWidth / 2, y = -kCardHeight / 2;
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, x, y + 3, kCardWidth, kCardHeight, 11); }, 7, rgb(0, 0, 0, 0.45));
    roundedRect(cr, x, y, kCardWidth, kCardHeight, 11);
    setVertical(cr, y, y + kCardHeight, palette::white, palette::cream);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(150, 140, 120));
    cairo_set_line_width(cr, std::max(1.5, pointsForPixels(cr, 0.75)));
    cairo_stroke(cr);
    drawText(cr, rank, x + 19, y + 22, TextStyle(Font::Serif, 30, colour));
    fillSuit(cr, suit, x + 19, y + 46, 16, colour);
    fillSuit(cr, suit, pipX, 12, 54, colour);
}

void drawIcon(cairo_t* cr) {
    drawTile(cr);
    cairo_save(cr);
    cairo_translate(cr, 94, 126);
    cairo_rotate(cr, -0.3);
    drawCard(cr, "A", Suit::Spade, palette::ink, -16);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 152, 116);
    cairo_rotate(cr, 0.16);
    drawCard(cr, "9", Suit::Heart, palette::cardRed, 4);
    cairo_restore(cr);
    const double cx = 182, cy = 186, radius = 42;
    softShadow(
        cr, [&](cairo_t* c) { circle(c, cx, cy + 4, radius); }, 6, rgb(0, 0, 0, 0.5));
    drawChip(cr, cx, cy, radius, palette::chipRed);
}

}  // namespace

bool writeAppIcons(const std::filesystem::path& assetRoot) {
    bool ok = true;
    for (const int size : kAppIconSizes) {
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
        cairo_t* cr = cairo_create(surface.get());
        cairo_scale(cr, size / kUnits, size / kUnits);
        drawIcon(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface.get());
        if (!writePng(surface.get(), assetRoot / "icons" / ("app-" + std::to_string(size) + ".png"))) ok = false;
    }
    return ok;
}

}  // namespace artgen
