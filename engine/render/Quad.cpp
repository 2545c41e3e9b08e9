#include "engine/render/Quad.h"

namespace engine {

void makeQuad(const AffineTransform& toWorld, const Rect& rect, const Color4B& color, Vertex quad[4]) {
    struct Corner {
        float x, y, u, v;
    };
    const Corner corners[4] = {{rect.getMinX(), rect.getMinY(), 0, 1},
                               {rect.getMaxX(), rect.getMinY(), 1, 1},
                               {rect.getMinX(), rect.getMaxY(), 0, 0},
                               {rect.getMaxX(), rect.getMaxY(), 1, 0}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 world = toWorld.apply(Vec2(corners[i].x, corners[i].y));
        quad[i] = Vertex{world.x, world.y, color, corners[i].u, corners[i].v};
    }
}

}  // namespace engine
