// Writes a Cairo ARGB32 image surface as a PNG. The quick form (8-bit RGBA, one filter, fast zlib)
// keeps the whole picture set to a few seconds; the compact form (a palette where the picture has
// 256 colours or fewer, the best filter per row, zlib's best level) is for pictures whose bytes
// count, such as a language's lettered ones. Both are lossless: a reader gets the same RGBA back.
// Reading PNGs is not done here.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace artgen {

enum class PngPacking { Quick, Compact };

// The complete PNG file for an ARGB32 or RGB24 image surface; empty for other formats or
// when compression fails.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface, PngPacking packing = PngPacking::Quick);

}  // namespace artgen
