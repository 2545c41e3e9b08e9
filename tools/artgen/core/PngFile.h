// Writes a Cairo ARGB32 image surface as an 8-bit RGBA PNG with fast zlib compression, so
// the whole picture set is written in a few seconds. Reading PNGs is not done here.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace artgen {

// The complete PNG file for an ARGB32 or RGB24 image surface; empty for other formats or
// when compression fails.
std::vector<std::uint8_t> encodePng(cairo_surface_t* surface);

}  // namespace artgen
