#include "draw/Felt.h"

#include <algorithm>
#include <cstdint>

namespace artgen::draw {
namespace {

// A fixed tile of grey flecks from a small linear congruential generator: the same bytes
// on every run.
cairo_surface_t* grainTile() {
    static cairo_surface_t* tile = [] {
        constexpr int size = 128;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        std::uint32_t state = 0x2545F491u;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                state = state * 1664525u + 1013904223u;
                const auto v = static_cast<unsigned char>(state >> 24);
                const bool light = (state >> 8) & 1u;
                // Premultiplied: a light or dark fleck of alpha v/4.
                const auto a = static_cast<unsigned char>(v / 4);
                const unsigned char c = light ? a : 0;
                std::uint32_t* pixel = reinterpret_cast<std::uint32_t*>(data + y * stride) + x;
                *pixel = (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(c) << 16) |
                         (static_cast<std::uint32_t>(c) << 8) | c;
            }
        cairo_surface_mark_dirty(surface);
        return surface;
    }();
    return tile;
}

}  // namespace

void addGrain(cairo_t* cr, double strength) {
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(grainTile());
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, 1.5, 1.5);  // one fleck per 2/3 master point
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_set_source(cr, pattern);
    cairo_paint_with_alpha(cr, strength);
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
}

void drawFelt(cairo_t* cr, double w, double h, const Colour& base) {
    cairo_rectangle(cr, 0, 0, w, h);
    setRadial(cr, w / 2, h * 0.45, std::max(w, h) * 0.7, base.lighter(0.12), base.darker(0.55));
    cairo_fill_preserve(cr);
    addGrain(cr, 0.5);
    // Vignette: darken the corners a little more. It eases in from the centre (a smoothstep in
    // many stops) so no ring shows where it begins.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, std::max(w, h) * 0.75);
    constexpr int kStops = 16;
    for (int i = 0; i <= kStops; ++i) {
        const double t = static_cast<double>(i) / kStops;
        const double eased = t < 0.35 ? 0 : (t - 0.35) / 0.65;
        cairo_pattern_add_color_stop_rgba(vignette, t, 0, 0, 0, 0.55 * eased * eased * (3 - 2 * eased));
    }
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

}  // namespace artgen::draw
