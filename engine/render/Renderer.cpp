/*
 * Fallback versions of the drawing calls, for renderers with no faster path of their own: both
 * split a larger submission into calls to the pure virtual methods, quads one at a time and a
 * static mesh one run at a time.
 */
#include "engine/render/Renderer.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/StaticMesh.h"

#include <cmath>
#include <vector>

namespace engine {

const BlendFunc BlendFunc::ALPHA{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

void Renderer::drawQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                         std::size_t quadCount) {
    for (std::size_t i = 0; i < quadCount; ++i)
        drawQuad(texture, program, blend, quads + i * 4);
}

void Renderer::drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, std::uint8_t opacity,
                              BlendFunc blend) {
    if (mesh.vertices().empty()) return;
    // Kept per thread so its memory is reused; the next mesh drawn on this thread overwrites it.
    thread_local std::vector<Vertex> world;
    world.resize(mesh.vertices().size());
    const float scale = static_cast<float>(opacity) / 255.f;
    for (std::size_t i = 0; i < world.size(); ++i) {
        const Vertex& local = mesh.vertices()[i];
        const Vec2 at = toWorld.apply(Vec2(local.x, local.y));
        world[i] = {at.x, at.y, local.color, 0, 0};
        // Rounded to the nearest value: alpha 100 at opacity 128 is 50.2, so 50.
        world[i].color.a = static_cast<std::uint8_t>(std::lround(local.color.a * scale));
    }
    // Indices count from the start of their run, hence the shifted vertex pointer.
    for (const StaticMesh::Run& run : mesh.runs())
        drawTriangles(nullptr, nullptr, blend, world.data() + run.firstVertex, run.vertexCount,
                      mesh.indices().data() + run.firstIndex, run.indexCount);
}

}  // namespace engine
