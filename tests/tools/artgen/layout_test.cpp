// Picture sizes against the screens that place them: each row recomputes a layout rule of
// the game at the design sizes and checks that the art fits it as intended.
#include "core/Catalogue.h"
#include "core/Fonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

struct Size {
    double w, h;
};

Size sizeOf(const std::string& name) {
    for (const artgen::Picture& picture : artgen::allPictures())
        if (picture.name == name) return {static_cast<double>(picture.width), static_cast<double>(picture.height)};
    ADD_FAILURE() << "no picture " << name;
    return {0, 0};
}

// Master screens, 768 points high: the narrowest (4:3), the Medium design (3:2) and the
// widest (16:9, a 1136 x 640 screen).
constexpr double kH = 768;
constexpr double kWidths[] = {1024, 1152, 1136.0 * kH / 640};
constexpr double kMargin = 0.02625 * kH;

bool bettingBarFits(double W) {
    const Size square = sizeOf("mainGame_bottomSquareButt.png"), round = sizeOf("mainGame_bottomRoundButt.png");
    const Size chip = sizeOf("mainGame_bottomRedChip.png");
    const double barHeight = 0.1 * kH;
    if (square.h > barHeight || round.h > barHeight || chip.h > round.h) return false;
    // The Back button is shown only when the row leaves room for it.
    const double room = W - (kMargin + square.w);
    return room - 4 * round.w - kMargin * 7 >= square.w;
}

bool zonesCoverColumns(double W) {
    const double left = sizeOf("mainGame_betZoneLeftSelected.png").w;
    const double middle = sizeOf("mainGame_betZoneMiddleSelected.png").w;
    const double right = sizeOf("mainGame_betZoneRightSelected.png").w;
    const double spacing = 0.3125 * W;
    const double dividerLeft = W / 2 - middle / 2, dividerRight = W / 2 + middle / 2;
    // Each column's centre lies inside its own highlight, between the dividers for the middle.
    return W / 2 - spacing > dividerLeft - left && W / 2 - spacing < dividerLeft && W / 2 + spacing > dividerRight &&
           W / 2 + spacing < dividerRight + right && sizeOf("mainGame_betZoneMiddleSelected.png").h < 0.9 * kH;
}

bool zoneHighlightsFitAndCentre(double W) {
    const double left = sizeOf("mainGame_betZoneLeftSelected.png").w;
    const double middle = sizeOf("mainGame_betZoneMiddleSelected.png").w;
    const double right = sizeOf("mainGame_betZoneRightSelected.png").w;
    // The table stretches the highlights across so the side ones centre on the side columns,
    // then sets them side by side around the middle.
    const double spacing = 0.3125 * W;
    const double stretch = spacing / ((middle + left) / 2);
    const double leftCentre = W / 2 - (middle + left) / 2 * stretch;
    const double rightCentre = W / 2 + (middle + right) / 2 * stretch;
    const double leftEdge = leftCentre - left / 2 * stretch, rightEdge = rightCentre + right / 2 * stretch;
    return leftEdge >= 0 && rightEdge <= W && std::abs(leftCentre - (W / 2 - spacing)) < 0.5 &&
           std::abs(rightCentre - (W / 2 + spacing)) < 0.5;
}

bool handFitsColumn(double W) {
    const Size card = sizeOf("back00.png");
    const double spacing = 0.09 * std::min(W, kH);
    const double threeCards = 2 * spacing + 0.95 * card.w;
    // Overlapping cards still show their corner index; a hand stays within its column.
    return spacing < 0.95 * card.w && spacing > 0.2 * card.w && threeCards < 0.3125 * W;
}

bool headerButtonsFitCorner(double) {
    const Size corner = sizeOf("main_navCorner.png");
    double sum = 0;
    for (const char* name :
         {"main_navRightInfo.png", "main_navRightShop.png", "main_navRightOptions.png", "main_navRightExit.png"}) {
        if (sizeOf(name).h > corner.h) return false;
        sum += sizeOf(name).w;
    }
    const double spacing = (corner.w - corner.w * 0.175 - sum - kMargin) / 3;
    return spacing > 0;
}

