// A renderer with no GPU: records every submission of the frame with the clip state it was made in,
// and counts draw calls by the same batching rule as the GL renderer. For tests and headless logic.
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class NullRenderer : public Renderer {
public:
    enum class Kind { Quad, Triangles };

    struct Submission {
        Kind kind = Kind::Quad;
        const Texture2D* texture = nullptr;
        const ShaderProgram* program = nullptr;
        BlendFunc blend;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        bool scissored = false;
        Rect scissor;          // intersection of the open scissor rectangles, when scissored
        int stencilDepth = 0;  // open stencil clips
        bool writingStencilMask = false;
        bool stencilInverted = false;  // of the innermost open stencil clip
    };

    void beginFrame(const FrameInfo& frame) override;
    void endFrame() override;
    void drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                  const Vertex quad[4]) override;
    void drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* vertices,
                       std::size_t vertexCount, const std::uint16_t* indices, std::size_t indexCount) override;
    void pushScissor(const Rect& worldRect) override;
    void popScissor() override;
    void beginStencilMask(bool inverted) override;
    void endStencilMask() override;
    void endStencil() override;
    std::size_t drawCalls() const override { return drawCalls_; }
    std::size_t quads() const override { return quads_; }

    const std::vector<Submission>& submissions() const { return submissions_; }
    const FrameInfo& frame() const { return frame_; }
    std::size_t framesDrawn() const { return framesDrawn_; }
    bool inFrame() const { return inFrame_; }

private:
    void submit(Submission submission);
    // Whether a submission can join the open batch, which it then does.
    bool joinsBatch(const Submission& submission);
    // Clip state changes end the current batch.
    void breakBatch() { batchOpen_ = false; }

    FrameInfo frame_;
    std::vector<Submission> submissions_;
    std::vector<Rect> scissors_;
    struct Stencil {
        bool inverted;
        bool writingMask;
    };
    std::vector<Stencil> stencils_;
    std::size_t drawCalls_ = 0;
    std::size_t quads_ = 0;
    std::size_t framesDrawn_ = 0;
    bool inFrame_ = false;
    bool batchOpen_ = false;
    // The open batch: its program and blend, and the distinct textures it draws from.
    const ShaderProgram* batchProgram_ = nullptr;
    BlendFunc batchBlend_;
    std::vector<const Texture2D*> batchTextures_;
};

}  // namespace engine
