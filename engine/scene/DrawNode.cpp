#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr std::size_t kVerticesPerRun = 65536;
}

DrawNode* DrawNode::create() { return createAutoreleased<DrawNode>(); }

void DrawNode::drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color) {
    segments = std::max(segments, 3u);
    const std::size_t added = segments + 1;
    if (added > kVerticesPerRun) return;
    if (runs_.empty() || runs_.back().vertexCount + added > kVerticesPerRun)
        runs_.push_back({vertices_.size(), 0, indices_.size(), 0});
    Run& run = runs_.back();
    const auto centreIndex = static_cast<std::uint16_t>(run.vertexCount);
    const Color4B fill(color);
    if (unitCircle_.size() != segments) {
        unitCircle_.clear();
        for (unsigned i = 0; i < segments; ++i) {
            const double angle = 2 * std::numbers::pi * i / segments;
            unitCircle_.emplace_back(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)));
        }
    }
    vertices_.push_back({centre.x, centre.y, fill, 0, 0});
    for (unsigned i = 0; i < segments; ++i) {
        vertices_.push_back({centre.x + radius * unitCircle_[i].x, centre.y + radius * unitCircle_[i].y, fill, 0, 0});
        indices_.push_back(centreIndex);
        indices_.push_back(static_cast<std::uint16_t>(centreIndex + 1 + i));
        indices_.push_back(static_cast<std::uint16_t>(centreIndex + 1 + (i + 1) % segments));
    }
    run.vertexCount += added;
    run.indexCount += 3 * segments;
}

void DrawNode::clear() {
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (vertices_.empty()) return;
    world_.resize(vertices_.size());
    const float opacity = static_cast<float>(getDisplayedOpacity()) / 255.f;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const Vertex& local = vertices_[i];
        const Vec2 at = nodeToWorld.apply(Vec2(local.x, local.y));
        world_[i] = {at.x, at.y, local.color, 0, 0};
        world_[i].color.a = static_cast<std::uint8_t>(std::lround(local.color.a * opacity));
    }
    for (const Run& run : runs_) {
        renderer.drawTriangles(nullptr, nullptr, blend_, world_.data() + run.firstVertex, run.vertexCount,
                               indices_.data() + run.firstIndex, run.indexCount);
    }
}

}  // namespace engine
