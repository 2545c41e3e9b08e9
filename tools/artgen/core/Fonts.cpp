/*
 * Opens the font files on the first request and keeps one cairo face per file in a table that
 * later requests index by the enum's value. A file that fails leaves null in its slot, and the
 * remaining files are still tried.
 */
#include "core/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>

namespace artgen {
namespace {

// Must stay in the order of the Font enum: Serif has the value 2 and so takes the third path.
constexpr std::array<const char*, 4> kFontFiles{
    "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf",
};

struct FaceTable {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, kFontFiles.size()> faces{};

    FaceTable() {
        if (FT_Init_FreeType(&library) != 0) {
            std::fprintf(stderr, "artgen: FreeType failed to start\n");
            return;
        }
        for (std::size_t i = 0; i < kFontFiles.size(); ++i) {
            FT_Face face = nullptr;
            if (FT_New_Face(library, kFontFiles[i], 0, &face) != 0) {
                std::fprintf(stderr, "artgen: cannot load font %s\n", kFontFiles[i]);
                continue;
            }
            // The cairo face borrows the FreeType face, which therefore has to stay open as well.
            faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
        }
    }
};

}  // namespace

cairo_font_face_t* fontFace(Font font) {
    // Never destroyed: the faces are shared by every rendering thread until exit.
    static const FaceTable* table = new FaceTable();
    return table->faces[static_cast<std::size_t>(font)];
}

}  // namespace artgen
