/*
 * Packs small rendered pictures onto shared page images and writes each page as a PNG with a text
 * list of frame positions. composeAtlasPages measures the surfaces, has packShelves place them,
 * then copies the pixels and builds the lists in memory. writeAtlasPages puts the results on disk,
 * where a page's number is its index in the vector.
 */
#include "core/AtlasPages.h"

#include "core/BinaryFile.h"
#include "core/ShelfPacker.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <system_error>

namespace artgen {
namespace {

// Copies the picture to (x, y) and repeats its edge pixels `padding` times around it.
void copyExtruded(cairo_surface_t* picture, cairo_surface_t* page, int x, int y, int padding) {
    // The caller must leave `padding` free pixels on each side of the target rectangle, since
    // nothing here checks the page bounds.
    const int w = cairo_image_surface_get_width(picture);
    const int h = cairo_image_surface_get_height(picture);
    const int sourceStride = cairo_image_surface_get_stride(picture);
    const int pageStride = cairo_image_surface_get_stride(page);
    const unsigned char* source = cairo_image_surface_get_data(picture);
    unsigned char* target = cairo_image_surface_get_data(page);
    for (int row = -padding; row < h + padding; ++row) {
        // Clamping makes the border rows reuse the nearest picture row: with h = 10 and padding =
        // 2, rows -2 and -1 copy row 0, and rows 10 and 11 copy row 9.
        const auto* from = reinterpret_cast<const std::uint32_t*>(
            source + static_cast<std::ptrdiff_t>(std::clamp(row, 0, h - 1)) * sourceStride);
        auto* to = reinterpret_cast<std::uint32_t*>(target + static_cast<std::ptrdiff_t>(y + row) * pageStride) + x;
        std::memcpy(to, from, static_cast<std::size_t>(w) * sizeof(std::uint32_t));
        // This runs on the border rows too, so the corners are filled with the picture's corner
        // pixels.
        for (int i = 1; i <= padding; ++i) {
            to[-i] = from[0];
            to[w - 1 + i] = from[w - 1];
        }
    }
}

}  // namespace

std::string atlasPageName(int page) { return "atlas" + std::to_string(page) + ".png"; }

std::string atlasFrameListName(int page) { return "atlas" + std::to_string(page) + ".txt"; }

bool belongsOnAtlasPage(const Picture& picture, const SizeClass& size) {
    // The first test uses the unscaled width, because a full-screen picture could shrink below the
    // side limit in a small size class: 1368 at half scale is 684.
    return picture.width < kScreenWidth && scaledLength(picture.width, size) <= kAtlasMaxPictureSide &&
           scaledLength(picture.height, size) <= kAtlasMaxPictureSide;
}

std::vector<AtlasPage> composeAtlasPages(const std::vector<AtlasEntry>& entries) {
    std::vector<PackSize> sizes;
    for (const AtlasEntry& entry : entries)
        sizes.push_back({cairo_image_surface_get_width(entry.surface), cairo_image_surface_get_height(entry.surface)});
    const PackResult packed = packShelves(sizes, kAtlasMaxPageSide, kAtlasPadding);
    std::vector<AtlasPage> pages;
    for (const PackSize& size : packed.pages) {
        Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height));
        cairo_surface_flush(image.get());
        pages.push_back({std::move(image), ""});
    }
    // Sizes, placements and entries share one index, so sizes must hold one element per entry, in
    // the same order.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PackPlacement& at = packed.placements[i];
        // A negative page marks a picture that got no place.
        if (at.page < 0) continue;
        AtlasPage& page = pages[static_cast<std::size_t>(at.page)];
        copyExtruded(entries[i].surface, page.image.get(), at.x, at.y, kAtlasPadding);
        // The position and size describe the picture alone, without its repeated border.
        page.frameList += entries[i].name + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                          std::to_string(sizes[i].width) + " " + std::to_string(sizes[i].height) + "\n";
    }
    // The pixels were written behind cairo's back, so it must be told before it next uses the
    // surface.
    for (AtlasPage& page : pages)
        cairo_surface_mark_dirty(page.image.get());
    return pages;
}

bool writeAtlasPages(const std::vector<AtlasPage>& pages, const std::filesystem::path& folder, PngPacking packing) {
    bool ok = true;
    int number = 0;
    for (const AtlasPage& page : pages) {
        // The write stands before `&& ok` so that one failure does not stop the remaining files
        // from being written.
        ok = writePng(page.image.get(), folder / atlasPageName(number), packing) && ok;
        const auto* text = reinterpret_cast<const std::uint8_t*>(page.frameList.data());
        ok = writeBinaryFile(folder / atlasFrameListName(number), std::span(text, page.frameList.size())) && ok;
        ++number;
    }
    // A page left from a run with more pages would still be read.
    for (std::error_code error;; ++number) {
        const bool hadPage = std::filesystem::remove(folder / atlasPageName(number), error);
        const bool hadList = std::filesystem::remove(folder / atlasFrameListName(number), error);
        if (!hadPage && !hadList) break;
    }
    return ok;
}

}  // namespace artgen
