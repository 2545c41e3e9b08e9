/*
 * Calls getName() on each submitted texture for its side effect, the upload, and ignores the name,
 * the geometry and the shader; untextured draws are skipped.
 */
#include "engine/render/PrewarmRenderer.h"

#include "engine/render/Texture2D.h"

namespace engine {

void PrewarmRenderer::drawQuad(const Texture2D* texture, const ShaderProgram*, BlendFunc, const Vertex*) {
    if (texture) texture->getName();
}

void PrewarmRenderer::drawTriangles(const Texture2D* texture, const ShaderProgram*, BlendFunc, const Vertex*,
                                    std::size_t, const std::uint16_t*, std::size_t) {
    if (texture) texture->getName();
}

}  // namespace engine
