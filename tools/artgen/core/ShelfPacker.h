// Places rectangles on as few pages as fit with a shelf packer: tallest first, each on the
// first shelf of the first page with room, a new shelf or page when none has; of the page
// widths tried, the one with the fewest pages and then the least area is kept. Deterministic:
// the same sizes in the same order always give the same placements. Knows nothing about
// pixels or files (AtlasPages composes and writes the pages).
#pragma once

#include <vector>

namespace artgen {

struct PackSize {
    int width;
    int height;
};

struct PackPlacement {
    int page = -1;  // -1: larger than a page, left out
    int x = 0;      // top-left corner of the rectangle itself, inside its padding
    int y = 0;
};

struct PackResult {
    std::vector<PackPlacement> placements;  // one per input size, in input order
    std::vector<PackSize> pages;            // each page just large enough for what it holds
};

// Every rectangle gets `padding` free pixels on each side inside its page; a page is at most
// maxPageSide square.
PackResult packShelves(const std::vector<PackSize>& sizes, int maxPageSide, int padding);

}  // namespace artgen
