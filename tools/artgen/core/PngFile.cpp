#include "core/PngFile.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

namespace artgen {
namespace {

// Highest byte first, as PNG wants it: 480 is written as 0, 0, 1, 224.
void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, but the checksum covers type and data, so typeAt is taken
// after the length has been written.
void putChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
    putBigEndian(out, static_cast<std::uint32_t>(crc));
}

// The surface as rows of straight (not premultiplied) RGBA.
std::vector<std::vector<std::uint8_t>> straightRows(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // RGB24 leaves the top byte undefined: those pixels are opaque.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    std::vector<std::vector<std::uint8_t>> rows(static_cast<std::size_t>(h),
                                                std::vector<std::uint8_t>(4 * static_cast<std::size_t>(w)));
    for (int y = 0; y < h; ++y) {
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[x];
            const unsigned a = opaque ? 255u : p >> 24;
            std::uint8_t* rgba = &rows[static_cast<std::size_t>(y)][4 * static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c) {
                const unsigned premultiplied = (p >> (16 - 8 * c)) & 0xFFu;
                rgba[c] = a == 0 ? 0 : static_cast<std::uint8_t>((premultiplied * 255 + a / 2) / a);
            }
            rgba[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rows;
}

std::uint8_t paeth(int left, int up, int upLeft) {
    const int guess = left + up - upLeft;
    const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
    return static_cast<std::uint8_t>(toLeft <= toUp && toLeft <= toUpLeft ? left : toUp <= toUpLeft ? up : upLeft);
}

// One row under PNG filter type 0..4, given the row above (zeros for the first).
void filterRow(int type, const std::vector<std::uint8_t>& row, const std::vector<std::uint8_t>& above,
               std::size_t pixelBytes, std::vector<std::uint8_t>& out) {
    out.resize(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = above[i];
        const int upLeft = i >= pixelBytes ? above[i - pixelBytes] : 0;
        const int predicted = type == 1   ? left
                              : type == 2 ? up
                              : type == 3 ? (left + up) / 2
                              : type == 4 ? paeth(left, up, upLeft)
                                          : 0;
        out[i] = static_cast<std::uint8_t>(row[i] - predicted);
    }
}

// The filtered image data: the given filter on every row, or (filter < 0) per row the one whose
// bytes, read as signed, sum smallest, the usual guess at what deflate packs best.
std::vector<std::uint8_t> filteredRows(const std::vector<std::vector<std::uint8_t>>& rows, std::size_t pixelBytes,
                                       int filter) {
    std::vector<std::uint8_t> filtered;
    if (rows.empty()) return filtered;
    filtered.reserve(rows.size() * (1 + rows.front().size()));
    const std::vector<std::uint8_t> none(rows.front().size(), 0);
    std::vector<std::uint8_t> candidate, best;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const std::vector<std::uint8_t>& above = y == 0 ? none : rows[y - 1];
        int bestType = filter;
        if (filter >= 0) {
            filterRow(filter, rows[y], above, pixelBytes, best);
        } else {
            unsigned long bestCost = ~0ul;
            for (int type = 0; type <= 4; ++type) {
                filterRow(type, rows[y], above, pixelBytes, candidate);
                unsigned long cost = 0;
                for (const std::uint8_t byte : candidate)
                    cost += byte < 128 ? byte : 256u - byte;
                if (cost < bestCost) bestCost = cost, bestType = type, best.swap(candidate);
            }
        }
        filtered.push_back(static_cast<std::uint8_t>(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    return filtered;
}

struct Palette {
    std::vector<std::uint32_t> colours;  // RGBA, big-endian order packed; translucent ones first
    std::vector<std::vector<std::uint8_t>> indexRows;
};

std::uint32_t packed(const std::uint8_t* rgba) {
    return std::uint32_t{rgba[0]} << 24 | std::uint32_t{rgba[1]} << 16 | std::uint32_t{rgba[2]} << 8 | rgba[3];
}

// The rows as palette indices, when they hold 256 colours or fewer; false otherwise.
bool toPalette(const std::vector<std::vector<std::uint8_t>>& rows, Palette& palette) {
    std::unordered_map<std::uint32_t, std::uint8_t> index;
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); i += 4)
            if (index.emplace(packed(&row[i]), 0).second && index.size() > 256) return false;
    for (const auto& [colour, unused] : index)
        palette.colours.push_back(colour);
    // Translucent entries first, so the transparency chunk stops at the last of them; then by value
    // so the same picture always gives the same file.
    std::sort(palette.colours.begin(), palette.colours.end(), [](std::uint32_t a, std::uint32_t b) {
        const bool aOpaque = (a & 0xFFu) == 0xFFu, bOpaque = (b & 0xFFu) == 0xFFu;
        return aOpaque != bOpaque ? bOpaque : a < b;
    });
    for (std::size_t i = 0; i < palette.colours.size(); ++i)
        index[palette.colours[i]] = static_cast<std::uint8_t>(i);
    for (const auto& row : rows) {
        std::vector<std::uint8_t>& indices = palette.indexRows.emplace_back(row.size() / 4);
        for (std::size_t i = 0; i < row.size(); i += 4)
            indices[i / 4] = index.at(packed(&row[i]));
    }
    return true;
}

bool zlibDeflate(const std::vector<std::uint8_t>& raw, int level, std::vector<std::uint8_t>& packedData) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    packedData.resize(size);
    if (compress2(packedData.data(), &size, raw.data(), static_cast<uLong>(raw.size()), level) != Z_OK) return false;
    packedData.resize(size);
    return true;
}

// libdeflate's slowest level packs some tenths smaller than zlib's best, in the same zlib stream.
bool thoroughDeflate(const std::vector<std::uint8_t>& raw, std::vector<std::uint8_t>& packedData) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(12);
    if (compressor == nullptr) return false;
    packedData.resize(libdeflate_zlib_compress_bound(compressor, raw.size()));
    const std::size_t size =
        libdeflate_zlib_compress(compressor, raw.data(), raw.size(), packedData.data(), packedData.size());
    libdeflate_free_compressor(compressor);
    packedData.resize(size);
    return size > 0;
}

