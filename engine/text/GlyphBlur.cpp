/*
 * Blurs a glyph's coverage with a horizontal and then a vertical box pass, which together act as
 * one square box apart from rounding. Each pass keeps a running sum, so the cost per pixel does
 * not grow with the radius.
 */
#include "engine/text/GlyphBlur.h"

#include <cstddef>

namespace engine {

namespace {

// One box pass along rows (stride 1) or columns (stride = width) of a w x h image.
void boxPass(const std::vector<int>& in, std::vector<int>& out, int count, int length, int step, int lineStep,
             int radius) {
    const int window = 2 * radius + 1;
    for (int line = 0; line < count; ++line) {
        const int base = line * lineStep;
        int sum = 0;
        // Holds pixels 0 to radius - 1; the first step of the loop below adds pixel `radius`.
        for (int k = 0; k < radius && k < length; ++k)
            sum += in[static_cast<std::size_t>(base + k * step)];
        for (int k = 0; k < length; ++k) {
            const int enter = k + radius;
            const int leave = k - radius - 1;
            if (enter < length) sum += in[static_cast<std::size_t>(base + enter * step)];
            if (leave >= 0) sum -= in[static_cast<std::size_t>(base + leave * step)];
            // Dividing by the full window at the ends too counts pixels outside as zero: with
            // radius 1, 0 255 0 becomes 85 85 85.
            out[static_cast<std::size_t>(base + k * step)] = sum / window;
        }
    }
}

}  // namespace

GlyphBitmap blurGlyph(const GlyphBitmap& source, int radius) {
    if (radius <= 0 || source.width == 0 || source.height == 0) return source;
    GlyphBitmap result;
    result.width = source.width + 2 * radius;
    result.height = source.height + 2 * radius;
    // The origin moves outward with the added border, so the glyph itself stays in place relative
    // to the pen.
    result.left = source.left - radius;
    result.top = source.top + radius;
    const std::size_t pixels = static_cast<std::size_t>(result.width) * static_cast<std::size_t>(result.height);
    std::vector<int> a(pixels, 0);
    std::vector<int> b(pixels, 0);
    for (int y = 0; y < source.height; ++y)
        for (int x = 0; x < source.width; ++x)
            a[static_cast<std::size_t>((y + radius) * result.width + x + radius)] =
                source.coverage[static_cast<std::size_t>(y * source.width + x)];
    boxPass(a, b, result.height, result.width, 1, result.width, radius);
    boxPass(b, a, result.width, result.height, result.width, 1, radius);
    result.coverage.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i)
        result.coverage[i] = static_cast<std::uint8_t>(a[i]);
    return result;
}

}  // namespace engine
