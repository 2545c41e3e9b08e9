// Playing cards: 52 faces, two jokers, the back, the shadow and the wild overlays, in the
// standard art and in the alternative art under "altCards/".
#include "core/Catalogue.h"
#include "draw/Court.h"
#include "draw/Paint.h"
#include "draw/Suits.h"
#include "draw/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace artgen {
namespace {

using namespace draw;

constexpr int kCardWidth = 120;
constexpr int kCardHeight = 168;
constexpr double kCorner = 9;

// What sets the two card sets apart.
struct CardStyle {
    std::string prefix;  // "" or "altCards/"
    bool fourColour;     // clubs green and diamonds blue
    Colour back;         // base colour of the back
    double indexScale;   // size of the corner index
};

const CardStyle kStandard{"", false, palette::burgundy, 1.0};
const CardStyle kAlternative{"altCards/", true, rgb(20, 50, 120), 1.2};

constexpr std::array<Suit, 4> kSuits{Suit::Club, Suit::Diamond, Suit::Heart, Suit::Spade};
constexpr std::array<const char*, 4> kSuitNames{"club", "diamond", "heart", "spade"};
constexpr std::array<const char*, 13> kRanks{"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

Colour suitColour(Suit suit, const CardStyle& style) {
    if (style.fourColour && suit == Suit::Club) return rgb(20, 120, 50);
    if (style.fourColour && suit == Suit::Diamond) return rgb(24, 84, 196);
    return suit == Suit::Heart || suit == Suit::Diamond ? palette::cardRed : palette::ink;
}

// Cards are drawn scaled, so one and a half pixels stay clear round the edge at every size and
// filtering never smears the edge into the picture's border. The outline is the middle of an
// edge stroke `edgeWidth` wide whose outer side lies on that margin.
void cardOutline(cairo_t* cr, double edgeWidth) {
    const double inset = pointsForPixels(cr, 1.5) + edgeWidth / 2;
    roundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, kCorner);
}

void drawBlankFace(cairo_t* cr) {
    constexpr double edge = 1.5;
    cardOutline(cr, edge);
    setVertical(cr, 0, kCardHeight, palette::white, palette::cream);
    cairo_fill_preserve(cr);
    setColour(cr, rgb(150, 140, 120));
    cairo_set_line_width(cr, edge);
    cairo_stroke(cr);
}

// Runs draw once as is and once turned half a turn about the card's centre.
template <typename Draw> void bothEnds(cairo_t* cr, Draw draw) {
    draw();
    cairo_save(cr);
    cairo_translate(cr, kCardWidth, kCardHeight);
    cairo_rotate(cr, M_PI);
    draw();
    cairo_restore(cr);
}

// The rank and suit in a column from inside the edge to where the pips and the court panel
// begin. On small screens the index grows to stay at least 13.5 pixels high (capitals of about
// 9), and its margin with it.
void drawIndex(cairo_t* cr, const std::string& rank, Suit suit, const CardStyle& style) {
    const Colour colour = suitColour(suit, style);
    const double s = std::max(style.indexScale, pointsForPixels(cr, 13.5) / 22);
    const double left = std::max(5.0, pointsForPixels(cr, 3.5)), right = std::min(left + 21 * s, 28.5);
    const double cx = (left + right) / 2;
    bothEnds(cr, [&] {
        drawText(cr, rank, cx, 17 * s, TextStyle(Font::Serif, 22 * s, colour).fitted(right - left));
        fillSuit(cr, suit, cx, 37 * s, 14 * s, colour);
    });
}

// Pip places in the inner box: columns 0, 0.5, 1 and rows from 0 (top) to 1 (bottom).
const std::array<std::vector<std::pair<double, double>>, 9> kPipLayouts{{
    {{0.5, 0}, {0.5, 1}},
    {{0.5, 0}, {0.5, 0.5}, {0.5, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5, 0.5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0.5, 0.25}, {0, 0.5}, {1, 0.5}, {0.5, 0.75}, {0, 1}, {1, 1}},
    {{0, 0}, {1, 0}, {0, 1.0 / 3}, {1, 1.0 / 3}, {0.5, 0.5}, {0, 2.0 / 3}, {1, 2.0 / 3}, {0, 1}, {1, 1}},
    {{0, 0},
     {1, 0},
     {0.5, 1.0 / 6},
     {0, 1.0 / 3},
     {1, 1.0 / 3},
     {0, 2.0 / 3},
     {1, 2.0 / 3},
     {0.5, 5.0 / 6},
     {0, 1},
     {1, 1}},
}};

void drawPips(cairo_t* cr, int rankIndex, Suit suit, const CardStyle& style) {
    constexpr double left = 42, right = 78, top = 30, bottom = 138;
    // The nine and the ten put a middle pip between two rows a third apart: smaller pips keep them clear.
    const double pip = rankIndex >= 7 ? 19.5 : 23;
    for (const auto& [u, v] : kPipLayouts[rankIndex]) {
        const double x = left + u * (right - left);
        const double y = top + v * (bottom - top);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (v > 0.5) cairo_rotate(cr, M_PI);  // lower pips point the other way, as on printed cards
        fillSuit(cr, suit, 0, 0, pip, suitColour(suit, style));
        cairo_restore(cr);
    }
}

void drawAce(cairo_t* cr, Suit suit, const CardStyle& style) {
    const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
    if (suit == Suit::Spade) {
        circle(cr, cx, cy, 36);
        setColour(cr, palette::gold.withAlpha(0.25));
        cairo_fill_preserve(cr);
        setColour(cr, palette::gold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    fillSuit(cr, suit, cx, cy, suit == Suit::Spade ? 56 : 62, suitColour(suit, style));
}

void drawCourt(cairo_t* cr, int court, Suit suit, const CardStyle& style) {
    // The figure's panel: its half-extent around the card's centre, so the figure fills it.
    constexpr double x = kCardWidth / 2 - kCourtHalfWidth, y = kCardHeight / 2 - kCourtHalfHeight;
    constexpr double w = kCardWidth - 2 * x, h = kCardHeight - 2 * y;
    roundedRect(cr, x, y, w, h, 5);
    setVertical(cr, y, y + h, palette::cream.mix(palette::goldLight, 0.4), palette::cream);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    bothEnds(cr, [&] {
        cairo_save(cr);
        cairo_translate(cr, kCardWidth / 2.0, kCardHeight / 2.0);
        drawCourtHalf(cr, static_cast<Court>(court), suit, suitColour(suit, style));
        cairo_restore(cr);
    });
    cairo_restore(cr);
    cairo_move_to(cr, x + 2, kCardHeight / 2.0);
    cairo_line_to(cr, x + w - 2, kCardHeight / 2.0);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, x, y, w, h, 5);
    cairo_set_line_width(cr, 2.5);
    setColour(cr, palette::gold);
    cairo_stroke(cr);
}

void drawFace(cairo_t* cr, int rankIndex, Suit suit, const CardStyle& style) {
    drawBlankFace(cr);
    if (rankIndex == 12)
        drawAce(cr, suit, style);
    else if (rankIndex >= 9)
        drawCourt(cr, rankIndex - 9, suit, style);
    else
        drawPips(cr, rankIndex, suit, style);
    drawIndex(cr, kRanks[static_cast<std::size_t>(rankIndex)], suit, style);
}

void drawJoker(cairo_t* cr, const Colour& colour) {
    drawBlankFace(cr);
    const double cx = kCardWidth / 2.0;
    // A three-pointed jester's hat with bells.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 30, 112);
    cairo_curve_to(cr, cx - 34, 80, cx - 40, 70, cx - 42, 58);
    cairo_curve_to(cr, cx - 20, 66, cx - 10, 74, cx, 46);
    cairo_curve_to(cr, cx + 10, 74, cx + 20, 66, cx + 42, 58);
    cairo_curve_to(cr, cx + 40, 70, cx + 34, 80, cx + 30, 112);
    cairo_close_path(cr);
    setVertical(cr, 46, 112, colour.lighter(0.2), colour.darker(0.3));
    cairo_fill(cr);
    roundedRect(cr, cx - 33, 108, 66, 12, 4);
    setGold(cr, 108, 120);
    cairo_fill(cr);
    for (const auto& [x, y] : {std::pair{cx - 42, 58.0}, {cx, 46.0}, {cx + 42, 58.0}}) {
        circle(cr, x, y, 6);
        setGold(cr, y - 6, y + 6);
        cairo_fill(cr);
    }
    bothEnds(cr, [&] { drawText(cr, "JOKER", cx, 20, TextStyle(Font::Heavy, 15, colour).fitted(70)); });
}

void drawBack(cairo_t* cr, const CardStyle& style) {
    cardOutline(cr, 0);
    setColour(cr, palette::white);
    cairo_fill(cr);
    constexpr double inset = 6;
    roundedRect(cr, inset, inset, kCardWidth - 2 * inset, kCardHeight - 2 * inset, kCorner - 3);
    setVertical(cr, 0, kCardHeight, style.back.lighter(0.15), style.back.darker(0.2));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Lattice of fine gold lines both ways.
    setColour(cr, palette::gold.withAlpha(0.55));
    cairo_set_line_width(cr, 1);
    diagonalLatticePath(cr, kCardWidth, kCardHeight, 9);
    cairo_stroke(cr);
    cairo_restore(cr);
    roundedRect(cr, inset + 4, inset + 4, kCardWidth - 2 * inset - 8, kCardHeight - 2 * inset - 8, kCorner - 5);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Central medallion with the four suits.
    const double cx = kCardWidth / 2.0, cy = kCardHeight / 2.0;
    goldShape(
        cr, [&](cairo_t* c) { ellipse(c, cx, cy, 27, 35); }, cy - 35, cy + 35, 1.5);
    ellipse(cr, cx, cy, 22, 29);
    setColour(cr, style.back.darker(0.1));
    cairo_fill(cr);
    const std::array<std::pair<double, double>, 4> places{{{0, -14}, {14, 0}, {0, 14}, {-14, 0}}};
    for (std::size_t i = 0; i < kSuits.size(); ++i)
        fillSuit(cr, kSuits[i], cx + places[i].first, cy + places[i].second, 13, palette::goldLight);
}

void drawShadow(cairo_t* cr, double w, double) {
    const double margin = (w - kCardWidth) / 2;
    softShadow(
        cr, [&](cairo_t* c) { roundedRect(c, margin + 3, margin + 5, kCardWidth - 6, kCardHeight - 6, kCorner); },
        margin - 1, rgb(0, 0, 0, 0.55));
}

void drawWild(cairo_t* cr, const Colour& colour) {
    // A sash across the lower-left corner; the overlay sits on the card's bottom-left.
    cairo_save(cr);
    cairo_translate(cr, 34, kCardHeight - 34);
    cairo_rotate(cr, M_PI / 4);
    roundedRect(cr, -50, -11, 100, 22, 3);
    setVertical(cr, -11, 11, colour.lighter(0.2), colour.darker(0.2));
    cairo_fill_preserve(cr);
    setColour(cr, palette::gold);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    drawText(cr, "WILD", 0, 0, TextStyle(Font::Heavy, 14, palette::goldLight));
    cairo_restore(cr);
}

void addCardSet(Pictures& pictures, const CardStyle& style) {
    const auto add = pictureAdder(pictures, "CardResources", style.prefix);
    for (std::size_t s = 0; s < kSuits.size(); ++s)
        for (int r = 0; r < 13; ++r)
            add(std::string(kSuitNames[s]) + kRanks[static_cast<std::size_t>(r)] + ".png", kCardWidth, kCardHeight,
                [r, suit = kSuits[s], &style](cairo_t* cr, double, double) { drawFace(cr, r, suit, style); });
    add("joker1.png", kCardWidth, kCardHeight, [](cairo_t* cr, double, double) { drawJoker(cr, palette::ink); });
    add("joker2.png", kCardWidth, kCardHeight, [](cairo_t* cr, double, double) { drawJoker(cr, palette::cardRed); });
    add("back00.png", kCardWidth, kCardHeight, [&style](cairo_t* cr, double, double) { drawBack(cr, style); });
    add("cardShadow.png", kCardWidth + 24, kCardHeight + 24, drawShadow);
    add("wildBlack.png", kCardWidth, kCardHeight, [](cairo_t* cr, double, double) { drawWild(cr, palette::ink); });
    add("wildRed.png", kCardWidth, kCardHeight, [](cairo_t* cr, double, double) { drawWild(cr, palette::cardRed); });
}

}  // namespace

Pictures cardPictures() {
    Pictures pictures;
    addCardSet(pictures, kStandard);
    addCardSet(pictures, kAlternative);
    return pictures;
}

}  // namespace artgen
