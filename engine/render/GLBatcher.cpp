#include "engine/render/GLBatcher.h"

#include "engine/base/AffineTransform.h"
#include "engine/render/GLFunctions.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/StaticMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr std::uint32_t kQuadCorners[6] = {0, 1, 2, 2, 1, 3};
}  // namespace

void GLBatcher::setProgramOverride(const ShaderProgram* program) {
    flush();
    override_ = program;
}

const Texture2D* GLBatcher::whiteTexel() {
    if (!white_) {
        const std::uint8_t white[4] = {255, 255, 255, 255};
        white_ = RefPtr<Texture2D>(Texture2D::createWithPixels(white, 1, 1));
    }
    return white_.get();
}

const ShaderProgram* GLBatcher::defaultProgram() {
    // Held, not looked up by name per draw call.
    if (!defaultProgram_)
        defaultProgram_ =
            RefPtr<ShaderProgram>(ShaderCache::getInstance().getProgram(ShaderCache::kPositionTextureColor));
    return defaultProgram_.get();
}

namespace {
// Twice the area of the triangle a, b, c (positive either way round).
float doubleArea(const Vertex& a, const Vertex& b, const Vertex& c) {
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}
}  // namespace

std::uint8_t GLBatcher::slotFor(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, float area) {
    if (override_) program = override_;
    if (!program) program = defaultProgram();
    // Untextured geometry samples a white texel (any coordinate hits it), so it shares the textured program.
    if (!texture) texture = whiteTexel();
    if (program != program_ || !(blend == blend_)) {
        flush();
        program_ = program;
        blend_ = blend;
    }
    int slot = 0;
    while (slot < textureCount_ && textures_[slot] != texture)
        ++slot;
    const bool known = slot < textureCount_;
    // Every fragment of a batch runs the whole sampler chain on software rasterisers: a batch stops
    // growing once its area times its textures would pass the budget.
    const int textures = known ? textureCount_ : textureCount_ + 1;
    const bool overBudget =
        textures > 1 && (pendingArea_ + area) * static_cast<float>(textures) > kSampledViewsPerBatch * viewArea_;
    if (known && !overBudget) {
        pendingArea_ += area;
        return static_cast<std::uint8_t>(slot);
    }
    if (overBudget || textureCount_ == (program_ ? program_->textureSlots() : 1)) flush();
    pendingArea_ += area;
    textures_[textureCount_] = texture;
    return static_cast<std::uint8_t>(textureCount_++);
}

void GLBatcher::append(const Vertex* vertices, std::size_t count, std::uint8_t slot) {
    const std::uint8_t coverage = textures_[slot]->getPixelFormat() == PixelFormat::Alpha8 ? 1 : 0;
    coverage_ = coverage_ || coverage;
    bool tinted = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Color4B& c = vertices[i].color;
        tinted |= (c.r & c.g & c.b & c.a) != 255;
        pending_.push_back(BatchVertex{vertices[i], slot, coverage});
    }
    tinted_ = tinted_ || tinted;
}

void GLBatcher::reserve(std::size_t vertexCount) {
    // Without 32-bit indices a batch must stay addressable by 16-bit ones.
    if (!gl::hasWideIndices() && pending_.size() + vertexCount > 65536) flush();
}

void GLBatcher::addQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                         std::size_t quadCount) {
    while (quadCount > 0) {
        reserve(4);
        // All that still fits one batch (all of them with 32-bit indices).
        std::size_t take = quadCount;
        if (!gl::hasWideIndices()) take = std::min(take, (65536 - pending_.size()) / 4);
        float area = 0;
        for (std::size_t quad = 0; quad < take; ++quad)
            area += doubleArea(quads[quad * 4], quads[quad * 4 + 1], quads[quad * 4 + 2]);
        // May flush, which leaves even more room.
        const std::uint8_t slot = slotFor(texture, program, blend, area);
        const std::size_t base = pending_.size();
        append(quads, take * 4, slot);
        if (!quadsOnly_)
            for (std::size_t quad = 0; quad < take; ++quad)
                for (std::uint32_t corner : kQuadCorners)
                    indices_.push_back(static_cast<std::uint32_t>(base + quad * 4) + corner);
        counters_.quads += take;
        quads += take * 4;
        quadCount -= take;
    }
}

