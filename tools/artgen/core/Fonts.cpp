/*
 * Loads a fixed set of font files through FreeType and hands them out as cairo faces. The first
 * request for any face builds the whole table, and later requests only look up a pointer in it. A
 * file that fails to load leaves a null entry, and the others still load.
 */
#include "core/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>

namespace artgen {
namespace {

// Indexed by the value of Font, so the order must follow that enum: Font::Serif is 2 and picks the
// third file.
constexpr std::array<const char*, 4> kFontFiles{
    "/usr/share/fonts/truetype/open-sans/OpenSans-ExtraBold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf",
    "/usr/share/fonts/truetype/open-sans/OpenSans-CondBold.ttf",
};

// Simplified Chinese is face 2 of Debian's Noto CJK collections.
constexpr const char* kChineseSans = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
constexpr const char* kChineseSerif = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc";
constexpr FT_Long kSimplifiedChineseFace = 2;

struct FaceTable {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, kFontFiles.size()> faces{};
    cairo_font_face_t* chineseSans = nullptr;
    cairo_font_face_t* chineseSerif = nullptr;

    cairo_font_face_t* load(const char* file, FT_Long index) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library, file, index, &face) != 0) {
            std::fprintf(stderr, "artgen: cannot load font %s\n", file);
            return nullptr;
        }
        // The FreeType face is left open because the cairo face goes on using it.
        return cairo_ft_font_face_create_for_ft_face(face, 0);
    }

    FaceTable() {
        if (FT_Init_FreeType(&library) != 0) {
            std::fprintf(stderr, "artgen: FreeType failed to start\n");
            // Without the library no file can be loaded, so every face stays null.
            return;
        }
        for (std::size_t i = 0; i < kFontFiles.size(); ++i)
            faces[i] = load(kFontFiles[i], 0);
        chineseSans = load(kChineseSans, kSimplifiedChineseFace);
        chineseSerif = load(kChineseSerif, kSimplifiedChineseFace);
    }
};

}  // namespace

const FaceTable& faceTable() {
    // Never destroyed: the faces are shared by every rendering thread until exit.
    static const FaceTable* table = new FaceTable();
    return *table;
}

cairo_font_face_t* fontFace(Font font) { return faceTable().faces[static_cast<std::size_t>(font)]; }

cairo_font_face_t* chineseFontFace(Font font) {
    // Heavy, Sans and Narrow all share the one Chinese sans face.
    return font == Font::Serif ? faceTable().chineseSerif : faceTable().chineseSans;
}

}  // namespace artgen