// Width of a label in a face; by default the widest face artgen has (a safe bound for the
// game's bold font).
double textWidth(const char* text, double size, cairo_font_face_t* face = artgen::fontFace(artgen::Font::Heavy)) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return extents.x_advance;
}

bool headerLabelsFit(double) {
    const Size corner = sizeOf("main_navCorner.png"), coin = sizeOf("main_navCoin.png");
    // The largest balance shown in full stays clear of the corner's curved tail.
    const double balanceEnd = kMargin + coin.w + kMargin * 0.25 + textWidth("99,999,999", 40);
    const bool balanceFits = balanceEnd <= corner.w * 0.83;
    const bool winFits = textWidth("+ 9,999,999", 40) <= sizeOf("mainGame_winHolder.png").w;
    const bool tabFits = textWidth("New Table", 82) <= sizeOf("promptWinAmtHolder.png").w;
    return balanceFits && winFits && tabFits;
}

// The game's header font, from the file the build packages as fonts/Lobster-Regular.ttf.
cairo_font_face_t* headerFont() {
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        FT_Face ftFace = nullptr;
        const bool loaded = FT_Init_FreeType(&library) == 0 &&
                            FT_New_Face(library, "/usr/share/fonts/opentype/lobster/lobster.otf", 0, &ftFace) == 0;
        return loaded ? cairo_ft_font_face_create_for_ft_face(ftFace, 0) : nullptr;
    }();
    return face;
}

bool popupTitlesFitNameZone(double) {
    // Titles get 0.75 of the plate; a wider one is squeezed. These are the fixed titles.
    const double room = 0.75 * sizeOf("popUpNameZone.png").w;
    if (!headerFont()) return false;
    for (const char* title : {"Not Enough Chips!", "Out of Tickets!", "Daily Bonus!", "Notifications", "Leaderboards"})
        if (textWidth(title, 65, headerFont()) > room) return false;
    return true;
}

bool wheelIsHalfDisc(double) {
    const Size wheel = sizeOf("wheel_wheel.png");
    const Size frame = sizeOf("wheel_goldHolder.png");
    // The frame, dropped by 0.025 of the screen, still reaches above the wheel's top.
    return wheel.h == 2 * wheel.w && frame.h / 2 - 0.025 * kH >= wheel.h / 2 && wheel.h < 0.8 * kH;
}

bool scratchCoverHidesFields(double) {
    const double pitch = 240;
    const Size cover = sizeOf("luckyScratch_scratchZone.png");
    const Size holder = sizeOf("luckyScratch_holder.png");
    return cover.w >= 2 * pitch + 0.8 * pitch && cover.h >= 0.9 * pitch + 0.8 * pitch && holder.w > cover.w &&
           holder.h > cover.h && sizeOf("luckyScratch_underScratch.png").w == cover.w;
}

bool menuRowsFitStrip(double) {
    const Size plate = sizeOf("main_tableInfo.png");
    const Size picture = sizeOf("main_tableTokyoGrift.png");
    const double strip = 0.65 * kH;
    // Rows sit half a plate plus a margin above and below the strip's middle.
    const double offset = plate.h / 2 + kMargin;
    return offset + std::max(plate.h, picture.h) / 2 <= strip / 2 && sizeOf("main_tableLocked.png").w == picture.w &&
           sizeOf("main_tableLocked.png").h == picture.h;
}

// The game's plate fonts, from the files the build packages.
cairo_font_face_t* openSans(const char* style) {
    FT_Library library = nullptr;
    FT_Face ftFace = nullptr;
    const std::string file = std::string("/usr/share/fonts/truetype/open-sans/OpenSans-") + style + ".ttf";
    const bool loaded = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &ftFace) == 0;
    return loaded ? cairo_ft_font_face_create_for_ft_face(ftFace, 0) : nullptr;
}

