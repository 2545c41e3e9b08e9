/*
 * Stores the cover as a row-major grid of flags and converts points to cells by shifting them half
 * the size and dividing by the cell edge. Erasing clips its disc to the grid, while the query does
 * not, so a circle that crosses the cover's edge reads as covered. A running count of erased cells
 * gives the share without a scan.
 */
#include "minigames/scratch/ScratchCoverMask.h"

#include <algorithm>
#include <cmath>

ScratchCoverMask::ScratchCoverMask(const engine::Size& size, float cellSize)
    : size_(size), cell_(std::max(1.f, cellSize)) {
    // Rounding up keeps a partial last cell: a width of 25 in cells of 10 makes 3 columns.
    columns_ = std::max(0, static_cast<int>(std::ceil(size.width / cell_)));
    rows_ = std::max(0, static_cast<int>(std::ceil(size.height / cell_)));
    erased_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), false);
}

// Floor, not a plain cast: with width 100 and cell 10, x = -53 gives -0.3, which must become
// column -1 (outside) and not 0.
int ScratchCoverMask::columnOf(float x) const { return static_cast<int>(std::floor((x + size_.width / 2) / cell_)); }
int ScratchCoverMask::rowOf(float y) const { return static_cast<int>(std::floor((y + size_.height / 2) / cell_)); }
float ScratchCoverMask::cellCentreX(int column) const {
    return (static_cast<float>(column) + 0.5f) * cell_ - size_.width / 2;
}
float ScratchCoverMask::cellCentreY(int row) const {
    return (static_cast<float>(row) + 0.5f) * cell_ - size_.height / 2;
}

void ScratchCoverMask::eraseDisc(const engine::Vec2& centre, float radius) {
    // A disc wholly outside the grid leaves first above last, so the loops do nothing.
    const int firstColumn = std::max(0, columnOf(centre.x - radius));
    const int lastColumn = std::min(columns_ - 1, columnOf(centre.x + radius));
    const int firstRow = std::max(0, rowOf(centre.y - radius));
    const int lastRow = std::min(rows_ - 1, rowOf(centre.y + radius));
    const float radiusSquared = radius * radius;
    for (int row = firstRow; row <= lastRow; ++row) {
        const float dy = cellCentreY(row) - centre.y;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const float dx = cellCentreX(column) - centre.x;
            if (dx * dx + dy * dy > radiusSquared) continue;
            const std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + column;
            // Overlapping discs meet the same cells again; counting a cell once keeps the share at
            // or below 1.
            if (!erased_[index]) {
                erased_[index] = true;
                ++erasedCount_;
            }
        }
    }
}

void ScratchCoverMask::clear() {
    std::fill(erased_.begin(), erased_.end(), false);
    erasedCount_ = 0;
}

bool ScratchCoverMask::isErasedAround(const engine::Vec2& point, float radius) const {
    const int pointColumn = columnOf(point.x), pointRow = rowOf(point.y);
    const auto erasedAt = [this](int column, int row) {
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return false;
        return static_cast<bool>(erased_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + column]);
    };
    // Tested apart from the loop: with a small radius no cell centre may lie inside the circle,
    // and the loop alone would then answer true.
    if (!erasedAt(pointColumn, pointRow)) return false;
    const float radiusSquared = radius * radius;
    for (int row = rowOf(point.y - radius); row <= rowOf(point.y + radius); ++row) {
        const float dy = cellCentreY(row) - point.y;
        for (int column = columnOf(point.x - radius); column <= columnOf(point.x + radius); ++column) {
            const float dx = cellCentreX(column) - point.x;
            if (dx * dx + dy * dy <= radiusSquared && !erasedAt(column, row)) return false;
        }
    }
    return true;
}

float ScratchCoverMask::erasedShare() const {
    // A grid without cells answers 0 instead of dividing by zero.
    return erased_.empty() ? 0.f : static_cast<float>(erasedCount_) / static_cast<float>(erased_.size());
}
