// The vertical-gradient program, kept for the life of the process.
#include "platform/GWShaders.h"

#include <string>

#include "engine/files/FileUtils.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShaderSources.h"

namespace GWHelperFunctions {
namespace {

constexpr const char* VERTICAL_GRADIENT_FILE = "GWVerticalGradient.fsh";

// Retained and never released: it must not be destroyed after the GL
// context at exit.
engine::ShaderProgram* m_ShaderVerticalGradient = nullptr;

}  // namespace

bool loadShader(const char* name, engine::ShaderProgram* program) {
    if (name == nullptr || program == nullptr) return false;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(std::string("shaders/") + name);
    const std::string source = path.empty() ? std::string() : files.getStringFromFile(path);
    return program->initWithSources(engine::shaders::kPositionTextureColorVertex, source);
}

void reloadCustomShaders() {
    if (m_ShaderVerticalGradient == nullptr) {
        m_ShaderVerticalGradient = engine::ShaderProgram::create(engine::shaders::kPositionTextureColorVertex,
                                                                 engine::shaders::kPositionTextureColorFragment);
        if (m_ShaderVerticalGradient == nullptr) return;
        m_ShaderVerticalGradient->retain();
    }
    loadShader(VERTICAL_GRADIENT_FILE, m_ShaderVerticalGradient);
}

engine::ShaderProgram* getShader(int kind) {
    if (kind != SHADER_VERTICAL_GRADIENT) return nullptr;
    if (m_ShaderVerticalGradient == nullptr) reloadCustomShaders();
    return m_ShaderVerticalGradient;
}

}  // namespace GWHelperFunctions
