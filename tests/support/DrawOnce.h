// One frame on a null renderer that draws only the given node, for tests of what nodes submit.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"

#include <vector>

// Draws `node` under `toWorld` as a whole frame of `renderer`; what the frame submitted.
inline const std::vector<engine::NullRenderer::Submission>& drawOnce(
    engine::NullRenderer& renderer, engine::Node& node,
    const engine::AffineTransform& toWorld = engine::AffineTransform::identity()) {
    renderer.beginFrame(engine::FrameInfo{});
    node.visit(renderer, toWorld);
    renderer.endFrame();
    return renderer.submissions();
}
