#include "core/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace artgen {
namespace {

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
    bool place(int cellWidth, int cellHeight, int maxSide, int& x, int& y) {
        for (Shelf& shelf : shelves) {
            if (cellHeight > shelf.height || shelf.usedWidth + cellWidth > maxSide) continue;
            x = shelf.usedWidth;
            y = shelf.y;
            shelf.usedWidth += cellWidth;
            usedWidth = std::max(usedWidth, shelf.usedWidth);
            return true;
        }
        if (usedHeight + cellHeight > maxSide) return false;
        shelves.push_back({usedHeight, cellHeight, cellWidth});
        x = 0;
        y = usedHeight;
        usedHeight += cellHeight;
        usedWidth = std::max(usedWidth, cellWidth);
        return true;
    }
};

}  // namespace

PackResult packShelves(const std::vector<PackSize>& sizes, int maxPageSide, int padding) {
    PackResult result;
    result.placements.resize(sizes.size());
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves full; ties by width, then input order, for a stable result.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (sizes[a].height != sizes[b].height) return sizes[a].height > sizes[b].height;
        return sizes[a].width > sizes[b].width;
    });
    std::vector<Page> pages;
    for (const std::size_t index : order) {
        const int cellWidth = sizes[index].width + 2 * padding;
        const int cellHeight = sizes[index].height + 2 * padding;
        if (sizes[index].width < 1 || sizes[index].height < 1 || cellWidth > maxPageSide || cellHeight > maxPageSide)
            continue;
        int x = 0, y = 0;
        std::size_t page = 0;
        while (page < pages.size() && !pages[page].place(cellWidth, cellHeight, maxPageSide, x, y))
            ++page;
        if (page == pages.size()) {
            pages.emplace_back();
            pages.back().place(cellWidth, cellHeight, maxPageSide, x, y);
        }
        result.placements[index] = {static_cast<int>(page), x + padding, y + padding};
    }
    for (const Page& page : pages)
        result.pages.push_back({page.usedWidth, page.usedHeight});
    return result;
}

}  // namespace artgen
