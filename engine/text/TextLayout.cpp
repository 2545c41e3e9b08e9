#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {

namespace {

// The no-break space is not listed, so lines do not wrap at it.
bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\x3000'; }

// Han, kana, hangul and their punctuation and full-width forms: scripts written without
// blanks, where a line may end between any two characters.
bool isIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Closing punctuation never starts a line and opening punctuation never ends one.
bool startsNoLine(char32_t c) {
    return std::u32string_view(U"\uFF0C\u3002\uFF01\uFF1F\u3001\uFF1B\uFF1A\uFF09\u300B\u300D\u300F\u201D\u2019"
                               U"\u2026\uFF05,.!?;:)%").find(c) != std::u32string_view::npos;
}
bool endsNoLine(char32_t c) {
    return std::u32string_view(U"\uFF08\u300A\u300C\u300E\u201C\u2018($").find(c) != std::u32string_view::npos;
}

// A break between two neighbours with no blank between them.
bool mayBreakBetween(char32_t before, char32_t after) {
    if (isBlank(before) || isBlank(after)) return false;
    if (!isIdeographic(before) && !isIdeographic(after)) return false;
    return !startsNoLine(after) && !endsNoLine(before);
}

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

// Greedy breaking of one paragraph (no line feeds inside) at blanks and between ideographs; a
// word wider than the limit is broken between characters so nothing runs outside the box.
void breakParagraph(std::size_t begin, std::size_t end, float limit, LineMeasure& measure, const std::u32string& text,
                    TextMetrics& metrics, std::vector<Line>& lines) {
    if (begin == end || limit <= 0) {
        lines.push_back({begin, end, measure.width(begin, end)});
        return;
    }
    std::size_t lineStart = begin;
    while (true) {
        float pen = 0;
        std::size_t breakAt = end;  // the last place this line may end: a blank after a word, or before an ideograph
        std::size_t lineEnd = end;
        std::size_t next = end;
        for (std::size_t i = lineStart; i < end; ++i) {
            const float after = measure.penBefore(lineStart, i, pen) + metrics.advance(text[i]);
            const bool breakHere = i > lineStart && ((isBlank(text[i]) && !isBlank(text[i - 1])) ||
                                                     mayBreakBetween(text[i - 1], text[i]));
            if (after > limit && i > lineStart && !isBlank(text[i])) {
                if (breakHere) breakAt = i;
                lineEnd = next = breakAt != end ? breakAt : i;
                break;
            }
            if (breakHere) breakAt = i;
            pen = after;
        }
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
