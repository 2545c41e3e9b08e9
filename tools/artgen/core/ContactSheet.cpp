/*
 * Filters the catalogue by a lower-cased search text, renders each hit and paints the thumbnails
 * with captions onto one opaque sheet, which is written as a PNG. Layout has to finish before the
 * sheet is created, because the rows decide its height. Each cell keeps its rendering and position
 * from the layout step, so the paint loop renders nothing again.
 */
#include "core/ContactSheet.h"

#include "core/Catalogue.h"
#include "core/Fonts.h"
#include "core/Render.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace artgen {
namespace {

// Pictures are laid out in rows across a fixed sheet width, each at its own size but shrunk
// to fit a box; the box is small for long lists so the whole set fits one sheet.
constexpr double kSheetWidth = 2000;
constexpr double kCaptionHeight = 34;
constexpr double kPadding = 10;
// Leaves room for a caption under a narrow picture; ten such cells fill a row of 2000.
constexpr double kMinCellWidth = 200;

// Points into the catalogue, which lives for the whole process, and owns its rendering. Width and
// height include the padding, and height also the caption.
struct Cell {
    const Picture* picture;
    Surface image;
    double scale;  // thumbnail scale
    double x, y, width, height;
};

// The clip trims the last column and row of tiles, which may stick out past w and h.
void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double tile = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double ty = y; ty < y + h; ty += tile)
        for (double tx = x; tx < x + w; tx += tile) {
            // The parity of column plus row picks the shade: offset (8, 0) sums to 1 and is dark,
            // (8, 8) sums to 2 and is light.
            const bool dark = (static_cast<int>((tx - x) / tile) + static_cast<int>((ty - y) / tile)) % 2 != 0;
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.65, dark ? 0.55 : 0.65, dark ? 0.58 : 0.68);
            cairo_rectangle(cr, tx, ty, tile, tile);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// y is the text's baseline. The clip stops a long name at the cell's edge, so it can't run into
// the next caption.
void drawCaption(cairo_t* cr, double x, double y, double width, const std::string& line, double fontSize) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y - fontSize, width - 6, fontSize * 1.4);
    cairo_clip(cr);
    cairo_set_font_size(cr, fontSize);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
}

// Renders the pictures and places them row by row; returns the sheet height.
double layOut(std::vector<Cell>& cells, const SizeClass& size) {
    const bool longList = cells.size() > 24;
    const double boxWidth = longList ? 240 : 980;
    const double boxHeight = longList ? 180 : 700;
    double x = 0, y = 0, rowHeight = 0;
    for (Cell& cell : cells) {
        cell.image = renderPicture(*cell.picture, size);
        const double w = cairo_image_surface_get_width(cell.image.get());
        const double h = cairo_image_surface_get_height(cell.image.get());
        // The 1.0 means pictures shrink but never grow. In the long-list box a 480 x 240 picture
        // gets min(1, 0.5, 0.75) = 0.5.
        cell.scale = std::min({1.0, boxWidth / w, boxHeight / h});
        cell.width = std::max(kMinCellWidth, w * cell.scale + kPadding);
        cell.height = h * cell.scale + kPadding + kCaptionHeight;
        // A row breaks only once it holds a cell, so no empty row is opened.
        if (x + cell.width > kSheetWidth && x > 0) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        cell.x = x;
        cell.y = y;
        x += cell.width;
        rowHeight = std::max(rowHeight, cell.height);
    }
    // The last row has not been added to y yet.
    return y + rowHeight;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

bool writeContactSheet(const std::filesystem::path& file, const SizeClass& size, std::string_view match) {
    std::vector<Cell> cells;
    const std::string wanted = lowerCase(match);
    for (const Picture& picture : allPictures())
        if (lowerCase(picture.module + "/" + picture.name).find(wanted) != std::string::npos)
            cells.push_back({&picture, nullptr, 1, 0, 0, 0, 0});
    if (cells.empty()) {
        // A string_view need not end in a null byte, so the length is passed along.
        std::fprintf(stderr, "artgen: no picture matches \"%.*s\"\n", static_cast<int>(match.size()), match.data());
        return false;
    }
    const double height = layOut(cells, size);
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kSheetWidth),
                                             static_cast<int>(std::max(1.0, height))));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    // Cairo takes a null face as its default font, so a missing font file doesn't stop the sheet.
    cairo_set_font_face(cr, fontFace(Font::Sans));
    for (const Cell& cell : cells) {
        const double w = cairo_image_surface_get_width(cell.image.get());
        const double h = cairo_image_surface_get_height(cell.image.get());
        const double x = cell.x + (cell.width - w * cell.scale) / 2;
        const double y = cell.y + kPadding / 2;
        drawChecker(cr, x, y, w * cell.scale, h * cell.scale);
        // The thumbnail's scale must be undone before the captions, which are placed in sheet
        // pixels.
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, cell.scale, cell.scale);
        cairo_set_source_surface(cr, cell.image.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // Measured from the cell's own height, so the caption follows its picture directly even
        // when a neighbour makes the row taller.
        const double captionY = cell.y + cell.height - kCaptionHeight;
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        drawCaption(cr, cell.x + 4, captionY + 12, cell.width, cell.picture->name, 12);
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        drawCaption(cr, cell.x + 4, captionY + 27, cell.width,
                    cell.picture->module + "  " + std::to_string(static_cast<int>(w)) + "x" +
                        std::to_string(static_cast<int>(h)),
                    10);
    }
    cairo_destroy(cr);
    return writePng(sheet.get(), file);
}

}  // namespace artgen
