// 2D affine transforms: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
// `outer * inner` applies inner first, so parentToWorld * nodeToParent = nodeToWorld.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

struct AffineTransform {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scaling(float sx, float sy);
    // Degrees, positive clockwise (y up).
    static AffineTransform rotation(float degrees);

    AffineTransform operator*(const AffineTransform& inner) const;
    // The inverse; the identity when the transform is singular.
    AffineTransform inverted() const;
    bool isInvertible() const;

    Vec2 apply(const Vec2& point) const;
    // The linear part only (for directions and offsets).
    Vec2 applyToVector(const Vec2& vector) const;
    // The axis-aligned box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
