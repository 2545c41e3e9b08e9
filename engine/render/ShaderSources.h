// Built-in GLSL sources and the prelude added in front of every shader. Does
// not compile anything (ShaderProgram does).
//
// Every source is written in GLSL ES 1.00 without a #version line; the
// prelude supplies it:
//   GLES 2.0:   #version 100, precision mediump float (fragment shaders)
//   desktop GL: #version 120, lowp/mediump/highp defined away,
//               any "precision" line of the source dropped.
// Names shared by all programs:
//   attributes  a_position (vec4, slot 0), a_color (vec4, slot 1, 0..1),
//               a_texCoord (vec2, slot 2)
//   uniforms    u_mvp and u_projection (mat4; vertices arrive in design
//               points, so both hold the design-to-clip projection),
//               u_texture (sampler2D, texture unit 0)
//   varyings    v_fragmentColor (vec4) and v_texCoord (vec2), written by the
//               built-in vertex shaders; custom fragment shaders read them.
#pragma once

#include <string>

namespace engine::shaders {

// Position, texture coordinate and colour through u_mvp.
extern const char* const kPositionTextureColorVertex;
// The same through u_projection only, for vertices already in world space.
extern const char* const kPositionTextureColorNoMvpVertex;
// Texture sample times vertex colour.
extern const char* const kPositionTextureColorFragment;
// Untextured: position and colour.
extern const char* const kPositionColorVertex;
extern const char* const kPositionColorFragment;

enum class Stage { Vertex, Fragment };

// The source as handed to the driver: prelude first, the source's own
// #version line removed (and its precision lines on desktop GL).
std::string withPrelude(const std::string& source, Stage stage, bool desktopGL);

}  // namespace engine::shaders
