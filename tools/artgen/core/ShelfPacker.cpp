#include "core/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace artgen {
namespace {

// Page widths tried below the largest, a step apart.
constexpr int kWidthStep = 16;

struct Shelf {
    int y;
    int height;
    int usedWidth;
};

struct Page {
    std::vector<Shelf> shelves;
    int usedHeight = 0;
    int usedWidth = 0;

    // Top-left corner of a cell placed on this page, or false when it has no room.
    bool place(int cellWidth, int cellHeight, int maxWidth, int maxHeight, int& x, int& y) {
        for (Shelf& shelf : shelves) {
            if (cellHeight > shelf.height || shelf.usedWidth + cellWidth > maxWidth) continue;
            x = shelf.usedWidth;
            y = shelf.y;
            shelf.usedWidth += cellWidth;
            usedWidth = std::max(usedWidth, shelf.usedWidth);
            return true;
        }
        if (usedHeight + cellHeight > maxHeight) return false;
        shelves.push_back({usedHeight, cellHeight, cellWidth});
        x = 0;
        y = usedHeight;
        usedHeight += cellHeight;
        usedWidth = std::max(usedWidth, cellWidth);
        return true;
    }
};

}  // namespace

namespace {

// Shelves no wider than pageWidth, pages no taller than maxPageSide.
PackResult packAtWidth(const std::vector<PackSize>& sizes, const std::vector<std::size_t>& order, int pageWidth,
                       int maxPageSide, int padding) {
    PackResult result;
    result.placements.resize(sizes.size());
    std::vector<Page> pages;
    for (const std::size_t index : order) {
        const int cellWidth = sizes[index].width + 2 * padding;
        const int cellHeight = sizes[index].height + 2 * padding;
        if (sizes[index].width < 1 || sizes[index].height < 1 || cellWidth > pageWidth || cellHeight > maxPageSide)
            continue;
        int x = 0, y = 0;
        std::size_t page = 0;
        while (page < pages.size() && !pages[page].place(cellWidth, cellHeight, pageWidth, maxPageSide, x, y))
            ++page;
        if (page == pages.size()) {
            pages.emplace_back();
            pages.back().place(cellWidth, cellHeight, pageWidth, maxPageSide, x, y);
        }
        result.placements[index] = {static_cast<int>(page), x + padding, y + padding};
    }
    for (const Page& page : pages)
        result.pages.push_back({page.usedWidth, page.usedHeight});
    return result;
}

long long areaOf(const PackResult& result) {
    long long area = 0;
    for (const PackSize& page : result.pages)
        area += static_cast<long long>(page.width) * page.height;
    return area;
}

}  // namespace

PackResult packShelves(const std::vector<PackSize>& sizes, int maxPageSide, int padding) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves full; ties by width, then input order, for a stable result.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    // The full width first; a narrower page wins when it needs no more pages and less area.
    PackResult best = packAtWidth(sizes, order, maxPageSide, maxPageSide, padding);
    for (int width = maxPageSide - kWidthStep; width > 0; width -= kWidthStep) {
        PackResult narrower = packAtWidth(sizes, order, width, maxPageSide, padding);
        const auto placed = [](const PackResult& r) {
            return std::count_if(r.placements.begin(), r.placements.end(), [](const auto& p) { return p.page >= 0; });
        };
        if (placed(narrower) < placed(best)) break;
        if (narrower.pages.size() < best.pages.size() ||
            (narrower.pages.size() == best.pages.size() && areaOf(narrower) < areaOf(best)))
            best = std::move(narrower);
    }
    return best;
}

}  // namespace artgen
