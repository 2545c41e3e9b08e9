// Looking up pictures of the catalogue and reading the pixels artgen renders for them.
#pragma once

#include "core/Catalogue.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace arttest {

inline const artgen::Picture* pictureNamed(const std::string& name) {
    for (const artgen::Picture& picture : artgen::allPictures())
        if (picture.name == name) return &picture;
    return nullptr;
}

// A premultiplied ARGB pixel of an image surface.
inline std::uint32_t pixelAt(cairo_surface_t* surface, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                  y * cairo_image_surface_get_stride(surface))[x];
}

struct Rgb {
    double r, g, b;
};

// A premultiplied pixel laid over an opaque backdrop.
inline Rgb over(std::uint32_t pixel, const Rgb& backdrop) {
    const double a = (pixel >> 24) / 255.0;
    return {((pixel >> 16) & 0xFF) / 255.0 + backdrop.r * (1 - a), ((pixel >> 8) & 0xFF) / 255.0 + backdrop.g * (1 - a),
            (pixel & 0xFF) / 255.0 + backdrop.b * (1 - a)};
}

}  // namespace arttest
