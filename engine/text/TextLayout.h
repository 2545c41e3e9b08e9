// Lays out a run of code points into lines: explicit line feeds, wrapping at
// blanks within a width, horizontal and vertical alignment in a box, font and
// additional kerning. Pure arithmetic in points on the metrics it is given;
// no FreeType, no drawing.
#pragma once

#include <string>
#include <vector>

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Center, Bottom };

// What the layout needs to know about a font, in points.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float advance(char32_t codePoint) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual float ascender() const = 0;
    virtual float lineHeight() const = 0;
};

struct TextLayoutOptions {
    float boxWidth = 0;           // > 0: fixed width, lines wrap inside it
    float boxHeight = 0;          // > 0: fixed height, the block is aligned inside it
    float maxLineWidth = 0;       // > 0 and no box width: wrap here, width fits the text
    float additionalKerning = 0;  // added between neighbouring glyphs of a line, may be negative
    float padding = 0;            // room kept on every side (outline, shadow)
    TextHAlign hAlign = TextHAlign::Left;
    TextVAlign vAlign = TextVAlign::Top;
};

// A glyph's pen position: x from the box's left edge, y of its baseline from the bottom.
struct PlacedGlyph {
    char32_t codePoint;
    float x;
    float baseline;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs;  // blanks and line feeds are not listed
    float width = 0;                  // the content size
    float height = 0;
    int lineCount = 0;
};

TextLayoutResult layoutText(const std::u32string& text, TextMetrics& metrics, const TextLayoutOptions& options);

}  // namespace engine