bool stakeLinesFitPlate(double) {
    static cairo_font_face_t* bold = openSans("Bold");
    static cairo_font_face_t* regular = openSans("Regular");
    if (bold == nullptr || regular == nullptr) return false;
    // The lines fill the plate from the picture's right edge (the picture's centre sits 0.515
    // of a plate width left of the plate's middle) to the plate's own edge, inset 0.04 of its
    // width at both ends; the icon takes 1.25 of its width. Amounts of the eight tables.
    const double plate = sizeOf("main_tableInfo.png").w, picture = sizeOf("main_tableTokyoGrift.png").w;
    const double room = plate / 2 - (picture / 2 - 0.515 * plate) - 2 * 0.04 * plate;
    const double icon = 1.25 * sizeOf("main_tableInfoChip.png").w;
    for (const char* amount : {"10", "100", "1K", "10K", "100K", "1M", "10M", "100M", "1B", "10B"})
        for (const char* caption : {" Min Bet", " Max Bet"})
            if (icon + textWidth(amount, 28, bold) + textWidth(caption, 28, regular) + 0.02 * plate > room)
                return false;
    return true;
}

bool tableNamesFitRibbons(double) {
    static cairo_font_face_t* narrow = openSans("CondBold");
    if (narrow == nullptr) return false;
    // The ribbon's body inside its tails, less a margin at each end; names at 18 points (7.5
    // pixels at Small) squeezed to no less than 90 %.
    const double room = sizeOf("main_tableTokyoGrift.png").w - 2 * 6 - 2 * 24 - 12;
    for (const char* name : {"TOKYO GRIFT", "TRUCK STOP", "GRAND CORNER CASINO", "UNDER THE SEA", "COLD HARD KREMLIN",
                             "PHARAOH'S TOMB", "CASA DEL RIDOTTO", "THE BAZAAR"})
        if (0.9 * textWidth(name, 18, narrow) > room) return false;
    return true;
}

bool winBannerHoldsWords(double) {
    const Size holder = sizeOf("promptWordHolder.png");
    for (const char* word : {"textWinner.png", "textBigWin.png", "textSoClose.png", "textPlayAgain.png"})
        if (sizeOf(word).w > holder.w || sizeOf(word).h > holder.h) return false;
    return sizeOf("promptWinAmtHolder.png").w <= holder.w;
}

bool backgroundCoversEveryScreen(double W) {
    const Size background = sizeOf("background.png");
    return background.w >= W && background.h >= kH && sizeOf("DMCsplash.png").w >= W;
}

TEST(Layout, PicturesFitTheScreensThatPlaceThem) {
    const struct {
        const char* rule;
        std::function<bool(double)> holds;
    } rules[] = {
        {"betting bar chips and buttons fit 0.1 of the height, Back shown", bettingBarFits},
        {"zone highlights sit side by side around the three columns", zonesCoverColumns},
        {"zone highlights, stretched by the table, fit the window and centre on their columns",
         zoneHighlightsFitAndCentre},
        {"three cards overlap within their column", handFitsColumn},
        {"header's right buttons fit its corner", headerButtonsFitCorner},
        {"balance, win and new-table labels fit their pictures", headerLabelsFit},
        {"popup titles fit their name plate unsqueezed", popupTitlesFitNameZone},
        {"wheel is a half disc under its frame", wheelIsHalfDisc},
        {"scratch cover hides all six fields", scratchCoverHidesFields},
        {"table rows fit the menu strip", menuRowsFitStrip},
        {"every table's stake lines fit its plate unshrunk", stakeLinesFitPlate},
        {"table names fit their ribbons", tableNamesFitRibbons},
        {"win banner holds its words", winBannerHoldsWords},
        {"felt covers the screen", backgroundCoversEveryScreen},
    };
    for (const auto& rule : rules)
        for (const double W : kWidths)
            EXPECT_TRUE(rule.holds(W)) << rule.rule << " at width " << W;
}

}  // namespace
