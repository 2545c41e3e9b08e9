#include "core/ContactSheet.h"

#include "core/Catalogue.h"
#include "core/Fonts.h"
#include "core/Render.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace artgen {
namespace {

// Cells grow with the largest picture shown, up to these bounds, so a short list is seen at
// full size while the whole set still fits one sheet.
constexpr double kSheetWidth = 2000;
constexpr double kMinThumb = 190;
constexpr double kMaxThumbWidth = 1000;
constexpr double kMaxThumbHeight = 700;
constexpr double kCaptionHeight = 34;

struct Grid {
    int columns;
    double cellWidth;
    double thumbHeight;
    double cellHeight() const { return thumbHeight + kCaptionHeight; }
};

Grid gridFor(const std::vector<const Picture*>& pictures, const SizeClass& size) {
    double widest = 0, tallest = 0;
    for (const Picture* picture : pictures) {
        widest = std::max<double>(widest, scaledLength(picture->width, size));
        tallest = std::max<double>(tallest, scaledLength(picture->height, size));
    }
    const double maxColumns = std::max(1.0, std::floor(kSheetWidth / (std::clamp(widest, kMinThumb, kMaxThumbWidth) + 10)));
    const int columns = static_cast<int>(std::min<double>(maxColumns, std::max<std::size_t>(1, pictures.size())));
    return {columns, pictures.size() > 24 ? 250.0 : std::clamp(widest, kMinThumb, kMaxThumbWidth) + 10,
            pictures.size() > 24 ? 190.0 : std::clamp(tallest, kMinThumb, kMaxThumbHeight) + 10};
}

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

void drawCaption(cairo_t* cr, double x, double y, double width, const std::string& line, double fontSize) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y - fontSize, width - 6, fontSize * 1.4);
    cairo_clip(cr);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, line.c_str());
    cairo_restore(cr);
}

}  // namespace

bool writeContactSheet(const std::filesystem::path& file, const SizeClass& size, std::string_view match) {
    std::vector<const Picture*> pictures;
    for (const Picture& picture : allPictures())
        if ((picture.module + "/" + picture.name).find(match) != std::string::npos) pictures.push_back(&picture);
    const Grid grid = gridFor(pictures, size);
    const int rows = (static_cast<int>(pictures.size()) + grid.columns - 1) / grid.columns;
    Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(grid.columns * grid.cellWidth),
                                             static_cast<int>(std::max(1, rows) * grid.cellHeight())));
    cairo_t* cr = cairo_create(sheet.get());
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_paint(cr);
    cairo_set_font_face(cr, fontFace(Font::Sans));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = *pictures[i];
        const auto columns = static_cast<std::size_t>(grid.columns);
        const double cellX = static_cast<double>(i % columns) * grid.cellWidth;
        const double cellY = static_cast<double>(i / columns) * grid.cellHeight();
        Surface image = renderPicture(picture, size);
        const double w = cairo_image_surface_get_width(image.get());
        const double h = cairo_image_surface_get_height(image.get());
        const double fit = std::min({1.0, (grid.cellWidth - 10) / w, (grid.thumbHeight - 10) / h});
        const double x = cellX + (grid.cellWidth - w * fit) / 2;
        const double y = cellY + (grid.thumbHeight - h * fit) / 2;
        drawChecker(cr, x, y, w * fit, h * fit);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, fit, fit);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        cairo_set_font_size(cr, 12);
        drawCaption(cr, cellX + 4, cellY + grid.thumbHeight + 12, grid.cellWidth, picture.name, 12);
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        cairo_set_font_size(cr, 10);
        drawCaption(cr, cellX + 4, cellY + grid.thumbHeight + 27, grid.cellWidth,
                    picture.module + "  " + std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h)),
                    10);
    }
    cairo_destroy(cr);
    return writePng(sheet.get(), file);
}

}  // namespace artgen
