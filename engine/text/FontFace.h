// One TrueType font file opened through FreeType at one pixel size: line
// metrics, advances, kerning and glyph bitmaps (plain or stroked). It knows
// nothing about atlases, textures or layout; main thread only.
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
    // Opens `path` at `pixelSize` (at least 1); null when the file is missing or not a font.
    static std::unique_ptr<FontFace> open(const std::string& path, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int pixelSize() const { return m_pixelSize; }
    // Line metrics in pixels, unrounded: ascender above the baseline, descender below it (positive).
    float ascender() const { return m_ascender; }
    float descender() const { return m_descender; }
    float lineHeight() const { return m_lineHeight; }

    // Unhinted advance in pixels; 0 for a code point the face cannot map and cannot replace.
    float advance(char32_t codePoint);
    // Kerning adjustment in pixels between two code points (0 when the face has none).
    float kerning(char32_t left, char32_t right);
    // Coverage of the glyph, or of the glyph grown by `strokePixels` on every side when that is > 0.
    // An empty bitmap for blanks; false only when FreeType fails.
    bool rasterise(char32_t codePoint, float strokePixels, GlyphBitmap& out);

private:
    struct Handles;
    explicit FontFace(std::unique_ptr<Handles> handles, int pixelSize);
    unsigned glyphIndex(char32_t codePoint);

    std::unique_ptr<Handles> m_handles;
    int m_pixelSize;
    float m_ascender = 0;
    float m_descender = 0;
    float m_lineHeight = 0;
};

}  // namespace engine
