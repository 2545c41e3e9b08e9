// Renders pictures to Cairo image surfaces and writes them as PNG files under
// <root>/<module>/<size>/<name>, with the atlas pages of each folder. Knows nothing about
// what a picture shows.
#pragma once

#include "core/Picture.h"
#include "core/SizeClass.h"

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Pixel size of a picture at a size class: master size times the class's scale.
int scaledLength(int masterPoints, const SizeClass& size);

// Draws the picture at the size class's scale onto a new transparent ARGB surface.
Surface renderPicture(const Picture& picture, const SizeClass& size);

// Writes a surface as PNG, creating parent folders. Prints a line and returns false on failure.
bool writePng(cairo_surface_t* surface, const std::filesystem::path& file);

// Renders every picture of the catalogue at every size class into the asset root (a language's
// folders emptied first, so they hold only this run's lettered pictures), spread
// over `threads` threads (0: the machine's cores, at most 4), then packs the small ones of
// each folder onto atlas pages beside them (AtlasPages.h). Returns false if any file could
// not be written.
bool writePictures(const std::filesystem::path& assetRoot, unsigned threads = 0);

}  // namespace artgen
