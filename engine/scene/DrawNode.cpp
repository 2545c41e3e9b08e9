/*
 * Appends discs to one mesh and hands the whole mesh to the renderer at each draw. Node opacity is
 * applied at draw time, so a fade leaves the stored vertices alone.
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
    if (added > StaticMesh::kVerticesPerRun) return;
    const std::uint16_t centreIndex = mesh_.beginShape(added);
    const Color4B fill(color);
    // The directions depend only on the segment count, so discs of equal count share them whatever
    // their radius or centre.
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
        // The modulo closes the fan: with 3 segments and centre index 0 the triangles are 0 1 2, 0
        // 2 3 and 0 3 1.
        mesh_.addIndex(static_cast<std::uint16_t>(centreIndex + 1 + (i + 1) % segments));
    }
    // These counts must match what was added: the centre plus one rim vertex per segment, and
    // three indices per segment.
    mesh_.endShape(added, 3 * segments);
}

void DrawNode::clear() { mesh_.clear(); }

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    renderer.drawStaticMesh(mesh_, nodeToWorld, getDisplayedOpacity(), blend_);
}

}  // namespace engine
