// Builds the four vertices of a rectangle drawn through a transform, in the corner order drawQuad takes.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Texture coordinates of a quad's edges; the default spans the unit square with v = 0 at the top edge
// (image rows start at the top).
struct QuadTexCoords {
    float left = 0.f, bottom = 1.f, right = 1.f, top = 0.f;
};

// Corners bottom-left, bottom-right, top-left, top-right of `rect` through `toWorld`, all in `color`.
void makeQuad(const AffineTransform& toWorld, const Rect& rect, const Color4B& color, Vertex quad[4],
              const QuadTexCoords& uv = {});

}  // namespace engine
