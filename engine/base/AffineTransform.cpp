/*
 * Implements 2D affine maps, x' = a*x + c*y + tx and y' = b*x + d*y + ty. A product applies its
 * right operand first: (A * B).apply(p) is A.apply(B.apply(p)), up to rounding.
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::rotation(float degrees) {
    // Clockwise with y up: (1,0) turns towards (0,−1). Quarter turns are exact.
    const double turned = std::fmod(static_cast<double>(degrees), 360.0);
    if (std::fmod(turned, 90.0) == 0.0) {
        static constexpr float kCos[4] = {1, 0, -1, 0};
        static constexpr float kSin[4] = {0, 1, 0, -1};
        // fmod keeps the sign, so the quotient runs from -3 to 3, and adding 4 before the
        // remainder gives an index of 0 to 3. For -90 that is -1 + 4 = 3; 450 is first reduced to
        // 90 and gives 1.
        const int quarter = (static_cast<int>(turned / 90.0) + 4) % 4;
        return {kCos[quarter], -kSin[quarter], kSin[quarter], kCos[quarter], 0, 0};
    }
    const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    return {cosine, -sine, sine, cosine, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& in) const {
    return {a * in.a + c * in.b, b * in.a + d * in.b,        a * in.c + c * in.d,
            b * in.c + d * in.d, a * in.tx + c * in.ty + tx, b * in.tx + d * in.ty + ty};
}

bool AffineTransform::isInvertible() const { return a * d - b * c != 0.f; }

AffineTransform AffineTransform::inverted() const {
    const float det = a * d - b * c;
    // A zero determinant flattens the plane and has no inverse. The identity returned then looks
    // like a valid result, so callers that care must ask isInvertible().
    if (det == 0.f) return identity();
    const float inv = 1.f / det;
    // The last two entries undo the offset. For scale 2 and offset (10, 0), det is 4, a becomes
    // 0.5 and tx becomes -20 / 4 = -5, so x = 10 maps back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

Vec2 AffineTransform::apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

// Leaves out tx and ty, since a direction or distance does not depend on the origin.
Vec2 AffineTransform::applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

Rect AffineTransform::apply(const Rect& rect) const {
    const Vec2 corners[4] = {apply(Vec2(rect.getMinX(), rect.getMinY())), apply(Vec2(rect.getMaxX(), rect.getMinY())),
                             apply(Vec2(rect.getMinX(), rect.getMaxY())), apply(Vec2(rect.getMaxX(), rect.getMaxY()))};
    // Rotation or a negative scale can make any corner the extreme one, so all four are compared.
    // The result is the upright bounding box: a 10 by 10 square turned by 45 degrees gives about
    // 14.1 by 14.1.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
