// Untextured triangles in node space that stay the same from frame to frame
// (a node's shapes), in runs addressable by 16-bit indices. The GL renderer
// keeps them in a buffer of their own and sends them again only after they
// change; other renderers transform and submit them as plain triangles.
// Does not know its node or its transform.
#pragma once

#include "engine/render/Renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class StaticMesh {
public:
    struct Run {
        std::size_t firstVertex, vertexCount, firstIndex, indexCount;
    };
    static constexpr std::size_t kVerticesPerRun = 65536;

    StaticMesh() = default;
    StaticMesh(const StaticMesh&) = delete;
    StaticMesh& operator=(const StaticMesh&) = delete;
    ~StaticMesh();

    // Room for `vertexCount` more vertices in the last run (a new run when it is full);
    // returns the index of the first of them within their run.
    std::uint16_t beginShape(std::size_t vertexCount);
    void addVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
    // An index relative to the current run.
    void addIndex(std::uint16_t index) { indices_.push_back(index); }
    void endShape(std::size_t vertexCount, std::size_t indexCount);
    void clear();

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const std::vector<Run>& runs() const { return runs_; }
    // Changes with every edit, so a renderer knows its copy is stale.
    unsigned version() const { return version_; }

    // Set by the GL renderer: its buffers and for which context and version they were filled.
    struct GpuCopy {
        unsigned buffers[2] = {0, 0};
        unsigned generation = 0;
        unsigned version = 0;
    };
    GpuCopy& gpuCopy() const { return gpu_; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::vector<Run> runs_;
    unsigned version_ = 1;
    mutable GpuCopy gpu_;
};

}  // namespace engine