void GLBatcher::indexPendingQuads() {
    indices_.clear();
    for (std::uint32_t base = 0; base < pending_.size(); base += 4)
        for (std::uint32_t corner : kQuadCorners)
            indices_.push_back(base + corner);
}

void GLBatcher::addTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend,
                             const Vertex* vertices, size_t vertexCount, const std::uint16_t* indices,
                             size_t indexCount) {
    if (!vertices || !indices || indexCount == 0 || indexCount % 3 != 0 ||
        std::any_of(indices, indices + indexCount, [&](std::uint16_t i) { return i >= vertexCount; }))
        return;
    reserve(vertexCount);
    float area = 0;
    for (size_t i = 0; i < indexCount; i += 3)
        area += doubleArea(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]) / 2;
    const std::uint8_t slot = slotFor(texture, program, blend, area);
    if (quadsOnly_) {
        indexPendingQuads();
        quadsOnly_ = false;
    }
    const auto base = static_cast<std::uint32_t>(pending_.size());
    append(vertices, vertexCount, slot);
    for (size_t i = 0; i < indexCount; ++i)
        indices_.push_back(base + indices[i]);
}

void GLBatcher::setProjection(const float projection[16]) {
    flush();
    std::memcpy(projection_, projection, sizeof projection_);
    ++projectionVersion_;
    // The projection maps the view's width and height onto 2 clip units each.
    const float scale = std::fabs(projection_[0] * projection_[5]);
    viewArea_ = scale > 0 ? 4 / scale : 0;
}

void GLBatcher::forgetAppliedState() { applied_ = {}; }

void GLBatcher::prepareBuffers() {
    if (bufferGeneration_ == gl::contextGeneration()) return;
    gl::GenBuffers(3, buffers_);
    bufferGeneration_ = gl::contextGeneration();
    quadIndexCapacity_ = 0;
    applied_.layoutSet = false;
}

void GLBatcher::bindQuadIndices(std::size_t quads, bool wide) {
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[2]);
    if (quads <= quadIndexCapacity_ && wide == quadIndicesWide_) return;
    const std::size_t capacity = std::max<std::size_t>(quads, 2 * quadIndexCapacity_);
    const std::size_t limit = wide ? capacity : std::min<std::size_t>(capacity, 65536 / 4);
    if (wide) {
        std::vector<std::uint32_t> indices;
        indices.reserve(limit * 6);
        for (std::uint32_t base = 0; base < limit * 4; base += 4)
            for (std::uint32_t corner : kQuadCorners)
                indices.push_back(base + corner);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                       indices.data(), GL_STATIC_DRAW);
    } else {
        std::vector<std::uint16_t> indices;
        indices.reserve(limit * 6);
        for (std::uint32_t base = 0; base < limit * 4; base += 4)
            for (std::uint32_t corner : kQuadCorners)
                indices.push_back(static_cast<std::uint16_t>(base + corner));
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                       indices.data(), GL_STATIC_DRAW);
    }
    quadIndexCapacity_ = limit;
    quadIndicesWide_ = wide;
}

