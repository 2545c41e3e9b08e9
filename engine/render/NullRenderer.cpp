/*
 * Stamps each draw with the scissor and stencil state in force, stores it, and counts a draw call
 * whenever it cannot join the open batch. Every draw goes through submit(), while the push, pop,
 * begin and end calls change the two clip stacks and close the batch. Submissions and counts stay
 * readable after endFrame(), until the next beginFrame() clears them.
 */
#include "engine/render/NullRenderer.h"

#include "engine/render/ShaderProgram.h"

#include <algorithm>

namespace engine {

// Clip stacks are emptied too, so a push left open in one frame does not clip the next.
// framesDrawn_ alone carries on from frame to frame.
void NullRenderer::beginFrame(const FrameInfo& frame) {
    frame_ = frame;
    submissions_.clear();
    scissors_.clear();
    stencils_.clear();
    drawCalls_ = 0;
    quads_ = 0;
    inFrame_ = true;
    breakBatch();
}

void NullRenderer::endFrame() {
    inFrame_ = false;
    ++framesDrawn_;
}

// The clip state is copied into the submission, so later pushes and pops do not alter what was
// recorded. Flags for mask writing and inversion come from the innermost stencil only, while the
// depth counts them all, including one whose mask is still being written.
void NullRenderer::submit(Submission submission) {
    submission.scissored = !scissors_.empty();
    if (submission.scissored) submission.scissor = scissors_.back();
    submission.stencilDepth = static_cast<int>(stencils_.size());
    submission.writingStencilMask = !stencils_.empty() && stencils_.back().writingMask;
    submission.stencilInverted = !stencils_.empty() && stencils_.back().inverted;
    if (!joinsBatch(submission)) {
        ++drawCalls_;
        batchOpen_ = true;
        batchProgram_ = submission.program;
        batchBlend_ = submission.blend;
        batchTextures_.assign(1, submission.texture);
    }
    submissions_.push_back(std::move(submission));
}

// Not a pure test: on success it may add the texture to the batch. Textures are compared by
// pointer, and a null texture takes a slot like any other. Draws with textures A, B, A under one
// program and blend make one draw call if there are at least two slots; with a single slot they
// make three, as each change opens a new batch.
bool NullRenderer::joinsBatch(const Submission& submission) {
    if (!batchOpen_ || submission.program != batchProgram_ || !(submission.blend == batchBlend_)) return false;
    if (std::find(batchTextures_.begin(), batchTextures_.end(), submission.texture) != batchTextures_.end())
        return true;
    // The default program has a slot per texture unit; a custom one samples a single texture.
    const std::size_t slots = submission.program ? static_cast<std::size_t>(submission.program->textureSlots())
                                                 : static_cast<std::size_t>(shaders::kMaxBatchTextures);
    if (batchTextures_.size() == slots) return false;
    batchTextures_.push_back(submission.texture);
    return true;
}

void NullRenderer::drawQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                            const Vertex quad[4]) {
    Submission submission;
    submission.kind = Kind::Quad;
    submission.texture = texture;
    submission.program = program;
    submission.blend = blend;
    submission.vertices.assign(quad, quad + 4);
    ++quads_;
    submit(std::move(submission));
}

// A dropped call leaves the batch and the counts untouched. Accepted triangles can add a draw call
// but never add to quads_.
void NullRenderer::drawTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                                 const Vertex* vertices, std::size_t vertexCount, const std::uint16_t* indices,
                                 std::size_t indexCount) {
    // Nothing to draw, or indices outside the vertices: dropped, as the GL renderer must.
    if (vertices == nullptr || indices == nullptr || indexCount == 0 || indexCount % 3 != 0) return;
    if (std::any_of(indices, indices + indexCount, [vertexCount](std::uint16_t i) { return i >= vertexCount; })) return;
    Submission submission;
    submission.kind = Kind::Triangles;
    submission.texture = texture;
    submission.program = program;
    submission.blend = blend;
    submission.vertices.assign(vertices, vertices + vertexCount);
    submission.indices.assign(indices, indices + indexCount);
    submit(std::move(submission));
}

// Each entry is already the intersection of all below it, so the top alone is the effective clip
// and a pop restores the outer one. Spans 0 to 100 and then 50 to 150 leave 50 to 100.
void NullRenderer::pushScissor(const Rect& worldRect) {
    scissors_.push_back(scissors_.empty() ? worldRect : scissors_.back().intersection(worldRect));
    breakBatch();
}

void NullRenderer::popScissor() {
    if (!scissors_.empty()) scissors_.pop_back();
    breakBatch();
}

// A clip starts in mask-writing mode. endStencilMask() switches it to clipping but keeps it on the
// stack, and endStencil() removes it. Calls with no open clip change no stack but still end the
// batch.
void NullRenderer::beginStencilMask(bool inverted) {
    stencils_.push_back(Stencil{inverted, true});
    breakBatch();
}

void NullRenderer::endStencilMask() {
    if (!stencils_.empty()) stencils_.back().writingMask = false;
    breakBatch();
}

void NullRenderer::endStencil() {
    if (!stencils_.empty()) stencils_.pop_back();
    breakBatch();
}

}  // namespace engine
