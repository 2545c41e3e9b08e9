// Feeds arbitrary bytes, as label text, through UTF-8 decoding and line
// layout with a wrap width and alignments chosen by the first bytes; checks
// that decoding yields only scalar values and that every line stays inside
// its box.
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Widths that vary by code point, some kerning pairs, so breaking sees uneven glyphs.
class UnevenMetrics : public engine::TextMetrics {
public:
    float advance(char32_t c) override { return static_cast<float>(3 + c % 17); }
    float kerning(char32_t l, char32_t r) override { return (l + r) % 5 == 0 ? -1.5f : 0.0f; }
    float ascender() const override { return 12; }
    float lineHeight() const override { return 16; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    engine::TextLayoutOptions options;
    options.boxWidth = static_cast<float>(data[0]);
    options.hAlign = static_cast<engine::TextHAlign>(data[1] % 3);
    options.vAlign = static_cast<engine::TextVAlign>((data[1] / 3) % 3);
    options.additionalKerning = static_cast<float>(static_cast<int>(data[2] % 9) - 4);
    const std::u32string text = engine::decodeUtf8(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));
    for (char32_t c : text)
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) std::abort();

    UnevenMetrics metrics;
    const engine::TextLayoutResult result = engine::layoutText(text, metrics, options);
    if (!(result.width >= 0) || !(result.height >= 0)) std::abort();
    // A wrapped glyph starts inside the box unless it alone is wider than the box.
    for (const engine::PlacedGlyph& glyph : result.glyphs)
        if (options.boxWidth > 0 && options.hAlign == engine::TextHAlign::Left &&
            glyph.x + metrics.advance(glyph.codePoint) > options.boxWidth + 1e-3f && glyph.x > 1e-3f)
            std::abort();
    return 0;
}
