// Which parts of the scratch card's cover have been rubbed away: the same discs the cover's stencil
// draws, kept as a grid of cells so the game can ask whether the cover is really gone around a
// point. Points are in the card's coordinates (origin at the card centre); the grid spans a
// rectangle of the given size around that origin, and nothing outside it is ever erased.
#pragma once

#include "engine/base/Geometry.h"

#include <vector>

class ScratchCoverMask {
public:
    // A whole cover of `size`, in cells of `cellSize` points (at least 1).
    ScratchCoverMask(const engine::Size& size, float cellSize);
    ScratchCoverMask() : ScratchCoverMask(engine::Size(), 1.f) {}

    // Erases every cell whose centre lies within `radius` of `centre`.
    void eraseDisc(const engine::Vec2& centre, float radius);
    // The cover is whole again.
    void clear();
    // Whether every cell whose centre lies within `radius` of `point` is erased (for radius 0, the
    // cell holding the point). Parts outside the grid count as covered.
    bool isErasedAround(const engine::Vec2& point, float radius) const;
    // The share of all cells erased, 0 to 1.
    float erasedShare() const;

private:
    int columnOf(float x) const;
    int rowOf(float y) const;
    float cellCentreX(int column) const;
    float cellCentreY(int row) const;

    engine::Size size_;
    float cell_ = 1.f;
    int columns_ = 0, rows_ = 0;
    std::vector<bool> erased_;
    int erasedCount_ = 0;
};