void GLBatcher::flush() {
    if (pending_.empty()) return;
    if (!gl::isAvailable()) {
        clearPending();
        return;
    }
    const ShaderProgram* program = ShaderCache::getInstance().forTextures(program_, textureCount_, coverage_, tinted_);
    if (!program) {
        clearPending();
        return;
    }
    if (program != applied_.program || projectionVersion_ != applied_.projectionVersion) {
        if (!program->use(projection_)) {
            applied_.program = nullptr;
            clearPending();
            return;
        }
        applied_.program = program;
        applied_.projectionVersion = projectionVersion_;
    }
    // Bound again every batch: uploads and deletions elsewhere change what a unit holds.
    for (int slot = textureCount_ - 1; slot >= 0; --slot) {
        gl::ActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(slot));
        gl::BindTexture(GL_TEXTURE_2D, textures_[slot]->getName());
    }
    if (!applied_.blendSet || !(blend_ == applied_.blend)) {
        gl::BlendFunc(blend_.src, blend_.dst);
        applied_.blend = blend_;
        applied_.blendSet = true;
    }

    prepareBuffers();
    // Fresh storage per batch: the driver need not wait for the previous draw.
    gl::BindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(pending_.size() * sizeof(BatchVertex)), pending_.data(),
                   GL_STREAM_DRAW);
    const bool wide = gl::hasWideIndices();
    std::size_t indexCount = indices_.size();
    if (quadsOnly_) {
        indexCount = pending_.size() / 4 * 6;
        bindQuadIndices(pending_.size() / 4, wide);
    } else {
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        if (wide) {
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
                           indices_.data(), GL_STREAM_DRAW);
        } else {
            narrowIndices_.assign(indices_.begin(), indices_.end());
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                           static_cast<GLsizeiptr>(narrowIndices_.size() * sizeof(std::uint16_t)),
                           narrowIndices_.data(), GL_STREAM_DRAW);
        }
    }

    // The vertex buffer keeps its name, so the layout set against it holds for the frame.
    if (!applied_.layoutSet) {
        setBatchLayout();
        applied_.layoutSet = true;
    }
    gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
                     nullptr);
    ++counters_.drawCalls;
    clearPending();
}

void GLBatcher::pointVertexAttributes(std::size_t stride, std::size_t vertexAt) {
    const auto at = [&](std::size_t member) { return reinterpret_cast<const void*>(vertexAt + member); };
    const auto size = static_cast<GLsizei>(stride);
    gl::EnableVertexAttribArray(ShaderProgram::kPosition);
    gl::EnableVertexAttribArray(ShaderProgram::kColor);
    gl::EnableVertexAttribArray(ShaderProgram::kTexCoord);
    gl::VertexAttribPointer(ShaderProgram::kPosition, 2, GL_FLOAT, GL_FALSE, size, at(offsetof(Vertex, x)));
    gl::VertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, size, at(offsetof(Vertex, color)));
    gl::VertexAttribPointer(ShaderProgram::kTexCoord, 2, GL_FLOAT, GL_FALSE, size, at(offsetof(Vertex, u)));
}

void GLBatcher::setBatchLayout() {
    pointVertexAttributes(sizeof(BatchVertex), offsetof(BatchVertex, vertex));
    gl::EnableVertexAttribArray(ShaderProgram::kTexSlot);
    gl::VertexAttribPointer(ShaderProgram::kTexSlot, 2, GL_UNSIGNED_BYTE, GL_FALSE, static_cast<GLsizei>(sizeof(BatchVertex)),
                            reinterpret_cast<const void*>(offsetof(BatchVertex, slot)));
}

void GLBatcher::setMeshLayout(std::size_t firstVertex) {
    pointVertexAttributes(sizeof(Vertex), firstVertex * sizeof(Vertex));
    // A disabled attribute reads its current value, (0, 0, 0, 1) unless set: slot 0, not coverage.
    gl::DisableVertexAttribArray(ShaderProgram::kTexSlot);
}

