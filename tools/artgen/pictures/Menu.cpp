// Main menu and popup furniture: the game logo, the table info plate and its chip icon, the
// store's symbols and button, the options button.
#include "core/Catalogue.h"
#include "core/Lettering.h"
#include "draw/Chip.h"
#include "draw/Paint.h"
#include "draw/Suits.h"
#include "draw/Text.h"
#include "draw/Widgets.h"

#include <algorithm>
#include <string>

namespace artgen {
namespace {

using namespace draw;

// Draws the main menu's and popups' fixed artwork with cairo and registers it as a list of named
// pictures. menuPictures is the entry point: it ties a file name and pixel size to a drawing
// function, which then receives that size as w and h. Drawings paint back to front, shadow first,
// and place their parts by fractions of the size or fixed insets. Only the logo carries words, so
// it alone goes through the adder that also passes a language.
const std::string kModule = "GameResources";

void drawGameLogo(cairo_t* cr, double w, double h, Language language) {
    // Two fanned cards behind the title.
    for (const auto& [side, suit, colour] :
         {std::tuple{-1.0, Suit::Spade, palette::ink}, {1.0, Suit::Heart, palette::cardRed}}) {
        cairo_save(cr);
        // The pivot lies 10 points above the card's lower edge, so turning by 0.22 radians either
        // way spreads the tops apart while the feet stay close.
        cairo_translate(cr, w / 2 + side * 44, h * 0.6);
        cairo_rotate(cr, side * 0.22);
        softShadow(
            cr, [&](cairo_t* c) { roundedRect(c, -56, -150, 112, 160, 10); }, 6, rgb(0, 0, 0, 0.4));
        roundedRect(cr, -56, -150, 112, 160, 10);
        setVertical(cr, -150, 10, palette::white, palette::cream);
        // Keeps the card's path so the gold edge below strokes the same outline.
        cairo_fill_preserve(cr);
        setColour(cr, palette::gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        fillSuit(cr, suit, 0, -80, 70, colour);
        cairo_restore(cr);
    }
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 20, h * 0.5, w - 40, h * 0.34, 30); }, 10, rgb(0, 0, 0, 0.5));
    // Painted after the cards to hide their feet: at height 336 the pivots are at 201.6, while the
    // plate runs from 168 to about 282.
    goldRimPlate(cr, 20, h * 0.5, w - 40, h * 0.34, 30, palette::burgundy, 6);
    drawText(cr, Words{"BACCARAT", "百家乐"}.in(language), w / 2, h * 0.67,
             TextStyle(Font::Serif, h * 0.24, palette::gold)
                 .gilded()
                 .fitted(w - 90)
                 .outlined(palette::burgundyDark, 2)
                 .shadowed(rgb(0, 0, 0, 0.6), 3));
    // Starts at 0.83 of the height, just above the plate's lower edge at 0.84, so the two overlap
    // and no gap shows.
    ribbon(cr, w * 0.25, h * 0.83, w * 0.5, h * 0.15, rgb(20, 90, 50));
    drawText(cr, Words{"PUNTO BANCO", "庄 · 闲 · 和"}.in(language), w / 2, h * 0.83 + h * 0.15 * 0.39,
             // Three Han characters read at a larger size than the English capitals.
             TextStyle(Font::Heavy, h * (language == Language::English ? 0.055 : 0.075), palette::goldLight)
                 .fitted(w * 0.32));
}

void drawInfoPlate(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 4, 6, w - 8, h - 8, 18); }, 5, rgb(0, 0, 0, 0.5));
    // The plate ends 4 points above the picture's bottom and the shadow's shape 2, so a dark edge
    // shows below.
    goldRimPlate(cr, 2, 2, w - 4, h - 6, 18, rgb(24, 24, 30), 4);
    cairo_move_to(cr, w * 0.12, h / 2);
    cairo_line_to(cr, w * 0.88, h / 2);
    setColour(cr, palette::gold.withAlpha(0.4));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void drawSmallChip(cairo_t* cr, double w, double h, const Colour& colour) {
    // The smaller side sets the radius, less a 2 point margin: 36 by 36 gives 16.
    drawChip(cr, w / 2, h / 2, std::min(w, h) / 2 - 2, colour);
}

