// The OpenGL ES 2.0 renderer: everything goes through one GLBatcher; scissor
// rectangles (nested ones intersect), stencil clips (8 nested levels, one bit
// each), offscreen targets and screen capture. Does not own the context (the
// host does) or walk the scene (nodes submit to it).
#pragma once

#include "engine/render/GLBatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

#include <string>
#include <vector>

namespace engine {

class Texture2D;

class GLRenderer : public Renderer {
public:
    GLRenderer() = default;

    // Renderer
    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    // Waits until the GPU has drawn everything submitted (headless hosts call it every frame).
    void finish();
    void drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                  const Vertex quad[4]) override;
    void drawQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                   std::size_t quadCount) override;
    void drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) override;
    // Big meshes (kRetainedMeshVertices and more) at full opacity stay in a buffer of their own;
    // the others batch with their neighbours.
    void drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, std::uint8_t opacity,
                        BlendFunc blend) override;
    static constexpr std::size_t kRetainedMeshVertices = 4096;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    void beginStencilMask(bool inverted) override;
    void beginStencilMaskWithAlphaTest(bool inverted, float alphaThreshold) override;
    void endStencilMask() override;
    void endStencil() override;
    std::size_t drawCalls() const override { return batcher_.counters().drawCalls; }
    std::size_t quads() const override { return batcher_.counters().quads; }

    // Draws into `target` (a render-target texture) until the matching
    // popTarget; `designSize` is the point size that covers the whole target.
    // False when the framebuffer cannot be made (nothing is pushed then).
    bool pushTarget(Texture2D* target, const Size& designSize);
    void popTarget();
    // Clears colour and stencil of whatever is being drawn into.
    void clearTarget(const Color4F& color);

    // Writes the next complete frame to a PNG at `path`; the callback runs on
    // the main thread through the Stage's task queue.
    void requestCapture(const std::string& path, CaptureCallback done);
    // Writes the window's framebuffer as drawn so far to a PNG now.
    bool writeFramebuffer(const std::string& path);

    ~GLRenderer() override;

private:
    struct IRect {
        int x, y, w, h;
    };
    // What a pushed target saved of the one below it.
    struct Target {
        unsigned framebuffer;
        unsigned stencil;
        unsigned previousFramebuffer;
        IRect viewport;
        Size designSize;
        std::vector<IRect> scissors;
        int stencilDepth;
    };
    struct Capture {
        std::string path;
        CaptureCallback done;
    };

    void applyScissor();
    void applyStencilTest();
    void setViewport(const IRect& viewport, const Size& designSize);
    void finishCaptures();
    IRect toPixels(const Rect& worldRect) const;

    GLBatcher batcher_;
    int framebufferWidth_ = 1;
    int framebufferHeight_ = 1;
    // Of the target being drawn (the window or the top pushed texture).
    IRect viewport_{0, 0, 1, 1};
    Size designSize_{1, 1};
    unsigned framebuffer_ = 0;
    std::vector<IRect> scissors_;
    int stencilDepth_ = 0;
    std::vector<Target> targets_;
    std::vector<Capture> pendingCaptures_;
};

}  // namespace engine
