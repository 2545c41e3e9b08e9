// Builds the four vertices of a rectangle drawn through a transform, in the corner order drawQuad takes.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"

namespace engine {

// Corners bottom-left, bottom-right, top-left, top-right of `rect` through `toWorld`, all in `color`.
// Texture coordinates span the unit square with v = 0 at the top edge (image rows start at the top).
void makeQuad(const AffineTransform& toWorld, const Rect& rect, const Color4B& color, Vertex quad[4]);

}  // namespace engine
