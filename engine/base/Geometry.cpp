/*
 * Tests and combines points and rectangles by comparing the edges that the rectangle getters
 * derive from origin and size. The comparisons take the minimum edge to be no greater than the
 * maximum, so sizes are expected to be non-negative.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::hypot(x, y); }

bool Rect::containsPoint(const Vec2& point) const {
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
    return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
             other.getMaxY() < getMinY());
}

// An empty rectangle still counts as a point: joining {0,0,0,0} with {10,10,5,5} gives
// {0,0,15,15}.
Rect Rect::unionWithRect(const Rect& other) const {
    const float minX = std::min(getMinX(), other.getMinX());
    const float minY = std::min(getMinY(), other.getMinY());
    const float maxX = std::max(getMaxX(), other.getMaxX());
    const float maxY = std::max(getMaxY(), other.getMaxY());
    return {minX, minY, maxX - minX, maxY - minY};
}

Rect Rect::intersection(const Rect& other) const {
    const float minX = std::max(getMinX(), other.getMinX());
    const float minY = std::max(getMinY(), other.getMinY());
    const float maxX = std::min(getMaxX(), other.getMaxX());
    const float maxY = std::min(getMaxY(), other.getMaxY());
    // Strict comparisons let touching rectangles through: spans 0..10 and 10..20 give width 0 at x
    // = 10 but keep the shared height.
    if (maxX < minX || maxY < minY) return {minX, minY, 0, 0};
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
