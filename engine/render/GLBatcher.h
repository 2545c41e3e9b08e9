// Collects triangles and sends consecutive ones that share texture, program
// and blend in one indexed draw call; counts draw calls and quads per frame.
// Does not know about clipping: whoever changes GL clip or target state
// flushes first.
#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Texture2D;
class ShaderProgram;

class GLBatcher {
public:
    struct Counters {
        std::size_t drawCalls = 0;
        std::size_t quads = 0;
    };

    GLBatcher() = default;
    GLBatcher(const GLBatcher&) = delete;
    GLBatcher& operator=(const GLBatcher&) = delete;
    ~GLBatcher();

    // Appends a quad given as four corners in order bottom-left, bottom-right,
    // top-left, top-right (two triangles).
    void addQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex quad[4]);
    // Appends indexed triangles; a count that is not a multiple of three or an
    // index out of range drops the whole call.
    void addTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* vertices,
                      size_t vertexCount, const std::uint16_t* indices, size_t indexCount);

    // A program used instead of every submitted one until cleared with null
    // (the stencil mask's alpha test).
    void setProgramOverride(const ShaderProgram* program);

    // Design points to clip space for what follows (flushes what is pending).
    void setProjection(const float projection[16]);
    // Sends what is pending in one draw call.
    void flush();

    void resetCounters() { counters_ = {}; }
    const Counters& counters() const { return counters_; }

private:
    void switchTo(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend);
    void reserve(std::size_t vertexCount);
    void clearPending();

    std::vector<Vertex> pending_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint16_t> narrowIndices_;
    const Texture2D* texture_ = nullptr;
    const ShaderProgram* program_ = nullptr;
    const ShaderProgram* override_ = nullptr;
    BlendFunc blend_{};
    float projection_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    unsigned buffers_[2] = {0, 0};  // vertices, indices
    unsigned bufferGeneration_ = 0;
    Counters counters_;
};

}  // namespace engine
