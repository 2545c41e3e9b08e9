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
//               a_texCoord (vec2, slot 2), a_texSlot (vec2, slot 3: x the
//               texture unit the vertex samples, y 1 when that texture holds
//               coverage only)
//   uniforms    u_mvp and u_projection (mat4; vertices arrive in design
//               points, so both hold the design-to-clip projection),
//               u_texture (sampler2D, texture unit 0), and in batching
//               programs u_texture1 ... u_texture7 (units 1 to 7)
//   varyings    v_fragmentColor (vec4), v_texCoord (vec2) and v_texSlot
//               (vec2), written by the built-in textured vertex shaders;
//               custom fragment shaders read the first two and sample
//               u_texture (they get one texture per draw call).
#pragma once

#include <string>

namespace engine::shaders {

// Position, texture coordinate and colour through u_mvp.
extern const char* const kPositionTextureColorVertex;
// The same through u_projection only, for vertices already in world space.
extern const char* const kPositionTextureColorNoMvpVertex;
// Texture sample times vertex colour.
extern const char* const kPositionTextureColorFragment;

// The most textures one draw call samples (GLES 2.0 guarantees 8 units).
constexpr int kMaxBatchTextures = 8;
// Texture sample times vertex colour, the texture picked from `slots` (1 to kMaxBatchTextures) by
// v_texSlot.x with a chain of constant-index samples (GLSL ES 1.00 cannot index samplers). With
// `coverage`, a coverage-only texture (v_texSlot.y = 1) reads as white with its coverage as alpha.
// With `alphaThreshold` >= 0, fragments whose alpha is at or below it are discarded (stencil masks).
// Without `tinted` the sample is not multiplied by the colour (for vertices all opaque white).
std::string batchedTextureFragment(int slots, bool coverage, float alphaThreshold = -1, bool tinted = true);
// Untextured: position and colour.
extern const char* const kPositionColorVertex;
extern const char* const kPositionColorFragment;

// The sampler uniform of texture unit `unit`: u_texture, then u_texture1 ... u_texture7.
std::string samplerName(int unit);
// An alpha threshold as written into a shader (and into the name of its program).
std::string formatThreshold(float alphaThreshold);

enum class Stage { Vertex, Fragment };

// The source as handed to the driver: prelude first, the source's own
// #version line removed (and its precision lines on desktop GL).
std::string withPrelude(const std::string& source, Stage stage, bool desktopGL);

}  // namespace engine::shaders
