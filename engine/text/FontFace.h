// One TrueType font file opened through FreeType at one pixel size: line
// metrics, advances, kerning and glyph bitmaps (plain or stroked). A code point
// the file lacks comes from the first of its fallback fonts (FontFallbacks.h)
// that has it, at the same pixel size; only when none has it does the font's
// own '?' stand in. It knows nothing about atlases, textures or layout; main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An 8-bit coverage bitmap; `left`/`top` place it relative to the pen on the
// baseline (top is the distance from the baseline up to the first row).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;  // row-major, first row is the top
};

class FontFace {
public:
    // Opens `path` at `pixelSize` (at least 1) with its fallbacks; null when the file is missing or
    // not a font. A fallback that cannot be found or opened is left out.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return m_pixelSize; }
    // Line metrics in pixels, unrounded: ascender above the baseline, descender below it (positive).
    float ascender() const { return m_ascender; }
    float descender() const { return m_descender; }
    float lineHeight() const { return m_lineHeight; }

    // Whether this font or one of its fallbacks draws the code point (rather than a '?').
    bool hasGlyph(char32_t codePoint);
    // Unhinted advance in pixels; 0 for a code point the face cannot map and cannot replace.
    float advance(char32_t codePoint);
    // Kerning adjustment in pixels between two code points (0 when the face has none, or when they
    // come from different fonts).
    float kerning(char32_t left, char32_t right);
    // Coverage of the glyph, or of the glyph grown by `strokePixels` on every side when that is > 0.
    // An empty bitmap for blanks; false only when FreeType fails.
    bool rasterise(char32_t codePoint, float strokePixels, GlyphBitmap& out);

private:
    struct Handles;
    // The font that draws a code point and the glyph's index in it.
    struct Source {
        FontFace* face;
        unsigned index;
    };
    static std::unique_ptr<FontFace> openFile(const std::string& path, int pixelSize);
    explicit FontFace(std::unique_ptr<Handles> handles, int pixelSize);
    // The face's own index for the code point, 0 when it has none.
    unsigned ownIndex(char32_t codePoint);
    Source source(char32_t codePoint);
    float advanceOf(unsigned index);
    bool rasteriseIndex(unsigned index, float strokePixels, GlyphBitmap& out);

    std::unique_ptr<Handles> m_handles;
    std::vector<std::unique_ptr<FontFace>> m_fallbacks;
    int m_pixelSize;
    float m_ascender = 0;
    float m_descender = 0;
    float m_lineHeight = 0;
};

}  // namespace engine
