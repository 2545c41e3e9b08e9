#include "engine/render/GLBatcher.h"

#include "engine/render/GLFunctions.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cstring>

namespace engine {

void GLBatcher::setProgramOverride(const ShaderProgram* program) {
    flush();
    override_ = program;
}

void GLBatcher::switchTo(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend) {
    if (override_) program = override_;
    if (texture == texture_ && program == program_ && blend == blend_) return;
    flush();
    texture_ = texture;
    program_ = program;
    blend_ = blend;
}

void GLBatcher::reserve(std::size_t vertexCount) {
    // Without 32-bit indices a batch must stay addressable by 16-bit ones.
    if (!gl::hasWideIndices() && pending_.size() + vertexCount > 65536) flush();
}

void GLBatcher::addQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex quad[4]) {
    switchTo(texture, program, blend);
    reserve(4);
    const auto base = static_cast<std::uint32_t>(pending_.size());
    pending_.insert(pending_.end(), quad, quad + 4);
    for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
        indices_.push_back(base + corner);
    ++counters_.quads;
}

void GLBatcher::addTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                             const Vertex* vertices, size_t vertexCount, const std::uint16_t* indices,
                             size_t indexCount) {
    if (!vertices || !indices || indexCount == 0 || indexCount % 3 != 0 ||
        std::any_of(indices, indices + indexCount, [&](std::uint16_t i) { return i >= vertexCount; }))
        return;
    switchTo(texture, program, blend);
    reserve(vertexCount);
    const auto base = static_cast<std::uint32_t>(pending_.size());
    pending_.insert(pending_.end(), vertices, vertices + vertexCount);
    for (size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
}

void GLBatcher::setProjection(const float projection[16]) {
    flush();
    std::memcpy(projection_, projection, sizeof projection_);
}

void GLBatcher::flush() {
    if (pending_.empty()) return;
    if (!gl::isAvailable()) {
        clearPending();
        return;
    }
    const ShaderProgram* program = program_;
    if (!program) {
        program = ShaderCache::getInstance().getProgram(texture_ ? ShaderCache::kPositionTextureColor
                                                                 : ShaderCache::kPositionColor);
    }
    if (!program || !program->use(projection_)) {
        clearPending();
        return;
    }
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture_ ? texture_->getName() : 0);
    gl::BlendFunc(blend_.src, blend_.dst);

    if (bufferGeneration_ != gl::contextGeneration()) {
        gl::GenBuffers(2, buffers_);
        bufferGeneration_ = gl::contextGeneration();
    }
    // Fresh storage per batch: the driver need not wait for the previous draw.
    gl::BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(Vertex)), pending_.data(),
                   GL_STREAM_DRAW);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    const bool wide = gl::hasWideIndices();
    if (wide) {
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                       indices_.data(), GL_STREAM_DRAW);
    } else {
        narrowIndices_.assign(indices_.begin(), indices_.end());
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrowIndices_.size() * sizeof(std::uint16_t)),
                       narrowIndices_.data(), GL_STREAM_DRAW);
    }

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
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     nullptr);
    ++counters_.drawCalls;
    clearPending();
}

void GLBatcher::clearPending() {
    pending_.clear();
    indices_.clear();
}

GLBatcher::~GLBatcher() {
    if (bufferGeneration_ != 0 && bufferGeneration_ == gl::contextGeneration() && gl::isAvailable())
        gl::DeleteBuffers(2, buffers_);
}

}  // namespace engine
