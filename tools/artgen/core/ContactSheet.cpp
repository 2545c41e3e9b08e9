#include "core/ContactSheet.h"

#include "core/Catalogue.h"
#include "core/Fonts.h"
#include "core/Render.h"

#include <algorithm>
#include <string>

namespace artgen {
namespace {

constexpr int kColumns = 8;
constexpr double kCellWidth = 250;
constexpr double kThumbHeight = 190;
constexpr double kCaptionHeight = 34;
constexpr double kCellHeight = kThumbHeight + kCaptionHeight;

void drawChecker(cairo_t* cr, double x, double y, double w, double h) {
    constexpr double tile = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (double ty = y; ty < y + h; ty += tile)
        for (double tx = x; tx < x + w; tx += tile) {
            const bool dark = (static_cast<int>((tx - x) / tile) + static_cast<int>((ty - y) / tile)) % 2 != 0;
            cairo_set_source_rgb(cr, dark ? 0.55 : 0.65, dark ? 0.55 : 0.65, dark ? 0.58 : 0.68);
            cairo_rectangle(cr, tx, ty, tile, tile);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void drawCaption(cairo_t* cr, double x, double y, const std::string& line, double fontSize) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y - fontSize, kCellWidth - 6, fontSize * 1.4);
    cairo_clip(cr);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const std::filesystem::path& file, const SizeClass& size) {
    const Pictures& pictures = allPictures();
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(kColumns * kCellWidth),
                                             static_cast<int>(std::max(1, rows) * kCellHeight)));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace(Font::Sans));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        const double cellX = static_cast<double>(i % kColumns) * kCellWidth;
        const double cellY = static_cast<double>(i / kColumns) * kCellHeight;
        Surface image = renderPicture(picture, size);
        const double w = cairo_image_surface_get_width(image.get());
        const double h = cairo_image_surface_get_height(image.get());
        const double fit = std::min({1.0, (kCellWidth - 10) / w, (kThumbHeight - 10) / h});
        const double x = cellX + (kCellWidth - w * fit) / 2;
        const double y = cellY + (kThumbHeight - h * fit) / 2;
        drawChecker(cr, x, y, w * fit, h * fit);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_set_font_size(cr, 12);
        drawCaption(cr, cellX + 4, cellY + kThumbHeight + 12, picture.name, 12);
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        cairo_set_font_size(cr, 10);
        drawCaption(cr, cellX + 4, cellY + kThumbHeight + 27,
                    picture.module + "  " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)),
                    10);
    }
    cairo_destroy(cr);
    return writePng(sheet.get(), file);
}

}  // namespace artgen
