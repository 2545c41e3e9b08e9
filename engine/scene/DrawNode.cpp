/*
 * Turns each shape into indexed triangles appended to one StaticMesh, which draw() hands over
 * whole with the node's transform, displayed opacity and blend function. Both shape methods check
 * their input and vertex count before beginShape(), offset their indices by the index it returns,
 * and close with endShape() given the counts they really added.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color) {
    segments = std::max(segments, 3u);
    const std::size_t added = segments + 1;
    // A disc too big for one run is dropped whole, before the mesh is touched.
    if (added > StaticMesh::kVerticesPerRun) return;
    const std::uint16_t centreIndex = mesh_.beginShape(added);
    const Color4B fill(color);
    // Rim directions depend only on the segment count, so discs of equal count in a row reuse the
    // sines and cosines.
    if (unitCircle_.size() != segments) {
        unitCircle_.clear();
        for (unsigned i = 0; i < segments; ++i) {
            const double angle = 2 * std::numbers::pi * i / segments;
            unitCircle_.emplace_back(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
        }
    }
    mesh_.addVertex({centre.x, centre.y, fill, 0, 0});
    for (unsigned i = 0; i < segments; ++i) {
        mesh_.addVertex({centre.x + radius * unitCircle_[i].x, centre.y + radius * unitCircle_[i].y, fill, 0, 0});
        mesh_.addIndex(centreIndex);
        mesh_.addIndex(static_cast<std::uint16_t>(centreIndex + 1 + i));
        // The modulo closes the fan: with 3 segments the last triangle joins the centre to rim
        // vertices 3 and 1.
        mesh_.addIndex(static_cast<std::uint16_t>(centreIndex + 1 + (i + 1) % segments));
    }
    mesh_.endShape(added, 3 * segments);
}

void DrawNode::drawBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Color4F& outerColor,
                        const Color4F& innerColor) {
    const std::size_t points = outer.size();
    if (points < 3 || inner.size() != points) return;
    const std::size_t added = 2 * points;
    if (added > StaticMesh::kVerticesPerRun) return;
    const std::uint16_t first = mesh_.beginShape(added);
    const Color4B outside(outerColor), inside(innerColor);
    // Outer and inner points alternate, so pair i sits at offsets 2i and 2i + 1.
    for (std::size_t i = 0; i < points; ++i) {
        mesh_.addVertex({outer[i].x, outer[i].y, outside, 0, 0});
        mesh_.addVertex({inner[i].x, inner[i].y, inside, 0, 0});
    }
    for (std::size_t i = 0; i < points; ++i) {
        // Wraps the last pair onto the first: with 3 points, offsets 6 and 7 become 0 and 1.
        const auto at = [&](std::size_t k) { return static_cast<std::uint16_t>(first + k % added); };
        const std::size_t o = 2 * i;
        // Two triangles join this pair of points to the next.
        for (std::size_t k : {o, o + 1, o + 2, o + 1, o + 3, o + 2})
            mesh_.addIndex(at(k));
    }
    mesh_.endShape(added, 6 * points);
}

void DrawNode::clear() { mesh_.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.drawStaticMesh(mesh_, nodeToWorld, getDisplayedOpacity(), blend_);
}

}  // namespace engine
