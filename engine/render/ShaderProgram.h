// A GLSL program built from vertex and fragment source with the prelude and
// attribute slots of ShaderSources.h. Keeps its sources, so it builds itself
// again in a new GL context and can be made with no context at all (the null
// renderer). Does not own textures or set custom uniforms.
#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ShaderSources.h"

#include <string>

namespace engine {

class ShaderProgram : public Ref {
public:
    enum Attribute : unsigned { kPosition = 0, kColor = 1, kTexCoord = 2, kTexSlot = 3 };

    // Autoreleased program, or null when a GL context is current and the
    // sources do not compile or link (the shader log goes to stdout). With no
    // context the build waits for the first use. `textureSlots` is how many
    // samplers (u_texture, u_texture1, ...) the fragment source picks from by
    // v_texSlot, so how many textures one draw call with it may use.
    static ShaderProgram* create(const std::string& vertexSource, const std::string& fragmentSource,
                                 int textureSlots = 1);
    int textureSlots() const { return textureSlots_; }

    // Replaces both sources and rebuilds as create() does; false on failure.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);

    // Binds the program (building it first in a new context) and loads the
    // projection into u_mvp and u_projection, unit 0 into u_texture and unit n
    // into u_texture<n>.
    // False when the program failed to build.
    bool use(const float projection[16]) const;

    bool isBuilt() const;
    const std::string& vertexSource() const { return vertexSource_; }
    const std::string& fragmentSource() const { return fragmentSource_; }

    ~ShaderProgram() override;

private:
    bool build() const;
    void deleteProgram();

    std::string vertexSource_;
    std::string fragmentSource_;
    mutable unsigned program_ = 0;
    mutable unsigned generation_ = 0;
    mutable bool failed_ = false;
    mutable int mvpLocation_ = -1;
    mutable int projectionLocation_ = -1;
    int textureSlots_ = 1;
    mutable int samplerLocations_[shaders::kMaxBatchTextures] = {};
};

}  // namespace engine
