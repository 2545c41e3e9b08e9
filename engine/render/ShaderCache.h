// Shader programs by name: the built-in ones, made on first request, and any
// the game adds. Does not read shader files (callers pass sources).
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ShaderProgram.h"

#include <map>
#include <string>

namespace engine {

class ShaderCache {
public:
    // Textured, tinted quads with vertices in design points (u_mvp), sampling up to
    // shaders::kMaxBatchTextures textures in one draw call.
    static constexpr const char* kPositionTextureColor = "PositionTextureColor";
    // The same with u_projection only: custom fragment shaders pair with it.
    static constexpr const char* kPositionTextureColorNoMvp = "PositionTextureColor_noMVP";
    // Untextured coloured geometry (colour layers, draw nodes, fades).
    static constexpr const char* kPositionColor = "PositionColor";

    static ShaderCache& getInstance();

    // The program with that name, built-ins made on demand; null when unknown.
    ShaderProgram* getProgram(const std::string& name);
    // Textured quads whose fragments at or below the alpha threshold (0..1)
    // are discarded, batching as the default program does; one program per
    // threshold, made on first request.
    ShaderProgram* getAlphaTestProgram(float threshold);
    // The member of a batching program's family (the default or an alpha-test
    // program) that samples from exactly `textures` textures, lifting
    // coverage-only ones to white only when `coverage` and multiplying by the
    // vertex colour only when `tinted`; made on first request. A batch then
    // pays per fragment for no more than it uses (software rasterisers run
    // every branch of the sampler chain and interpolate every varying read,
    // and have a fast path for the plain one-texture shader). Any other
    // program gives `program` itself.
    const ShaderProgram* forTextures(const ShaderProgram* program, int textures, bool coverage, bool tinted);
    // Stores (retains) the program under the name, replacing any earlier one.
    void addProgram(const std::string& name, ShaderProgram* program);
    // Drops every program (built-ins come back on the next request).
    void clear();

private:
    // The programs of one batching family by their number of texture slots (index slots - 1),
    // whether they lift coverage and whether they multiply by the vertex colour.
    struct Family {
        const char* vertex;
        float alphaThreshold;
        RefPtr<ShaderProgram> bySlots[shaders::kMaxBatchTextures][2][2];
    };
    ShaderProgram* createBatching(const char* vertex, float alphaThreshold);

    std::map<std::string, RefPtr<ShaderProgram>> programs_;
    // Keyed by the family's widest program, the one handed out by name.
    std::map<const ShaderProgram*, Family> families_;
};

}  // namespace engine
