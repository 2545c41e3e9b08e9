// Solid shapes (discs, bands between outlines) kept in one mesh and drawn as triangles in a single batch,
// however many there are (thousands of discs stay cheap). Shapes are in node
// space; the GL renderer keeps a big mesh in a buffer across frames, so an
// unchanged node costs no upload. Does not draw outlines or textured shapes.
#pragma once

#include "engine/base/PictureChanges.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticMesh.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

class DrawNode : public Node {
public:
    static DrawNode* create();

    // A filled disc as a fan of `segments` triangles (at least 3).
    void drawSolidCircle(const Vec2& centre, float radius, unsigned segments, const Color4F& color);
    // The band between two closed outlines of as many points each (point i of one faces point i of the
    // other), coloured from `outerColor` along the first to `innerColor` along the second: a ring, a
    // frame, or a soft glow that fades outwards. Fewer than three points, or counts that differ, draw
    // nothing.
    void drawBand(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, const Color4F& outerColor,
                  const Color4F& innerColor);
    // Forgets every shape.
    void clear();

    void setBlendFunc(const BlendFunc& blend) { PictureChanges::assign(blend_, blend); }
    const BlendFunc& getBlendFunc() const { return blend_; }
    std::size_t getVertexCount() const { return mesh_.vertices().size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    StaticMesh mesh_;
    // Rim directions for the last segment count used.
    std::vector<Vec2> unitCircle_;
    BlendFunc blend_ = BlendFunc::ALPHA;
};

}  // namespace engine
