// Atlas pages: the small pictures of one resource folder and size class copied onto as few
// pages as fit, each with a frame list of lines "NAME X Y WIDTH HEIGHT" (pixels, origin
// top-left) that the engine's frame cache reads. Every picture keeps a 2 px border of its own
// edge pixels repeated, so filtered or scaled drawing never picks up a neighbour. Pictures are
// neither rotated nor trimmed: a frame is exactly the picture file. Drawing the pictures is
// Render's work.
#pragma once

#include "core/Picture.h"
#include "core/PngFile.h"
#include "core/Render.h"
#include "core/SizeClass.h"

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

inline constexpr int kAtlasMaxPageSide = 2048;
inline constexpr int kAtlasPadding = 2;
// Larger pictures (and every full-screen one) stay single files.
inline constexpr int kAtlasMaxPictureSide = 1024;

// Page n of a folder is "atlas<n>.png" with its frame list "atlas<n>.txt".
std::string atlasPageName(int page);
std::string atlasFrameListName(int page);

// Whether the picture goes on a page at that size class.
bool belongsOnAtlasPage(const Picture& picture, const SizeClass& size);

struct AtlasEntry {
    std::string name;          // the picture's file name, as the frame list names it
    cairo_surface_t* surface;  // its ARGB32 rendering
};

struct AtlasPage {
    Surface image;
    std::string frameList;
};

// The pages for these pictures, frames listed in the entries' order. Pictures too large for a
// page are left out.
std::vector<AtlasPage> composeAtlasPages(const std::vector<AtlasEntry>& entries);

// Writes pages as atlas0.. into the folder and removes higher-numbered pages an earlier run
// left there. False, with a line printed, when a file cannot be written.
bool writeAtlasPages(const std::vector<AtlasPage>& pages, const std::filesystem::path& folder,
                     PngPacking packing = PngPacking::Quick);

}  // namespace artgen
