/*
 * Answers layout's and the atlas's questions about code points through FreeType: advances, kerning
 * and coverage bitmaps. Opening a font builds the main face and then its fallback faces, and later
 * lookups go through source, which picks the face and glyph index that draw a code point. Loading
 * a glyph overwrites the single glyph slot of its FT_Face, so results are copied out before the
 * next load. Indices, advances and kernings are remembered per face, which holds good because the
 * pixel size and the fallbacks do not change once a font is open.
 */
#include "engine/text/FontFace.h"

#include "engine/files/FileUtils.h"
#include "engine/text/FontFallbacks.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace engine {

namespace {

// FreeType counts kerning and stroke radii in 1/64 pixel and linear advances in 1/65536 pixel.
constexpr float k26Dot6 = 64.0f;
constexpr float k16Dot16 = 65536.0f;

// The process-wide FreeType instance; like other process-wide objects it is never destroyed,
// so faces held by caches with static lifetime can always be closed safely.
FT_Library library() {
    // Runs once, on the first call. A failed start is remembered as null, so later opens fail too
    // instead of trying again.
    static FT_Library instance = [] {
        FT_Library created = nullptr;
        return FT_Init_FreeType(&created) == 0 ? created : nullptr;
    }();
    return instance;
}

}  // namespace

struct FontFace::Handles {
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, unsigned> indices;     // the face's own, 0 for none
    std::unordered_map<char32_t, float> advances;       // loading a glyph is costly, layout asks often
    std::unordered_map<std::uint64_t, float> kernings;  // by (left << 32 | right)
    // Also runs for a half-opened face when openFile returns early, so either handle may still be
    // null here.
    ~Handles() {
        if (stroker) FT_Stroker_Done(stroker);
        if (face) FT_Done_Face(face);
    }
};

std::unique_ptr<FontFace> FontFace::open(const std::string& path, int pixelSize) {
    std::unique_ptr<FontFace> font = openFile(path, pixelSize);
    if (!font) return nullptr;
    for (const std::string& fallbackFile : FontFallbacks::forFont(path)) {
        const std::string fallbackPath = FileUtils::getInstance().fullPathForFilename(fallbackFile);
        // A font never stands in for itself; fallbacks have no fallbacks of their own, so lists cannot loop.
        if (fallbackPath.empty() || fallbackPath == path) continue;
        // List order is kept, because source takes the first fallback that has the glyph.
        if (std::unique_ptr<FontFace> fallback = openFile(fallbackPath, pixelSize))
            font->m_fallbacks.push_back(std::move(fallback));
    }
    return font;
}

