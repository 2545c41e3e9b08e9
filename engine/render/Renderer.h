// The drawing interface every node submits to. Vertices arrive in world coordinates (design points);
// the renderer owns the projection to the framebuffer, batching, clipping state and counters.
// Textures and shader programs are opaque here: the GL renderer defines them.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class Texture2D;
class ShaderProgram;
class StaticMesh;
struct AffineTransform;

struct Vertex {
    float x = 0.f, y = 0.f;
    Color4B color;
    float u = 0.f, v = 0.f;
};

// GL blend factors (GL_ONE = 1, GL_SRC_ALPHA = 0x0302, GL_ONE_MINUS_SRC_ALPHA = 0x0303).
struct BlendFunc {
    unsigned src = 0x0302;
    unsigned dst = 0x0303;
    bool operator==(const BlendFunc&) const = default;

    static const BlendFunc ALPHA;     // straight alpha: src alpha, one minus src alpha
    static const BlendFunc ADDITIVE;  // src alpha, one
};

// What a frame is drawn for.
struct FrameInfo {
    Size winSize;          // design points
    Size framePixels;      // framebuffer pixels
    float pixelScale = 1;  // framebuffer pixels per design point
    Rect viewport;         // framebuffer pixels the design is drawn into (origin bottom-left); empty: all
    Color4F clearColor = Color4F(0, 0, 0, 1);
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Starts a frame: clears, sets the design-to-framebuffer projection, zeroes the counters.
    virtual void beginFrame(const FrameInfo& frame) = 0;
    virtual void endFrame() = 0;

    // Corners in order bottom-left, bottom-right, top-left, top-right. Null texture = untextured;
    // null program = the default one.
    virtual void drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                          const Vertex quad[4]) = 0;
    // `quadCount` quads, four corners each in drawQuad's order, in one submission.
    virtual void drawQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                           std::size_t quadCount);
    virtual void drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                               const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                               std::size_t indexCount) = 0;

    // Untextured node-space triangles that rarely change, drawn through `toWorld` with their
    // alpha scaled by opacity (0..255). By default transformed and submitted as triangles.
    virtual void drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, std::uint8_t opacity,
                                BlendFunc blend);

    // Rectangular clip in world coordinates; nested clips intersect.
    virtual void pushScissor(const Rect& worldRect) = 0;
    virtual void popScissor() = 0;

    // Stencil clipping: draws after beginStencilMask write the mask; after endStencilMask, draws are
    // kept where the mask was written (or, inverted, where it was not); endStencil ends the clip.
    virtual void beginStencilMask(bool inverted) = 0;
    // The same, but mask fragments whose alpha is at or below `alphaThreshold` (0..1) leave the mask
    // alone. Renderers that cannot test alpha write the whole mask.
    virtual void beginStencilMaskWithAlphaTest(bool inverted, float alphaThreshold) {
        (void)alphaThreshold;
        beginStencilMask(inverted);
    }
    virtual void endStencilMask() = 0;
    virtual void endStencil() = 0;

    // Counters of the current (or last finished) frame: a draw call is one batch of consecutive
    // submissions with the same program, blend and clip state, drawing from as many distinct
    // textures as the program has slots (the default program: shaders::kMaxBatchTextures).
    virtual std::size_t drawCalls() const = 0;
    virtual std::size_t quads() const = 0;
};

}  // namespace engine
