#include "engine/render/ShaderCache.h"

#include "engine/render/ShaderSources.h"

#include <cstdio>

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

}  // namespace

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

ShaderProgram* ShaderCache::getAlphaTestProgram(float threshold) {
    char value[32];
    std::snprintf(value, sizeof value, "%.4f", static_cast<double>(threshold));
    const std::string name = std::string("AlphaTest:") + value;
    if (auto found = programs_.find(name); found != programs_.end()) return found->second.get();
    const std::string fragment = std::string("varying vec4 v_fragmentColor;\n"
                                             "varying vec2 v_texCoord;\n"
                                             "uniform sampler2D u_texture;\n"
                                             "void main() {\n"
                                             "    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
                                             "    if (color.a <= ") +
                                 value + ") discard;\n    gl_FragColor = color;\n}\n";
    ShaderProgram* program = ShaderProgram::create(shaders::kPositionTextureColorNoMvpVertex, fragment);
    if (program) addProgram(name, program);
    return program;
}

void ShaderCache::addProgram(const std::string& name, ShaderProgram* program) {
    programs_[name] = RefPtr<ShaderProgram>(program);
}

void ShaderCache::clear() { programs_.clear(); }

}  // namespace engine
