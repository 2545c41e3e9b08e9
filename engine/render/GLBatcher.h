// Collects triangles and sends consecutive ones that share program and blend
// in one indexed draw call; counts draw calls and quads per frame. A batch
// draws from as many textures as its program has slots (the default program:
// up to shaders::kMaxBatchTextures, each on its own unit, the slot carried by
// every vertex), so pictures and labels interleaved in z-order stay one batch;
// a program with one slot (a custom shader) breaks the batch at every texture
// change. One-channel (Alpha8) textures are flagged per vertex as coverage.
// A batch also stops growing once its area times its textures passes a budget
// (kSampledViewsPerBatch): each texture slot costs a sample per fragment.
// Untextured geometry is drawn from a shared white texel with the textured
// program, so colour layers and shapes batch with whatever else uses it.
// Batches of quads alone use a static index buffer; program, uniforms, blend
// and vertex layout are set only when they change within a frame. Does not
// know about clipping: whoever changes GL clip or target state flushes first.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StaticMesh;
struct AffineTransform;

class GLBatcher {
public:
    struct Counters {
        std::size_t drawCalls = 0;
        std::size_t quads = 0;
    };

    // How many whole views' worth of texture samples one batch may cost: a batch covering a share
    // s of the view with n textures costs about s * n (software rasterisers run the whole sampler
    // chain for every fragment), so a batch stops growing there and a picture covering the view
    // keeps a batch of its own.
    static constexpr float kSampledViewsPerBatch = 1.5f;
    // Triangles of a static mesh binned at once by a rasteriser on the CPU.
    static constexpr std::size_t kSoftwareSliceTriangles = 8000;
    // The longest wait for a slice before last (a second): past it the next slice goes anyway.
    static constexpr std::uint64_t kSliceWaitNanoseconds = 1'000'000'000;

    GLBatcher() = default;
    GLBatcher(const GLBatcher&) = delete;
    GLBatcher& operator=(const GLBatcher&) = delete;
    ~GLBatcher();

    // Appends a quad given as four corners in order bottom-left, bottom-right,
    // top-left, top-right (two triangles).
    void addQuad(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex quad[4]) {
        addQuads(texture, program, blend, quad, 1);
    }
    // Appends `quadCount` such quads, copied in one go.
    void addQuads(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* quads,
                  std::size_t quadCount);
    // Appends indexed triangles; a count that is not a multiple of three or an
    // index out of range drops the whole call.
    void addTriangles(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, const Vertex* vertices,
                      size_t vertexCount, const std::uint16_t* indices, size_t indexCount);

    // Flushes, then draws the mesh from its own buffer (filled again only when it changed) through
    // `toWorld` with the default program: one draw call (one per run without 32-bit indices), sent
    // in slices of kSoftwareSliceTriangles when the rasteriser runs on the CPU.
    void drawStaticMesh(const StaticMesh& mesh, const AffineTransform& toWorld, BlendFunc blend);

    // A program used instead of every submitted one until cleared with null
    // (the stencil mask's alpha test).
    void setProgramOverride(const ShaderProgram* program);
    bool hasProgramOverride() const { return override_ != nullptr; }

    // Design points to clip space for what follows (flushes what is pending).
    void setProjection(const float projection[16]);
    // Sends what is pending in one draw call.
    void flush();
    // Forgets which GL state it set (a new frame or context may have changed it).
    void forgetAppliedState();

    void resetCounters() { counters_ = {}; }
    const Counters& counters() const { return counters_; }

private:
    // A submitted vertex as it goes to GL, with the texture slot the batcher gave it.
    struct BatchVertex {
        Vertex vertex;
        std::uint8_t slot = 0;      // the texture unit it samples
        std::uint8_t coverage = 0;  // 1 when that texture holds coverage only
        std::uint8_t padding[2] = {0, 0};
    };

    // What the last flush left set in GL.
    struct Applied {
        const ShaderProgram* program = nullptr;
        unsigned projectionVersion = 0;
        BlendFunc blend{};
        bool blendSet = false;
        bool layoutSet = false;  // the batch layout, on the batch's vertex buffer
    };

    // Makes the pending batch one that can draw `area` (design points) of `texture` with `program`
    // and `blend` (flushing when it cannot) and returns the texture's slot in it.
    std::uint8_t slotFor(const Texture2D* texture, const ShaderProgram* program, BlendFunc blend, float area);
    void append(const Vertex* vertices, std::size_t count, std::uint8_t slot);
    void reserve(std::size_t vertexCount);
    void clearPending();
    const Texture2D* whiteTexel();
    const ShaderProgram* defaultProgram();
    void prepareBuffers();
    // Points position, colour and texture coordinate at the bound buffer's Vertex fields, each
    // `stride` bytes apart from byte `vertexAt` on.
    void pointVertexAttributes(std::size_t stride, std::size_t vertexAt);
    // Points the attributes at the bound buffer of batch vertices.
    void setBatchLayout();
    // Points the attributes at the bound buffer of plain vertices, from its vertex `firstVertex` on;
    // their texture slot is 0.
    void setMeshLayout(std::size_t firstVertex);
    // Binds the static index buffer for `quads` quads (growing it when short).
    void bindQuadIndices(std::size_t quads, bool wide);
    // Writes the quad indices of the pending vertices (all quads so far) into indices_.
    void indexPendingQuads();

    std::vector<BatchVertex> pending_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint16_t> narrowIndices_;
    // The pending batch's textures by slot, and its program (never null while vertices are pending).
    const Texture2D* textures_[shaders::kMaxBatchTextures] = {};
    int textureCount_ = 0;
    // Design points covered by the pending batch (overlaps counted twice), and by the whole view.
    float pendingArea_ = 0;
    float viewArea_ = 1;
    const ShaderProgram* program_ = nullptr;
    const ShaderProgram* override_ = nullptr;
    BlendFunc blend_{};
    // True while every pending vertex belongs to a quad: indices_ is then left empty.
    bool quadsOnly_ = true;
    // True once a pending vertex samples a coverage-only texture: only then does the batch lift it.
    bool coverage_ = false;
    // True once a pending vertex is not opaque white: only then does the batch multiply by colour.
    bool tinted_ = false;
    float projection_[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    unsigned projectionVersion_ = 1;
    unsigned buffers_[3] = {0, 0, 0};  // vertices, indices, static quad indices
    unsigned bufferGeneration_ = 0;
    std::size_t quadIndexCapacity_ = 0;  // quads the static buffer covers
    bool quadIndicesWide_ = false;
    Applied applied_;
    RefPtr<Texture2D> white_;
    RefPtr<ShaderProgram> defaultProgram_;
    Counters counters_;
};

}  // namespace engine