void drawChipPile(cairo_t* cr, double w, double h) {
    const double r = w * 0.28;
    // Lower chips come before the ones resting on them, and the top chip comes last because it
    // overlaps both stacks.
    drawChip(cr, w * 0.34, h * 0.62, r, palette::chipBlue, 0.5, r * 0.25);
    drawChip(cr, w * 0.34, h * 0.52, r, palette::chipGreen, 0.5, r * 0.25);
    drawChip(cr, w * 0.66, h * 0.7, r, palette::chipRed, 0.5, r * 0.25);
    drawChip(cr, w * 0.66, h * 0.6, r, palette::chipYellow, 0.5, r * 0.25);
    drawChip(cr, w * 0.5, h * 0.36, r, palette::chipRed, 0.5, r * 0.25);
}

// A wrapped gift: the free-stuff tab's icon.
void drawGift(cairo_t* cr, double w, double h) {
    roundedRect(cr, w * 0.14, h * 0.4, w * 0.72, h * 0.54, 3);
    setVertical(cr, h * 0.4, h * 0.94, rgb(230, 50, 60), rgb(150, 20, 30));
    cairo_fill(cr);
    // The lid is wider than the box and overlaps its top by 0.06 of the height, hiding the join.
    roundedRect(cr, w * 0.08, h * 0.3, w * 0.84, h * 0.16, 3);
    setVertical(cr, h * 0.3, h * 0.46, rgb(240, 70, 80), rgb(180, 30, 40));
    cairo_fill(cr);
    cairo_rectangle(cr, w * 0.44, h * 0.3, w * 0.12, h * 0.64);
    setGold(cr, h * 0.3, h * 0.94);
    cairo_fill(cr);
    for (const double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, w / 2 + side * w * 0.14, h * 0.22);
        cairo_rotate(cr, side * 0.5);
        ellipse(cr, 0, 0, w * 0.15, h * 0.08);
        // Restoring before the fill keeps the tilted loop's path but lets the gold gradient run
        // straight down the picture.
        cairo_restore(cr);
        setGold(cr, h * 0.12, h * 0.3);
        cairo_fill(cr);
    }
}

void drawMoneyHolder(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 4, 6, w - 8, h - 8, (h - 8) / 2); }, 4, rgb(0, 0, 0, 0.35));
    // The radius is half the button's height, which makes the ends full half circles.
    glossyButton(cr, 3, 3, w - 6, h - 8, (h - 8) / 2, rgb(250, 250, 250));
}

void drawOptionsButton(cairo_t* cr, double w, double h) {
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, 4, 6, w - 8, h - 8, 14); }, 4, rgb(0, 0, 0, 0.35));
    goldRimPlate(cr, 3, 3, w - 6, h - 8, 14, palette::cream, 3);
}

}  // namespace

Pictures menuPictures() {
    Pictures p;
    const auto add = pictureAdder(p, kModule);
    letteredAdder(p, kModule)("gameLogo.png", 624, 336, drawGameLogo);
    // Wide enough for the longest stake line of the eight tables ("100M Max Bet") beside the picture.
    add("main_tableInfo.png", 396, 132, drawInfoPlate);
    // drawSmallChip needs a colour as well, so the lambda supplies it.
    add("main_tableInfoChip.png", 36, 36,
        [](cairo_t* cr, double w, double h) { drawSmallChip(cr, w, h, palette::chipRed); });
    add("storeChipSymbol.png", 84, 84, drawChipPile);
    add("storeSymbolFree.png", 48, 48, drawGift);
    add("storeWhiteMoneyHolder.png", 228, 72, drawMoneyHolder);
    add("optionsButton.png", 264, 72, drawOptionsButton);
    return p;
}

}  // namespace artgen
