/*
 * Breaks text into lines and gives each visible glyph a pen position. Text is split at line feeds,
 * paragraphs are wrapped into index ranges, the ranges give the content size, and a second pass
 * over them places the glyphs. Measuring and placing share the spacing rule in LineMeasure, so
 * glyphs land where the measured widths expect them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// The no-break space is not listed, so lines do not wrap at it.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\x3000'; }

struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
};

// Measures text[begin, end) and optionally writes each glyph's pen offset.
class LineMeasure {
public:
    LineMeasure(const std::u32string& text, TextMetrics& metrics, float extra)
        : m_text(text), m_metrics(metrics), m_extra(extra) {}

    // Pen offset where glyph i starts when the line starts at `begin`, given the pen after i - 1.
    float penBefore(std::size_t begin, std::size_t i, float pen) {
        // The first glyph has no left neighbour on its line: three advances of 10 with an extra of
        // 1 and no kerning make 32.
        if (i == begin) return pen;
        return pen + m_metrics.kerning(m_text[i - 1], m_text[i]) + m_extra;
    }
    float width(std::size_t begin, std::size_t end) {
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i)
            pen = penBefore(begin, i, pen) + m_metrics.advance(m_text[i]);
        return pen;
    }

private:
    const std::u32string& m_text;
    TextMetrics& m_metrics;
    float m_extra;
};

// Greedy breaking of one paragraph (no line feeds inside) at blanks; a word wider than the
// limit is broken between characters so nothing runs outside the box.
void breakParagraph(std::size_t begin, std::size_t end, float limit, LineMeasure& measure, const std::u32string& text,
                    TextMetrics& metrics, std::vector<Line>& lines) {
    // An empty paragraph still yields a line, so blank lines take up height. A limit of 0 means no
    // wrapping.
    if (begin == end || limit <= 0) {
        lines.push_back({begin, end, measure.width(begin, end)});
        return;
    }
    std::size_t lineStart = begin;
    // With advances of 10 and a limit of 35, "ab cd" overflows at c (40), goes back to the blank
    // after b and becomes "ab" and "cd".
    while (true) {
        float pen = 0;
        std::size_t wordEnd = end;  // first blank after a word on this line
        std::size_t lineEnd = end;
        std::size_t next = end;
        for (std::size_t i = lineStart; i < end; ++i) {
            const float after = measure.penBefore(lineStart, i, pen) + metrics.advance(text[i]);
            // Blanks may hang over the limit without forcing a break. Requiring i > lineStart
            // consumes at least one character per round, so the loop ends even when a glyph is
            // wider than the limit.
            if (after > limit && i > lineStart && !isBlank(text[i])) {
                lineEnd = next = wordEnd != end ? wordEnd : i;
                break;
            }
            // Leading blanks are no break point, as nothing would stand before them on the line.
            if (isBlank(text[i]) && i > lineStart && !isBlank(text[i - 1])) wordEnd = i;
            pen = after;
        }
        // A break sets next below end, so here the rest fits on one line.
        if (next == end) {
            lines.push_back({lineStart, end, measure.width(lineStart, end)});
            return;
        }
        while (lineEnd > lineStart && isBlank(text[lineEnd - 1]))
            --lineEnd;
        while (next < end && isBlank(text[next]))
            ++next;
        lines.push_back({lineStart, lineEnd, measure.width(lineStart, lineEnd)});
        if (next == end) return;
        lineStart = next;
    }
}

// Share of a line's free space that goes to its left.
float alignFactor(TextHAlign align) {
    switch (align) {
        case TextHAlign::Left:
            return 0.0f;
        case TextHAlign::Center:
            return 0.5f;
        case TextHAlign::Right:
            return 1.0f;
    }
    return 0.0f;
}

// Share of the free height that goes above the text block.
float alignFactor(TextVAlign align) {
    switch (align) {
        case TextVAlign::Top:
            return 0.0f;
        case TextVAlign::Center:
            return 0.5f;
        case TextVAlign::Bottom:
            return 1.0f;
    }
    return 0.0f;
}

}  // namespace

TextLayoutResult layoutText(const std::u32string& text, TextMetrics& metrics, const TextLayoutOptions& options) {
    TextLayoutResult result;
    const float pad = std::max(0.0f, options.padding);
    float limit = 0;
    // A box of 100 with padding 2 wraps at 96. maxLineWidth limits the text alone, and the padding
    // is added to the result's width later.
    if (options.boxWidth > 0)
        limit = std::max(options.boxWidth - 2 * pad, 0.0f);
    else if (options.maxLineWidth > 0)
        limit = options.maxLineWidth;
    // A box narrower than its padding still wraps as tightly as it can.
    if (options.boxWidth > 0 && limit == 0) limit = 1e-3f;

    std::vector<Line> lines;
    if (!text.empty()) {
        LineMeasure measure(text, metrics, options.additionalKerning);
        std::size_t start = 0;
        // Running up to size() closes the last paragraph, so text ending in a line feed gets an
        // empty last line.
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i == text.size() || text[i] == U'\n') {
                breakParagraph(start, i, limit, measure, text, metrics, lines);
                start = i + 1;
            }
        }
    }

    float textWidth = 0;
    for (const Line& line : lines)
        textWidth = std::max(textWidth, line.width);
    const float textHeight = static_cast<float>(lines.size()) * metrics.lineHeight();
    result.lineCount = static_cast<int>(lines.size());
    result.width = options.boxWidth > 0 ? options.boxWidth : (lines.empty() ? 0 : textWidth + 2 * pad);
    result.height = options.boxHeight > 0 ? options.boxHeight : (lines.empty() ? 0 : textHeight + 2 * pad);

    const float innerWidth = result.width - 2 * pad;
    // Height 100 without padding and 40 of text leave 60 free: the block's top is at 100 for Top,
    // 70 for Center and 40 for Bottom.
    const float blockTop = result.height - pad - (result.height - 2 * pad - textHeight) * alignFactor(options.vAlign);
    LineMeasure measure(text, metrics, options.additionalKerning);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float baseline = blockTop - metrics.ascender() - static_cast<float>(n) * metrics.lineHeight();
        const float left = pad + (innerWidth - line.width) * alignFactor(options.hAlign);
        float pen = 0;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            pen = measure.penBefore(line.begin, i, pen);
            // Blanks yield no glyph but still move the pen.
            if (!isBlank(text[i])) result.glyphs.push_back({text[i], left + pen, baseline});
            pen += metrics.advance(text[i]);
        }
    }
    return result;
}

}  // namespace engine
