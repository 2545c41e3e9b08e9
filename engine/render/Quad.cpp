/*
 * Pairs each corner of a rectangle with its texture coordinates, then sends only the position
 * through the transform. For a 10 x 20 rectangle at the origin, default coordinates give (0, 0) u
 * 0, v 1 and (10, 20) u 1, v 0.
 */
#include "engine/render/Quad.h"

namespace engine {

void makeQuad(const AffineTransform& toWorld, const Rect& rect, const Color4B& color, Vertex quad[4],
              const QuadTexCoords& uv) {
    struct Corner {
        float x, y, u, v;
    };
    const Corner corners[4] = {{rect.getMinX(), rect.getMinY(), uv.left, uv.bottom},
                               {rect.getMaxX(), rect.getMinY(), uv.right, uv.bottom},
                               {rect.getMinX(), rect.getMaxY(), uv.left, uv.top},
                               {rect.getMaxX(), rect.getMaxY(), uv.right, uv.top}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 world = toWorld.apply(Vec2(corners[i].x, corners[i].y));
        quad[i] = Vertex{world.x, world.y, color, corners[i].u, corners[i].v};
    }
}

}  // namespace engine
