/*
 * Compiles and links a vertex and a fragment shader into one GL program. build() does the GL work
 * and is reached from initWithSources() when a context is there, or from use() in a context the
 * program was not built for. program_ counts only together with generation_, the context
 * generation it was made in, so a new context makes the name stale. failed_ pairs with the same
 * generation and keeps use() from compiling rejected sources again.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/render/GLFunctions.h"
#include "engine/render/ShaderSources.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

namespace {

std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        gl::GetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        gl::GetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero, so 1 as well as 0 means there is no log.
    if (length <= 1) return "";
    std::vector<char> text(static_cast<size_t>(length));
    if (isProgram)
        gl::GetProgramInfoLog(object, length, nullptr, text.data());
    else
        gl::GetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint compile(GLenum kind, const std::string& source) {
    auto stage = kind == GL_VERTEX_SHADER ? shaders::Stage::Vertex : shaders::Stage::Fragment;
    std::string full = shaders::withPrelude(source, stage, gl::isDesktop());
    // Points into full, which has to live until ShaderSource has copied the text; the null length
    // array there makes GL read up to the terminating zero.
    const char* text = full.c_str();
    GLuint shader = gl::CreateShader(kind);
    gl::ShaderSource(shader, 1, &text, nullptr);
    gl::CompileShader(shader);
    GLint ok = GL_FALSE;
    gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        logWarningf("SHADER", "%s shader does not compile: %s", kind == GL_VERTEX_SHADER ? "vertex" : "fragment",
                    infoLog(shader, false).c_str());
        gl::DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram* ShaderProgram::create(const std::string& vertexSource, const std::string& fragmentSource,
                                     int textureSlots) {
    return createAutoreleasedWith<ShaderProgram>([&](ShaderProgram& program) {
        // Set before the build, which looks up one sampler per slot. The clamp keeps that loop
        // inside samplerLocations_: 0 becomes 1, and 12 becomes 8.
        program.textureSlots_ = std::clamp(textureSlots, 1, shaders::kMaxBatchTextures);
        return program.initWithSources(vertexSource, fragmentSource);
    });
}

bool ShaderProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    deleteProgram();
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    failed_ = false;
    return !gl::isAvailable() || build();
}

bool ShaderProgram::isBuilt() const {
    return program_ != 0 && generation_ == gl::contextGeneration() && gl::isAvailable();
}

bool ShaderProgram::build() const {
    program_ = 0;
    // Recorded before compiling, so that a failure is tied to this context as well.
    generation_ = gl::contextGeneration();
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource_);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource_);
    if (!vertex || !fragment) {
        if (vertex) gl::DeleteShader(vertex);
        if (fragment) gl::DeleteShader(fragment);
        failed_ = true;
        return false;
    }
    GLuint program = gl::CreateProgram();
    gl::AttachShader(program, vertex);
    gl::AttachShader(program, fragment);
    // Attribute locations take effect at link time, so they are bound before LinkProgram.
    gl::BindAttribLocation(program, kPosition, "a_position");
    gl::BindAttribLocation(program, kColor, "a_color");
    gl::BindAttribLocation(program, kTexCoord, "a_texCoord");
    gl::BindAttribLocation(program, kTexSlot, "a_texSlot");
    gl::LinkProgram(program);
    // A shader still attached is only marked for deletion and goes with the program, so this
    // serves a good and a failed link alike.
    gl::DeleteShader(vertex);
    gl::DeleteShader(fragment);
    GLint ok = GL_FALSE;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        logWarningf("SHADER", "program does not link: %s", infoLog(program, true).c_str());
        gl::DeleteProgram(program);
        failed_ = true;
        return false;
    }
    program_ = program;
    mvpLocation_ = gl::GetUniformLocation(program, "u_mvp");
    projectionLocation_ = gl::GetUniformLocation(program, "u_projection");
    for (int unit = 0; unit < textureSlots_; ++unit)
        samplerLocations_[unit] = gl::GetUniformLocation(program, shaders::samplerName(unit).c_str());
    return true;
}

bool ShaderProgram::use(const float projection[16]) const {
    if (!gl::isAvailable()) return false;
    if (!isBuilt()) {
        // A failure is reported once per context, not once per frame.
        if (failed_ && generation_ == gl::contextGeneration()) return false;
        failed_ = false;
        if (!build()) return false;
    }
    // Uniform calls write to the program in use, so binding comes first. A location of -1 marks a
    // uniform the linked program does not have.
    gl::UseProgram(program_);
    if (mvpLocation_ >= 0) gl::UniformMatrix4fv(mvpLocation_, 1, GL_FALSE, projection);
    if (projectionLocation_ >= 0) gl::UniformMatrix4fv(projectionLocation_, 1, GL_FALSE, projection);
    for (int unit = 0; unit < textureSlots_; ++unit)
        if (samplerLocations_[unit] >= 0) gl::Uniform1i(samplerLocations_[unit], unit);
    return true;
}

void ShaderProgram::deleteProgram() {
    // A program from an earlier context is not deleted here: in the current one the same number
    // could name something else.
    if (isBuilt()) gl::DeleteProgram(program_);
    program_ = 0;
}

ShaderProgram::~ShaderProgram() { deleteProgram(); }

}  // namespace engine
