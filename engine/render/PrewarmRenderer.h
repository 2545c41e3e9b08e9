// A renderer that draws nothing: every texture a submission names is uploaded to the GPU (when a GL
// context is current), so a later frame that really draws it finds it there. Used to ready a scene
// before it shows (ScenePrewarm). Keeps no geometry and counts nothing.
#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class PrewarmRenderer : public Renderer {
public:
    void beginFrame(const FrameInfo&) override {}
    void endFrame() override {}
    void drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                  const Vertex quad[4]) override;
    void drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) override;
    void pushScissor(const Rect&) override {}
    void popScissor() override {}
    void beginStencilMask(bool) override {}
    void endStencilMask() override {}
    void endStencil() override {}
    std::size_t drawCalls() const override { return 0; }
    std::size_t quads() const override { return 0; }
};

}  // namespace engine