// The filter choice (the best guess per row, or one filter for all rows) that zlib's best level packs
// smallest, then packed by the slower, tighter compressor.
bool compactImageData(const std::vector<std::vector<std::uint8_t>>& rows, std::size_t pixelBytes,
                      std::vector<std::uint8_t>& packedData) {
    std::vector<std::uint8_t> best, trial;
    std::size_t bestSize = 0;
    for (int filter = -1; filter <= 4; ++filter) {
        std::vector<std::uint8_t> filtered = filteredRows(rows, pixelBytes, filter);
        if (!zlibDeflate(filtered, Z_BEST_COMPRESSION, trial)) return false;
        if (best.empty() || trial.size() < bestSize) bestSize = trial.size(), best.swap(filtered);
    }
    return thoroughDeflate(best, packedData);
}

}  // namespace

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface, PngPacking packing) {
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return {};
    cairo_surface_flush(surface);
    const std::vector<std::vector<std::uint8_t>> rows = straightRows(surface);
    std::vector<std::uint8_t> packedData;
    // The quick form filters every row by the pixel on its left, which keeps gradients small at a
    // fast level.
    if (packing == PngPacking::Quick ? !zlibDeflate(filteredRows(rows, 4, 1), 3, packedData)
                                     : !compactImageData(rows, 4, packedData))
        return {};
    // A palette, where there is one, unless its own chunks cost more than it saves (a tiny picture).
    std::vector<std::uint8_t> colours, alphas, packedIndices;
    Palette palette;
    if (packing == PngPacking::Compact && toPalette(rows, palette) &&
        compactImageData(palette.indexRows, 1, packedIndices)) {
        for (const std::uint32_t colour : palette.colours) {
            colours.insert(colours.end(),
                           {static_cast<std::uint8_t>(colour >> 24), static_cast<std::uint8_t>(colour >> 16),
                            static_cast<std::uint8_t>(colour >> 8)});
            if ((colour & 0xFFu) != 0xFFu) alphas.push_back(static_cast<std::uint8_t>(colour));
        }
        const std::size_t chunkCost = 12 + colours.size() + (alphas.empty() ? 0 : 12 + alphas.size());
        if (packedIndices.size() + chunkCost < packedData.size())
            packedData.swap(packedIndices);
        else
            colours.clear();
    }
    const bool indexed = !colours.empty();

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)));
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
    // 8 bits, palette or RGBA, deflate, adaptive filters, no interlace
    header.insert(header.end(), {8, static_cast<std::uint8_t>(indexed ? 3 : 6), 0, 0, 0});

    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(file, "IHDR", header);
    if (indexed) {
        putChunk(file, "PLTE", colours);
        if (!alphas.empty()) putChunk(file, "tRNS", alphas);
    }
    putChunk(file, "IDAT", packedData);
    putChunk(file, "IEND", {});
    return file;
}

}  // namespace artgen
