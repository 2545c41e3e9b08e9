/*
 * Makes shader programs on first request and keeps them in two maps: one by name, and one that
 * groups the narrower variants of a batching program under its widest member. A program fetched by
 * name can be passed to forTextures() with what a batch uses, which gives the variant made for
 * exactly that. Built-in programs and variants that fail to build are not stored, so the next
 * request tries again.
 */
#include "engine/render/ShaderCache.h"

#include "engine/render/GLFunctions.h"
#include "engine/render/ShaderSources.h"

#include <algorithm>

namespace engine {

namespace {

struct BuiltIn {
    const char* name;
    const char* vertex;
    const char* fragment;  // null: the batching fragment shader
};

const BuiltIn kBuiltIns[] = {
    {ShaderCache::kPositionTextureColor, shaders::kPositionTextureColorVertex, nullptr},
    {ShaderCache::kPositionTextureColorNoMvp, shaders::kPositionTextureColorNoMvpVertex,
     shaders::kPositionTextureColorFragment},
    {ShaderCache::kPositionColor, shaders::kPositionColorVertex, shaders::kPositionColorFragment},
};

// Textures a batching program samples from: as many as the context has units for, up to the most.
int batchSlots() {
    // 16 units give 8 slots and 4 units give 4; with no context to ask, the most is assumed.
    return gl::isAvailable() ? std::min(shaders::kMaxBatchTextures, gl::textureUnits()) : shaders::kMaxBatchTextures;
}

}  // namespace

ShaderProgram* ShaderCache::createBatching(const char* vertex, float alphaThreshold) {
    const int slots = batchSlots();
    ShaderProgram* program =
        ShaderProgram::create(vertex, shaders::batchedTextureFragment(slots, true, alphaThreshold), slots);
    if (program) {
        Family& family = families_[program];
        family = Family{vertex, alphaThreshold, {}};
        // The widest program is its own family's member for all slots, coverage and tint. This
        // reference also keeps the map's raw pointer key alive when addProgram() replaces the
        // name.
        family.bySlots[slots - 1][1][1] = RefPtr<ShaderProgram>(program);
    }
    return program;
}

const ShaderProgram* ShaderCache::forTextures(const ShaderProgram* program, int textures, bool coverage,
                                              bool tinted) {
    if (!program || textures < 1 || textures > program->textureSlots()) return program;
    auto found = families_.find(program);
    if (found == families_.end()) return program;
    Family& family = found->second;
    // Two textures without coverage but tinted land in bySlots[1][0][1].
    RefPtr<ShaderProgram>& member = family.bySlots[textures - 1][coverage ? 1 : 0][tinted ? 1 : 0];
    if (!member)
        member = RefPtr<ShaderProgram>(ShaderProgram::create(
            family.vertex, shaders::batchedTextureFragment(textures, coverage, family.alphaThreshold, tinted),
            textures));
    // The wide program can draw the same batch, so a failed variant costs speed and not the
    // picture.
    return member ? member.get() : program;
}

ShaderCache& ShaderCache::getInstance() {
    static ShaderCache cache;
    return cache;
}

ShaderProgram* ShaderCache::getProgram(const std::string& name) {
    auto found = programs_.find(name);
    if (found != programs_.end()) return found->second.get();
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (name != builtIn.name) continue;
        // The threshold of -1 leaves the alpha test out of the shader.
        ShaderProgram* program = builtIn.fragment ? ShaderProgram::create(builtIn.vertex, builtIn.fragment)
                                                  : createBatching(builtIn.vertex, -1);
        if (program) addProgram(name, program);
        return program;
    }
    return nullptr;
}

ShaderProgram* ShaderCache::getAlphaTestProgram(float threshold) {
    // Thresholds that agree to four decimals share a program: 0.5 and 0.50001 both become
    // "AlphaTest:0.5000".
    const std::string name = "AlphaTest:" + shaders::formatThreshold(threshold);
    if (auto found = programs_.find(name); found != programs_.end()) return found->second.get();
    ShaderProgram* program = createBatching(shaders::kPositionTextureColorNoMvpVertex, threshold);
    if (program) addProgram(name, program);
    return program;
}

void ShaderCache::addProgram(const std::string& name, ShaderProgram* program) {
    programs_[name] = RefPtr<ShaderProgram>(program);
}

void ShaderCache::clear() {
    families_.clear();
    programs_.clear();
}

}  // namespace engine
