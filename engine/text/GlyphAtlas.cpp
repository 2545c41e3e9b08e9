/*
 * Rasterises glyphs on first request and packs them into one growing coverage image, shared by
 * callers that ask for the same font path, pixel size and outline width. A request goes from cache
 * lookup through rasterising and optional blurring to packing and copying. Each copy raises the
 * revision and widens the range of dirty rows, which takeDirtyRows hands over and clears.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/text/GlyphBlur.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace engine {

namespace {

constexpr int kAtlasWidth = 1024;
// Small to start: most atlases hold one short text's glyphs; growing costs one upload of the page.
constexpr int kInitialHeight = 64;
constexpr int kMaxHeight = 4096;
constexpr int kGutter = 1;  // empty pixels around each glyph so filtering never picks up a neighbour

std::uint64_t glyphKey(char32_t codePoint, GlyphVariant variant, int blurRadius) {
    // Code point in the top 32 bits, variant from bit 24, radius in the low 24: 'A' (65) outlined
    // with blur 3 gives 0x0000004101000003.
    return (static_cast<std::uint64_t>(codePoint) << 32) | (static_cast<std::uint64_t>(variant) << 24) |
           static_cast<std::uint64_t>(blurRadius & 0xFFFFFF);
}

}  // namespace

GlyphAtlas* GlyphAtlas::shared(const std::string& fontPath, int pixelSize, int outlinePixels) {
    using Key = std::tuple<std::string, int, int>;
    // Process-wide and never destroyed, like the FreeType instance the faces belong to.
    static auto* atlases = new std::map<Key, std::unique_ptr<GlyphAtlas>>();
    if (outlinePixels < 0) outlinePixels = 0;
    const Key key{fontPath, pixelSize, outlinePixels};
    auto found = atlases->find(key);
    if (found != atlases->end()) return found->second.get();
    std::unique_ptr<FontFace> face = FontFace::open(fontPath, pixelSize);
    // A failed open is not remembered, so the next call tries the file again.
    if (!face) return nullptr;
    auto* atlas = new GlyphAtlas(std::move(face), outlinePixels);
    atlases->emplace(key, std::unique_ptr<GlyphAtlas>(atlas));
    return atlas;
}

GlyphAtlas::GlyphAtlas(std::unique_ptr<FontFace> face, int outlinePixels)
    : m_face(std::move(face)), m_outlinePixels(outlinePixels), m_packer(kAtlasWidth, kInitialHeight, kMaxHeight) {}

const AtlasGlyph* GlyphAtlas::glyph(char32_t codePoint, GlyphVariant variant, int blurRadius) {
    if (blurRadius < 0) blurRadius = 0;
    // Must come before the key is built: without an outline both variants then share one cache
    // entry and one image.
    if (variant == GlyphVariant::Outline && m_outlinePixels == 0) variant = GlyphVariant::Fill;
    const std::uint64_t key = glyphKey(codePoint, variant, blurRadius);
    auto found = m_glyphs.find(key);
    if (found != m_glyphs.end()) return &found->second;

    GlyphBitmap bitmap;
    const float stroke = variant == GlyphVariant::Outline ? static_cast<float>(m_outlinePixels) : 0.0f;
    if (!m_face->rasterise(codePoint, stroke, bitmap)) return nullptr;
    if (blurRadius > 0) bitmap = blurGlyph(bitmap, blurRadius);

    AtlasGlyph placed;
    placed.left = bitmap.left;
    placed.top = bitmap.top;
    if (bitmap.width > 0 && bitmap.height > 0) {
        int x = 0;
        int y = 0;
        if (!m_packer.insert(bitmap.width + 2 * kGutter, bitmap.height + 2 * kGutter, x, y)) return nullptr;
        // The packer may just have grown the page. With the row width unchanged, appended zero
        // rows leave earlier pixels where they were.
        m_coverage.resize(static_cast<std::size_t>(m_packer.width()) * static_cast<std::size_t>(m_packer.height()), 0);
        placed.x = x + kGutter;
        placed.y = y + kGutter;
        placed.width = bitmap.width;
        placed.height = bitmap.height;
        blit(bitmap, placed.x, placed.y);
        ++m_revision;
        // Start an empty range at this glyph, or the min below would stretch it up to row 0.
        if (m_dirtyBegin == m_dirtyEnd) m_dirtyBegin = m_dirtyEnd = placed.y;
        m_dirtyBegin = std::min(m_dirtyBegin, placed.y);
        m_dirtyEnd = std::max(m_dirtyEnd, placed.y + placed.height);
    }
    // Blanks are cached too, with zero size. Pointers to unordered_map elements survive rehashing,
    // so this one stays valid as more glyphs are added.
    return &m_glyphs.emplace(key, placed).first->second;
}

bool GlyphAtlas::takeDirtyRows(int& firstRow, int& rowCount) {
    if (m_dirtyBegin == m_dirtyEnd) return false;
    firstRow = m_dirtyBegin;
    rowCount = m_dirtyEnd - m_dirtyBegin;
    m_dirtyBegin = m_dirtyEnd = 0;
    return true;
}

void GlyphAtlas::blit(const GlyphBitmap& bitmap, int x, int y) {
    for (int row = 0; row < bitmap.height; ++row) {
        std::memcpy(m_coverage.data() + static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width()) +
                        static_cast<std::size_t>(x),
                    bitmap.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width),
                    static_cast<std::size_t>(bitmap.width));
    }
}

}  // namespace engine
