// Atlas packing: placements that never overlap and keep their padding, pictures too large for
// a page left out, the same result every time, and composed pages whose borders repeat each
// picture's edge pixels.
#include "ArtPictures.h"
#include "core/AtlasPages.h"
#include "core/ShelfPacker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using artgen::PackSize;
using arttest::pixelAt;

// Runs the packer over small hand-worked cases and checks the page count, the bounds, the spacing
// and which sizes were refused, then packs again to see that the placements repeat. Placements are
// matched to sizes by index, so there must be one for every input, refused ones included.
TEST(ShelfPacker, PlacesWithoutOverlapInsideThePagesAndLeavesOutWhatCannotFit) {
    struct Case {
        const char* name;
        std::vector<PackSize> sizes;
        int maxSide, padding;
        std::size_t pages;
        std::vector<std::size_t> leftOut;
    };
    // With padding 2 each takes a 34 x 24 cell, so a 128 page holds 3 across and 5 down, 15 in
    // all, and 60 of them need 4 pages.
    const std::vector<PackSize> many(60, PackSize{30, 20});
    // Padding counts on both sides: 60 + 2 x 2 = 64 just fits, 61 + 4 = 65 does not. The mixed
    // sizes can share one page only tightly, with shelves 34, 16 and 14 high adding up to exactly
    // 64.
    const Case cases[] = {
        {"nothing", {}, 64, 2, 0, {}},
        {"one that fits exactly", {{60, 60}}, 64, 2, 1, {}},
        {"one a pixel too wide with its padding", {{61, 10}, {10, 10}}, 64, 2, 1, {0}},
        {"mixed heights share shelves", {{10, 30}, {20, 10}, {40, 20}, {5, 5}, {50, 12}}, 64, 2, 1, {}},
        {"more than a page holds opens pages", many, 128, 2, 4, {}},
        {"an empty picture is left out", {{0, 10}, {8, 8}}, 64, 1, 1, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const artgen::PackResult packed = artgen::packShelves(c.sizes, c.maxSide, c.padding);
        ASSERT_EQ(packed.placements.size(), c.sizes.size());
        EXPECT_EQ(packed.pages.size(), c.pages);
        std::vector<std::size_t> leftOut;
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            const artgen::PackPlacement& a = packed.placements[i];
            // A negative page marks a size that was not placed. Indices are gathered in ascending
            // order, as the expected lists are written.
            if (a.page < 0) {
                leftOut.push_back(i);
                continue;
            }
            // Bounds are checked against the page's own size, which may be smaller than the limit.
            const PackSize& page = packed.pages[static_cast<std::size_t>(a.page)];
            EXPECT_LE(page.width, c.maxSide);
            EXPECT_LE(page.height, c.maxSide);
            // The padding stays inside the page.
            EXPECT_GE(a.x, c.padding);
            EXPECT_GE(a.y, c.padding);
            EXPECT_LE(a.x + c.sizes[i].width + c.padding, page.width);
            EXPECT_LE(a.y + c.sizes[i].height + c.padding, page.height);
            // Looking back only at earlier placements tests each pair once.
            for (std::size_t j = 0; j < i; ++j) {
                const artgen::PackPlacement& b = packed.placements[j];
                // This also skips refused sizes, since their negative page never equals the valid
                // one of a.
                if (b.page != a.page) continue;
                // Padded cells are disjoint, so two pictures are 2 x padding apart at least.
                const bool apart = a.x + c.sizes[i].width + c.padding <= b.x - c.padding ||
                                   b.x + c.sizes[j].width + c.padding <= a.x - c.padding ||
                                   a.y + c.sizes[i].height + c.padding <= b.y - c.padding ||
                                   b.y + c.sizes[j].height + c.padding <= a.y - c.padding;
                EXPECT_TRUE(apart) << i << " and " << j;
            }
        }
        EXPECT_EQ(leftOut, c.leftOut);
        const artgen::PackResult again = artgen::packShelves(c.sizes, c.maxSide, c.padding);
        for (std::size_t i = 0; i < c.sizes.size(); ++i) {
            EXPECT_EQ(again.placements[i].page, packed.placements[i].page);
            EXPECT_EQ(again.placements[i].x, packed.placements[i].x);
            EXPECT_EQ(again.placements[i].y, packed.placements[i].y);
        }
    }
}

