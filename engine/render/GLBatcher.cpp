#include "engine/render/GLBatcher.h"

#include "engine/render/GLFunctions.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

void GLBatcher::switchTo(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend) {
    if (texture == texture_ && program == program_ && blend == blend_) return;
    flush();
    texture_ = texture;
    program_ = program;
    blend_ = blend;
}

void GLBatcher::addQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                        const Vertex quad[4]) {
    switchTo(texture, program, blend);
    for (int corner : {0, 1, 2, 2, 1, 3}) pending_.push_back(quad[corner]);
    ++counters_.quads;
}

void GLBatcher::addTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                             const Vertex* vertices, size_t vertexCount, const std::uint16_t* indices,
                             size_t indexCount) {
    if (!vertices || !indices || indexCount == 0 || indexCount % 3 != 0 ||
        std::any_of(indices, indices + indexCount, [&](std::uint16_t i) { return i >= vertexCount; }))
        return;
    switchTo(texture, program, blend);
    for (size_t i = 0; i < indexCount; ++i) pending_.push_back(vertices[indices[i]]);
    counters_.triangles += indexCount / 3;
}

void GLBatcher::setProjection(const float projection[16]) {
    flush();
    std::memcpy(projection_, projection, sizeof projection_);
}

void GLBatcher::flush() {
    if (pending_.empty()) return;
    if (!gl::isAvailable()) {
        pending_.clear();
        return;
    }
    const ShaderProgram* program = program_;
    if (!program) {
        program = ShaderCache::getInstance().getProgram(texture_ ? ShaderCache::kPositionTextureColor
                                                                 : ShaderCache::kPositionColor);
    }
    if (!program || !program->use(projection_)) {
        pending_.clear();
        return;
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_ ? texture_->getName() : 0);
    gl::BlendFunc(blend_.src, blend_.dst);

    if (!buffer_ || bufferGeneration_ != gl::contextGeneration()) {
        gl::GenBuffers(1, &buffer_);
        bufferGeneration_ = gl::contextGeneration();
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Fresh storage per batch: the driver need not wait for the previous draw.
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                   GL_STREAM_DRAW);

    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    gl::EnableVertexAttribArray(ShaderProgram::kPosition);
    gl::EnableVertexAttribArray(ShaderProgram::kColor);
    gl::EnableVertexAttribArray(ShaderProgram::kTexCoord);
    gl::VertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, x)));
    gl::VertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, color)));
    gl::VertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(Vertex, u)));
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(pending_.size()));
    ++counters_.drawCalls;
    pending_.clear();
}

GLBatcher::~GLBatcher() {
    if (buffer_ && bufferGeneration_ == gl::contextGeneration() && gl::isAvailable()) gl::DeleteBuffers(1, &buffer_);
}

} // namespace engine