std::unique_ptr<FontFace> FontFace::openFile(const std::string& path, int pixelSize) {
    FT_Library lib = library();
    if (!lib || path.empty()) return nullptr;
    auto handles = std::make_unique<Handles>();
    if (FT_New_Face(lib, path.c_str(), 0, &handles->face) != 0) return nullptr;
    // Bitmap-only fonts are refused: the constructor divides by units_per_EM and stroking needs
    // outlines.
    if (!FT_IS_SCALABLE(handles->face)) return nullptr;
    pixelSize = std::max(1, pixelSize);
    // A width of 0 tells FreeType to use the same value as the height.
    if (FT_Set_Pixel_Sizes(handles->face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return nullptr;
    if (FT_Stroker_New(lib, &handles->stroker) != 0) return nullptr;
    return std::unique_ptr<FontFace>(new FontFace(std::move(handles), pixelSize));
}

FontFace::FontFace(std::unique_ptr<Handles> handles, int pixelSize)
    : m_handles(std::move(handles)), m_pixelSize(pixelSize) {
    // From design units rather than the rounded size metrics, so line metrics stay proportional to
    // the pixel size and a label measures the same at every window scale.
    const FT_Face face = m_handles->face;
    // With 1000 units per EM at 20 pixels, perUnit is 0.02: an ascender of 800 becomes 16 and a
    // descender of -200 becomes 4. A height of 900 would give 18, so the line height is raised to
    // 16 + 4 = 20 to keep lines from overlapping.
    const float perUnit = static_cast<float>(pixelSize) / static_cast<float>(face->units_per_EM);
    m_ascender = static_cast<float>(face->ascender) * perUnit;
    m_descender = -static_cast<float>(face->descender) * perUnit;
    m_lineHeight = std::max(static_cast<float>(face->height) * perUnit, m_ascender + m_descender);
}

FontFace::~FontFace() = default;

// A 0 for a missing code point is remembered as well, so FreeType is asked once per code point.
unsigned FontFace::ownIndex(char32_t codePoint) {
    auto found = m_handles->indices.find(codePoint);
    if (found != m_handles->indices.end()) return found->second;
    const unsigned index = FT_Get_Char_Index(m_handles->face, codePoint);
    m_handles->indices.emplace(codePoint, index);
    return index;
}

FontFace::Source FontFace::source(char32_t codePoint) {
    if (const unsigned index = ownIndex(codePoint)) return {this, index};
    for (const std::unique_ptr<FontFace>& fallback : m_fallbacks)
        if (const unsigned index = fallback->ownIndex(codePoint)) return {fallback.get(), index};
    // The index is still 0 when the font has no '?' either; callers must allow for that.
    return {this, ownIndex(U'?')};
}

bool FontFace::hasGlyph(char32_t codePoint) {
    const Source found = source(codePoint);
    // A '?' standing in comes back with this face, just like a real hit, so only the code point's
    // own index tells them apart. A hit in a fallback is always real.
    return found.index != 0 && (found.face != this || ownIndex(codePoint) != 0);
}

float FontFace::advanceOf(unsigned index) {
    // Index 0 is the font's missing-glyph shape, which must take no room in a line.
    if (index == 0 || FT_Load_Glyph(m_handles->face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return 0;
    return static_cast<float>(m_handles->face->glyph->linearHoriAdvance) / k16Dot16;
}

float FontFace::advance(char32_t codePoint) {
    auto found = m_handles->advances.find(codePoint);
    if (found != m_handles->advances.end()) return found->second;
    const Source from = source(codePoint);
    const float advance = from.face->advanceOf(from.index);
    // Stored under the code point asked for, even when a fallback or the '?' supplied the width.
    m_handles->advances.emplace(codePoint, advance);
    return advance;
}

float FontFace::kerning(char32_t left, char32_t right) {
    if (!FT_HAS_KERNING(m_handles->face)) return 0;
    // The cast must come before the shift, as a 32-bit value cannot be shifted by 32. Left sits in
    // the high half, so the pairs AV and VA stay apart.
    const std::uint64_t pair = static_cast<std::uint64_t>(left) << 32 | right;
    auto cached = m_handles->kernings.find(pair);
    if (cached != m_handles->kernings.end()) return cached->second;
    const Source l = source(left);
    const Source r = source(right);
    FT_Vector delta{};
    // Glyph indices mean something only within their own face, so a pair touching a fallback gets
    // 0. A delta of -96 becomes -1.5 pixels.
    const float value = l.face == this && r.face == this &&
                                FT_Get_Kerning(m_handles->face, l.index, r.index, FT_KERNING_UNFITTED, &delta) == 0
                            ? static_cast<float>(delta.x) / k26Dot6
                            : 0;
    m_handles->kernings.emplace(pair, value);
    return value;
}

bool FontFace::rasterise(char32_t codePoint, float strokePixels, GlyphBitmap& out) {
    const Source from = source(codePoint);
    return from.face->rasteriseIndex(from.index, strokePixels, out);
}

bool FontFace::rasteriseIndex(unsigned index, float strokePixels, GlyphBitmap& out) {
    // Cleared first, so a failure leaves an empty bitmap rather than the previous glyph.
    out = GlyphBitmap{};
    FT_Face face = m_handles->face;
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return false;
    FT_Glyph glyph = nullptr;
    // This is a copy of the slot's glyph owned by this method, so each way out from here on must
    // release it.
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return false;
    if (strokePixels > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The radius is in 1/64 pixel: a stroke of 2 pixels is passed as 128.
        FT_Stroker_Set(m_handles->stroker, static_cast<FT_Fixed>(strokePixels * k26Dot6), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outside border alone: the glyph grown by the stroke, filled, so a shadow of it is solid.
        if (FT_Glyph_StrokeBorder(&glyph, m_handles->stroker, 0, 1) != 0) {
            FT_Done_Glyph(glyph);
            return false;
        }
    }
    // The final 1 lets FreeType free the outline and put the bitmap glyph in its place, so one
    // release at the end is enough.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = bitmapGlyph->left;
    out.top = bitmapGlyph->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int row = 0; row < out.height; ++row) {
        // Rows in FreeType's buffer may be padded to pitch bytes, while coverage is packed
        // tightly, so they are copied one at a time.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width), source,
                    static_cast<std::size_t>(out.width));
    }
    FT_Done_Glyph(glyph);
    return true;
}

}  // namespace engine
