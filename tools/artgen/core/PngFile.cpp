/*
 * Builds a complete PNG in memory from a cairo surface. Pixels become filtered RGBA rows, the rows
 * are packed into one zlib stream, and the stream is wrapped in chunks behind the file signature.
 * The header chunk has to come first and the end chunk last.
 */
#include "core/PngFile.h"

#include <zlib.h>

#include <string_view>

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

// Rows of straight (not premultiplied) RGBA, each led by filter type 1 (difference to the
// pixel on the left), which keeps gradients small at a fast compression level.
std::vector<std::uint8_t> filteredRows(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // RGB24 leaves the top byte undefined: those pixels are opaque.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    std::vector<std::uint8_t> rows;
    rows.reserve(static_cast<std::size_t>(h) * (1 + 4 * static_cast<std::size_t>(w)));
    std::vector<std::uint8_t> row(4 * static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed 4 * w. Reading whole 32-bit words keeps the shifts
        // below independent of the machine's byte order.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[x];
            const unsigned a = opaque ? 255u : p >> 24;
            std::uint8_t* rgba = &row[4 * static_cast<std::size_t>(x)];
            for (int c = 0; c < 3; ++c) {
                const unsigned premultiplied = (p >> (16 - 8 * c)) & 0xFFu;
                // Divides the alpha back out, rounding to nearest: 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128. Alpha 0 is caught first, since it would divide by zero.
                rgba[c] = a == 0 ? 0 : static_cast<std::uint8_t>((premultiplied * 255 + a / 2) / a);
            }
            rgba[3] = static_cast<std::uint8_t>(a);
        }
        rows.push_back(1);
        // Differences wrap modulo 256, as the filter defines: 10 after 250 is stored as 16. The
        // first pixel has no left neighbour and is stored unchanged. The row itself stays
        // unfiltered, because the next pixel is compared with the original bytes.
        for (std::size_t i = 0; i < row.size(); ++i)
            rows.push_back(static_cast<std::uint8_t>(row[i] - (i >= 4 ? row[i - 4] : 0)));
    }
    return rows;
}

}  // namespace

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return {};
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const std::vector<std::uint8_t> raw = filteredRows(surface);
    // This worst-case size is enough for any input; compress2 then replaces it with the real
    // length.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 3) != Z_OK) return {};
    packed.resize(packedSize);

    std::vector<std::uint8_t> header;
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_width(surface)));
    putBigEndian(header, static_cast<std::uint32_t>(cairo_image_surface_get_height(surface)));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace

    std::vector<std::uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});
    return file;
}

}  // namespace artgen
