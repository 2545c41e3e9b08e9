// Glyphs of one font file at one pixel size and one outline width, packed into
// a single 8-bit coverage image so a label draws from one texture. Plain,
// outlined (grown) and blurred-shadow variants share the image. Works without GL: the
// texture upload lives with the label's drawing, keyed by `revision()`.
#pragma once

#include "engine/text/AtlasPacker.h"
#include "engine/text/FontFace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

enum class GlyphVariant : std::uint8_t { Fill, Outline };

// A glyph's place in the atlas (pixels) and its placement relative to the pen.
struct AtlasGlyph {
    int x = 0, y = 0;           // top-left in the atlas image
    int width = 0, height = 0;  // 0 x 0 for blanks
    int left = 0, top = 0;      // offset from the pen on the baseline, y up
};

class GlyphAtlas {
public:
    // The shared atlas for (font file, pixel size, outline pixels); null when the font cannot open.
    // Outline pixels <= 0 means the atlas holds no outline glyphs.
    static GlyphAtlas* shared(const std::string& fontPath, int pixelSize, int outlinePixels);

    FontFace& face() { return *m_face; }
    int pixelSize() const { return m_face->pixelSize(); }
    int outlinePixels() const { return m_outlinePixels; }

    // The glyph, rasterised on first use; `blurRadius` > 0 gives a softened copy for shadows.
    // Null when it cannot be placed (atlas full or FreeType failure).
    const AtlasGlyph* glyph(char32_t codePoint, GlyphVariant variant, int blurRadius = 0);

    int width() const { return m_packer.width(); }
    int height() const { return m_packer.height(); }
    // Row-major coverage, width() x height(), rows below a growth zero; empty until a glyph with pixels
    // is placed (an atlas used only for metrics holds no image).
    const std::vector<std::uint8_t>& coverage() const { return m_coverage; }
    // Changes whenever pixels were added, so a texture copy knows when to refresh.
    std::uint64_t revision() const { return m_revision; }
    // Rows changed since the last call (for partial texture updates); false when none.
    bool takeDirtyRows(int& firstRow, int& rowCount);

private:
    GlyphAtlas(std::unique_ptr<FontFace> face, int outlinePixels);
    void blit(const GlyphBitmap& bitmap, int x, int y);

    std::unique_ptr<FontFace> m_face;
    int m_outlinePixels;
    AtlasPacker m_packer;
    std::vector<std::uint8_t> m_coverage;
    std::unordered_map<std::uint64_t, AtlasGlyph> m_glyphs;
    std::uint64_t m_revision = 1;
    int m_dirtyBegin = 0;  // [begin, end) rows not yet taken
    int m_dirtyEnd = 0;
};

}  // namespace engine
