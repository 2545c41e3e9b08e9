/*
 * Collects shapes into runs small enough for 16-bit indices: beginShape() picks the run, the
 * caller adds vertices and indices, and endShape() counts them into it and bumps the version.
 */
#include "engine/render/StaticMesh.h"

#include "engine/base/PictureChanges.h"
#include "engine/render/GLFunctions.h"

namespace engine {

std::uint16_t StaticMesh::beginShape(std::size_t vertexCount) {
    // With 65000 vertices in the run, a shape of 536 still fits exactly; one of 537 starts a new
    // run and gets first index 0.
    if (runs_.empty() || runs_.back().vertexCount + vertexCount > kVerticesPerRun)
        runs_.push_back({vertices_.size(), 0, indices_.size(), 0});
    return static_cast<std::uint16_t>(runs_.back().vertexCount);
}

void StaticMesh::endShape(std::size_t vertexCount, std::size_t indexCount) {
    runs_.back().vertexCount += vertexCount;
    runs_.back().indexCount += indexCount;
    ++version_;
    PictureChanges::note();
}

void StaticMesh::clear() {
    if (!vertices_.empty()) PictureChanges::note();
    vertices_.clear();
    indices_.clear();
    runs_.clear();
    ++version_;
}

StaticMesh::~StaticMesh() {
    if (gpu_.generation != 0 && gpu_.generation == gl::contextGeneration() && gl::isAvailable())
        gl::DeleteBuffers(2, gpu_.buffers);
}

}  // namespace engine