void GLBatcher::drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, BlendFunc blend) {
    flush();
    if (!gl::isAvailable() || mesh.vertices().empty()) return;
    // Column-major: the projection after the node's transform, so the vertices stay in node space.
    const float model[16] = {toWorld.a, toWorld.b, 0, 0, toWorld.c,  toWorld.d,  0, 0,
                             0,         0,         1, 0, toWorld.tx, toWorld.ty, 0, 1};
    float mvp[16];
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += projection_[k * 4 + row] * model[column * 4 + k];
            mvp[column * 4 + row] = sum;
        }
    // The plain member of the default family: a mesh samples only the white texel, tinted.
    const ShaderProgram* program = ShaderCache::getInstance().forTextures(defaultProgram(), 1, false, true);
    applied_.program = nullptr;  // the next batch sets the plain projection again
    if (!program || !program->use(mvp)) return;
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, whiteTexel()->getName());
    gl::BlendFunc(blend.src, blend.dst);
    applied_.blend = blend;
    applied_.blendSet = true;

    StaticMesh::GpuCopy& gpu = mesh.gpuCopy();
    if (gpu.generation != gl::contextGeneration()) {
        gl::GenBuffers(2, gpu.buffers);
        gpu.generation = gl::contextGeneration();
        gpu.version = 0;
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, gpu.buffers[0]);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[1]);
    const bool wide = gl::hasWideIndices();
    if (gpu.version != mesh.version()) {
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                       mesh.vertices().data(), GL_STATIC_DRAW);
        if (wide) {
            // Indices made absolute once per change, so every run goes in one draw call.
            std::vector<std::uint32_t> absolute;
            absolute.reserve(mesh.indices().size());
            for (const StaticMesh::Run& run : mesh.runs())
                for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i)
                    absolute.push_back(static_cast<std::uint32_t>(run.firstVertex + mesh.indices()[i]));
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(absolute.size() * sizeof(std::uint32_t)),
                           absolute.data(), GL_STATIC_DRAW);
        } else {
            gl::BufferData(GL_ELEMENT_ARRAY_BUFFER,
                           static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(std::uint16_t)),
                           mesh.indices().data(), GL_STATIC_DRAW);
        }
        gpu.version = mesh.version();
    }
    if (wide) {
        setMeshLayout(0);
        // A rasteriser on the CPU holds every binned triangle of a frame until it is flushed (some
        // 350 bytes each): slices flushed in turn keep that bounded, and rasterising one slice
        // overlaps binning the next. Waiting for the slice before last keeps two in flight, not
        // as many as the driver would queue (each costs it memory it keeps). GPUs get the whole
        // mesh at once, since a flush there may end the render pass.
        const std::size_t total = mesh.indices().size();
        const std::size_t slice = gl::rasterisesOnCpu() ? kSoftwareSliceTriangles * 3 : total;
        gl::Fence beforeLast = nullptr;
        for (std::size_t first = 0; first < total; first += slice) {
            if (first > 0) {
                gl::Fence last = gl::FenceSync ? gl::FenceSync(gl::kSyncGpuCommandsComplete, 0) : nullptr;
                gl::Flush();
                if (beforeLast) {
                    gl::ClientWaitSync(beforeLast, 0, kSliceWaitNanoseconds);
                    gl::DeleteSync(beforeLast);
                }
                beforeLast = last;
            }
            gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::min(slice, total - first)), GL_UNSIGNED_INT,
                             reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
        }
        if (beforeLast) gl::DeleteSync(beforeLast);
        ++counters_.drawCalls;
    }
    for (std::size_t r = 0; !wide && r < mesh.runs().size(); ++r) {
        const StaticMesh::Run& run = mesh.runs()[r];
        setMeshLayout(run.firstVertex);
        gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_SHORT,
                         reinterpret_cast<const void*>(run.firstIndex * sizeof(std::uint16_t)));
        ++counters_.drawCalls;
    }
    // The batch's own buffer is bound again at the next flush, and its layout with it.
    applied_.layoutSet = false;
}

void GLBatcher::clearPending() {
    pending_.clear();
    textureCount_ = 0;
    pendingArea_ = 0;
    indices_.clear();
    quadsOnly_ = true;
    coverage_ = false;
    tinted_ = false;
}

GLBatcher::~GLBatcher() {
    if (bufferGeneration_ != 0 && bufferGeneration_ == gl::contextGeneration() && gl::isAvailable())
        gl::DeleteBuffers(3, buffers_);
}

}  // namespace engine
