// Pictures as the screens use them: text the game prints on a picture reads against it, and
// pictures that float on the table keep every opaque pixel inside their own bounds.
#include "ArtPictures.h"
#include "core/Fonts.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

using artgen::kSizeClasses;
using arttest::pictureNamed;
using arttest::over;
using arttest::pixelAt;
using arttest::Rgb;

double luminance(const Rgb& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(const Rgb& a, const Rgb& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}


// The table's felt, under pictures with see-through parts.
constexpr Rgb kFelt{18 / 255.0, 104 / 255.0, 58 / 255.0};

struct Lettering {
    const char* picture;
    const char* text;  // the longest text the game prints there
    double x, y;       // its centre, master points from the picture's top left
    double size;       // font size in master points
    artgen::Font font;
    Rgb colour;
};

// The lowest contrast between the lettering and the picture under any of its inked pixels.
double worstContrast(const Lettering& l, const artgen::SizeClass& size) {
    const artgen::Picture* picture = pictureNamed(l.picture);
    if (picture == nullptr) {
        ADD_FAILURE() << "no picture " << l.picture;
        return 0;
    }
    artgen::Surface art = artgen::renderPicture(*picture, size);
    const int w = cairo_image_surface_get_width(art.get()), h = cairo_image_surface_get_height(art.get());
    artgen::Surface ink(cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
    cairo_t* cr = cairo_create(ink.get());
    cairo_scale(cr, size.scale(), size.scale());
    cairo_set_font_face(cr, artgen::fontFace(l.font));
    cairo_set_font_size(cr, l.size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, l.text, &extents);
    cairo_move_to(cr, l.x - extents.x_bearing - extents.width / 2, l.y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr, l.text);
    cairo_destroy(cr);
    cairo_surface_flush(ink.get());
    double worst = 21;
    const unsigned char* mask = cairo_image_surface_get_data(ink.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (mask[y * cairo_image_surface_get_stride(ink.get()) + x] > 128)
                worst = std::min(worst, contrast(l.colour, over(pixelAt(art.get(), x, y), kFelt)));
    return worst;
}

TEST(Legibility, TextTheGamePrintsOnPicturesReadsAtFourAndAHalfToOne) {
    constexpr Rgb white{1, 1, 1};
    const Lettering cases[] = {
        // The stake label, at 0.525 of the holder's height from the bottom.
        {"mainGame_betHolder.png", "1.5K", 66, 108 * 0.475, 30, artgen::Font::Sans, white},
        {"mainGame_betHolder.png", "100K", 66, 108 * 0.475, 30, artgen::Font::Sans, white},
        // A message box's disabled button and its label at 35 points in the middle.
        {"popUpFadedGreenButton.png", "Get More", 120, 35, 35, artgen::Font::Heavy, white},
    };
    for (const Lettering& l : cases)
        for (const artgen::SizeClass& size : kSizeClasses)
            EXPECT_GE(worstContrast(l, size), 4.5) << l.picture << " \"" << l.text << "\" at " << size.folder;
}

struct Field {
    const char* picture;
    double x0, y0, x1, y1;  // master points
};

// The lowest contrast of white against any pixel of a field the game prints into.
double worstFieldContrast(const Field& field, const artgen::SizeClass& size) {
    const artgen::Picture* picture = pictureNamed(field.picture);
    if (picture == nullptr) return 0;
    artgen::Surface art = artgen::renderPicture(*picture, size);
    double worst = 21;
    for (int y = static_cast<int>(field.y0 * size.scale()); y < static_cast<int>(field.y1 * size.scale()); ++y)
        for (int x = static_cast<int>(field.x0 * size.scale()); x < static_cast<int>(field.x1 * size.scale()); ++x)
            worst = std::min(worst, contrast({1, 1, 1}, over(pixelAt(art.get(), x, y), kFelt)));
    return worst;
}

TEST(Legibility, FieldsUnderWhiteNumbersAreDeep) {
    const Field fields[] = {
        // The first and the last of the six scratch fields, inside their gold edge.
        {"luckyScratch_underScratch.png", 30, 28, 210, 188},
        {"luckyScratch_underScratch.png", 510, 244, 690, 404},
    };
    for (const Field& field : fields)
        for (const artgen::SizeClass& size : kSizeClasses)
            EXPECT_GE(worstFieldContrast(field, size), 4.5) << field.picture << " at " << size.folder;
}

// The wheel picture is the disc's left half, its centre at the right-middle point; segment i
// spans 11.25 i to 11.25 (i + 1) degrees clockwise from 3 o'clock. The game centres white
// labels at 0.7 of the radius and keeps them within 0.53 to 0.87 of it, inside the middle
// of their wedge.
double worstWheelContrast(int segment, const artgen::SizeClass& size) {
    const artgen::Picture* picture = pictureNamed("wheel_wheel.png");
    if (picture == nullptr) return 0;
    artgen::Surface art = artgen::renderPicture(*picture, size);
    const int w = cairo_image_surface_get_width(art.get()), h = cairo_image_surface_get_height(art.get());
    const double radius = h / 2.0, step = 2 * M_PI / 32;
    double worst = 21;
    for (double f = 0.53; f <= 0.87; f += 0.01)
        for (double t = -0.35; t <= 0.35; t += 0.05) {
            const double a = (segment + 0.5 + t) * step;
            const int x = static_cast<int>(w + f * radius * std::cos(a)),
                      y = static_cast<int>(h / 2.0 + f * radius * std::sin(a));
            if (x < 0 || x >= w || y < 0 || y >= h) continue;
            worst = std::min(worst, contrast({1, 1, 1}, over(pixelAt(art.get(), x, y), kFelt)));
        }
    return worst;
}

TEST(Legibility, WhiteWheelLabelsReadOnEverySegmentColour) {
    // Multiplier, top prize, tickets (the special gold ones), then one of each plain colour.
    for (const int segment : {8, 13, 16, 9, 10})
        for (const artgen::SizeClass& size : kSizeClasses)
            EXPECT_GE(worstWheelContrast(segment, size), 4.5) << "segment " << segment << " at " << size.folder;
}

// A table picture is a scene in a gold frame (inset 4, corner radius 22): inside it every
// pixel is opaque, so the felt never shows through the scene.
TEST(Legibility, TablePicturesHaveNoGapsInsideTheirFrame) {
    for (const char* name : {"main_tableTokyoGrift.png", "main_tableTruckStop.png", "main_tableGrandCorner.png",
                             "main_tableUnderTheSea.png", "main_tableKremlin.png", "main_tablePTomb.png",
                             "main_tablePalasade.png", "main_tableBazaar.png"}) {
        const artgen::Picture* picture = pictureNamed(name);
        ASSERT_NE(picture, nullptr) << name;
        for (const artgen::SizeClass& size : kSizeClasses) {
            artgen::Surface art = artgen::renderPicture(*picture, size);
            const double s = size.scale(), inset = 4 + 4, radius = 22;
            const double x0 = inset, y0 = inset, x1 = picture->width - inset, y1 = picture->height - inset;
            int gaps = 0;
            for (int y = static_cast<int>(std::ceil(y0 * s)); y < static_cast<int>(y1 * s); ++y)
                for (int x = static_cast<int>(std::ceil(x0 * s)); x < static_cast<int>(x1 * s); ++x) {
                    // Skip the rounded corners.
                    const double px = (x + 0.5) / s, py = (y + 0.5) / s;
                    const double cx = std::clamp(px, x0 + radius, x1 - radius);
                    const double cy = std::clamp(py, y0 + radius, y1 - radius);
                    if (std::hypot(px - cx, py - cy) > radius - 4) continue;
                    if ((pixelAt(art.get(), x, y) >> 24) < 255) ++gaps;
                }
            EXPECT_EQ(gaps, 0) << name << " at " << size.folder;
        }
    }
}

// The lowest opaque pixel row and column counts as cut off when it touches the edge.
TEST(Legibility, FloatingPicturesStayInsideTheirBounds) {
    for (const char* name :
         {"mainGame_betHolder.png", "mainGame_xTag.png", "mainGame_handValueBackdrop.png", "mainGame_bottomRedChip.png",
          "heartK.png", "spade10.png", "back00.png", "altCards/clubQ.png"}) {
        const artgen::Picture* picture = pictureNamed(name);
        ASSERT_NE(picture, nullptr) << name;
        for (const artgen::SizeClass& size : kSizeClasses) {
            artgen::Surface art = artgen::renderPicture(*picture, size);
            const int w = cairo_image_surface_get_width(art.get()), h = cairo_image_surface_get_height(art.get());
            int edgeAlpha = 0;
            for (int x = 0; x < w; ++x)
                edgeAlpha = std::max({edgeAlpha, static_cast<int>(pixelAt(art.get(), x, 0) >> 24),
                                      static_cast<int>(pixelAt(art.get(), x, h - 1) >> 24)});
            for (int y = 0; y < h; ++y)
                edgeAlpha = std::max({edgeAlpha, static_cast<int>(pixelAt(art.get(), 0, y) >> 24),
                                      static_cast<int>(pixelAt(art.get(), w - 1, y) >> 24)});
            EXPECT_LE(edgeAlpha, 8) << name << " at " << size.folder;
        }
    }
}

}  // namespace