// A picture whose every pixel differs, so a copy from the wrong place shows.
artgen::Surface numbered(int w, int h, std::uint32_t base) {
    // Colours are opaque, so premultiplying changes nothing. The pixel's index sits in the low
    // bits under the base: a 7 x 5 picture counts from 0 to 34, well short of the red byte that
    // tells the two pictures apart.
    artgen::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_surface_flush(surface.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface.get()) +
                                             y * cairo_image_surface_get_stride(surface.get()))[x] =
                0xFF000000u | base | static_cast<std::uint32_t>(y * w + x);
    // Cairo must be told when pixels were written directly, just as it must be flushed before they
    // are touched.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// Reads the frame list back in the order of the entries and compares every page pixel of each
// frame, border included, with its source.
TEST(AtlasPages, CopiesEachPictureWithItsEdgesRepeatedAndListsItsFrame) {
    const artgen::Surface a = numbered(7, 5, 0x110000), b = numbered(3, 9, 0x220000);
    const std::vector<artgen::AtlasEntry> entries{{"a.png", a.get()}, {"sub/b.png", b.get()}};
    const std::vector<artgen::AtlasPage> pages = artgen::composeAtlasPages(entries);
    ASSERT_EQ(pages.size(), 1u);
    std::istringstream list(pages[0].frameList);
    const int pad = artgen::kAtlasPadding;
    for (const artgen::AtlasEntry& entry : entries) {
        std::string name;
        int x = 0, y = 0, w = 0, h = 0;
        ASSERT_TRUE(list >> name >> x >> y >> w >> h);
        EXPECT_EQ(name, entry.name);
        // The size is asserted, not just expected, because the loops below use it to index into
        // both images.
        ASSERT_EQ(w, cairo_image_surface_get_width(entry.surface));
        ASSERT_EQ(h, cairo_image_surface_get_height(entry.surface));
        // Clamping gives the expected border: for a width of 7, column -1 repeats column 0 and
        // column 7 repeats column 6, and the corners repeat the corner pixel.
        for (int py = -pad; py < h + pad; ++py)
            for (int px = -pad; px < w + pad; ++px)
                EXPECT_EQ(pixelAt(pages[0].image.get(), x + px, y + py),
                          pixelAt(entry.surface, std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1)))
                    << name << " at " << px << "," << py;
    }
    EXPECT_EQ(artgen::composeAtlasPages(entries)[0].frameList, pages[0].frameList);
}

TEST(AtlasPages, OnlySmallPicturesThatDoNotFillTheScreenGoOnPages) {
    // The drawing is an empty stub, as these pictures are only judged and not rendered.
    const auto never = [](cairo_t*, double, double) {};
    const artgen::SizeClass& large = artgen::kSizeClasses[2];
    const artgen::SizeClass& xlarge = artgen::kSizeClasses[3];
    EXPECT_TRUE(artgen::belongsOnAtlasPage({"M", "chip.png", 48, 48, never}, xlarge));
    // The same 600 x 400 plate is accepted here and refused one class up, so the limit applies to
    // the scaled size, not the master's.
    EXPECT_TRUE(artgen::belongsOnAtlasPage({"M", "plate.png", 600, 400, never}, large));
    EXPECT_FALSE(artgen::belongsOnAtlasPage({"M", "plate.png", 600, 400, never}, xlarge));
    EXPECT_FALSE(artgen::belongsOnAtlasPage({"M", "background.png", artgen::kScreenWidth, 768, never}, large));
}

}  // namespace
