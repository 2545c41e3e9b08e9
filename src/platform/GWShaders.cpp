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
    // A file not found gives an empty source.
    const std::string source = engine::FileUtils::getInstance().getStringFromFile(std::string("shaders/") + name);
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

void attachShaderToNode(int /*kind*/, engine::Node* /*node*/) {}

}  // namespace GWHelperFunctions
