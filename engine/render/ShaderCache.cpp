#include "engine/render/ShaderCache.h"

#include "engine/render/ShaderSources.h"

#include <utility>

namespace engine {

namespace {

struct BuiltIn {
    const char* name;
    const char* vertex;
    const char* fragment;
};

const BuiltIn kBuiltIns[] = {
    {ShaderCache::kPositionTextureColor, shaders::kPositionTextureColorVertex, shaders::kPositionTextureColorFragment},
    {ShaderCache::kPositionTextureColorNoMvp, shaders::kPositionTextureColorNoMvpVertex,
     shaders::kPositionTextureColorFragment},
    {ShaderCache::kPositionColor, shaders::kPositionColorVertex, shaders::kPositionColorFragment},
};

} // namespace

ShaderCache& ShaderCache::getInstance() {
    static ShaderCache cache;
    return cache;
}

ShaderProgram* ShaderCache::getProgram(const std::string& name) {
    auto found = programs_.find(name);
    if (found != programs_.end()) return found->second.get();
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (name != builtIn.name) continue;
        ShaderProgram* program = ShaderProgram::create(builtIn.vertex, builtIn.fragment);
        if (program) addProgram(name, program);
        return program;
    }
    return nullptr;
}

void ShaderCache::addProgram(const std::string& name, ShaderProgram* program) {
    programs_[name] = RefPtr<ShaderProgram>(program);
}

void ShaderCache::clear() { programs_.clear(); }

} // namespace engine
