/*
 * Holds the built-in GLSL text and assembles the parts that vary. batchedTextureFragment() writes
 * a fragment shader for a number of slots and a set of options, and withPrelude() turns a source
 * into what the driver is given. The text declares the attribute and uniform names that
 * ShaderProgram binds and looks up, so a name has to change in both places. Everything here works
 * on strings and needs no GL context.
 */
#include "engine/render/ShaderSources.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace engine::shaders {

// The textured vertex shader projecting through the named matrix uniform; a
// literal, so the sources exist before any code runs.
#define ENGINE_TEXTURED_VERTEX(MATRIX)             \
    "attribute vec4 a_position;\n"                 \
    "attribute vec4 a_color;\n"                    \
    "attribute vec2 a_texCoord;\n"                 \
    "attribute vec2 a_texSlot;\n"                  \
    "uniform mat4 " MATRIX ";\n"                   \
    "varying vec4 v_fragmentColor;\n"              \
    "varying vec2 v_texCoord;\n"                   \
    "varying vec2 v_texSlot;\n"                    \
    "void main() {\n"                              \
    "    gl_Position = " MATRIX " * a_position;\n" \
    "    v_fragmentColor = a_color;\n"             \
    "    v_texCoord = a_texCoord;\n"               \
    "    v_texSlot = a_texSlot;\n"                 \
    "}\n"

const char* const kPositionTextureColorVertex = ENGINE_TEXTURED_VERTEX("u_mvp");
const char* const kPositionTextureColorNoMvpVertex = ENGINE_TEXTURED_VERTEX("u_projection");

#undef ENGINE_TEXTURED_VERTEX

// Also what batchedTextureFragment() returns for one tinted slot without coverage or alpha test.
const char* const kPositionTextureColorFragment = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

namespace {
// Untinted: the colour varying goes unread, so the linker drops it and the rasteriser never
// interpolates it.
const char* const kPositionTextureFragment = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";
}  // namespace

std::string samplerName(int unit) { return unit == 0 ? "u_texture" : "u_texture" + std::to_string(unit); }

std::string formatThreshold(float alphaThreshold) {
    char text[32];
    // The fixed decimals turn 1 into 1.0000. A bare 1 would be an int, which GLSL ES does not
    // convert when comparing with a float.
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(alphaThreshold));
    return text;
}

std::string batchedTextureFragment(int slots, bool coverage, float alphaThreshold, bool tinted) {
    slots = std::clamp(slots, 1, kMaxBatchTextures);
    // Exactly the plain textured shaders: software rasterisers have a fast path for them.
    if (slots == 1 && !coverage && alphaThreshold < 0)
        return tinted ? kPositionTextureColorFragment : kPositionTextureFragment;
    std::string out = "varying vec4 v_fragmentColor;\nvarying vec2 v_texCoord;\nvarying vec2 v_texSlot;\n"
                      "uniform sampler2D u_texture;\n";
    // Starts at 1 because u_texture is declared above.
    for (int unit = 1; unit < slots; ++unit)
        out += "uniform sampler2D " + samplerName(unit) + ";\n";
    out += "void main() {\n    vec4 texel;\n";
    // Slots arrive as whole numbers; comparing with the half-way points absorbs interpolation error.
    for (int unit = 0; unit < slots; ++unit) {
        // A single statement, so it can follow an if or else without braces.
        const std::string sample = "texel = texture2D(" + samplerName(unit) + ", v_texCoord);\n";
        // Three slots give x < 0.5 for unit 0, x < 1.5 for unit 1 and a plain else for unit 2.
        // Ending on else means texel is set whatever the slot value.
        if (slots == 1)
            out += "    " + sample;
        else if (unit == 0)
            out += "    if (v_texSlot.x < 0.5) " + sample;
        else if (unit + 1 < slots)
            out += "    else if (v_texSlot.x < " + std::to_string(unit) + ".5) " + sample;
        else
            out += "    else " + sample;
    }
    // A coverage-only texture samples as (0, 0, 0, coverage): lift it to white.
    if (coverage) out += "    texel.rgb += vec3(v_texSlot.y);\n";
    out += tinted ? "    vec4 color = v_fragmentColor * texel;\n" : "    vec4 color = texel;\n";
    // Tests the alpha after tinting: a texel of 0.8 under a vertex alpha of 0.5 gives 0.4 and is
    // dropped at threshold 0.5. As the test includes equality, threshold 0 still drops fully
    // transparent fragments.
    if (alphaThreshold >= 0) out += "    if (color.a <= " + formatThreshold(alphaThreshold) + ") discard;\n";
    return out + "    gl_FragColor = color;\n}\n";
}

// Declares no u_mvp, so ShaderProgram::use() loads the projection through u_projection alone.
const char* const kPositionColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = u_projection * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const kPositionColorFragment = R"(
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

namespace {
// Skips leading spaces and tabs, then compares a prefix: the word need not end where the match
// does. A blank line gives false.
bool startsWithWord(const std::string& line, const char* word) {
    size_t first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.compare(first, std::char_traits<char>::length(word), word) == 0;
}
}  // namespace

std::string withPrelude(const std::string& source, Stage stage, bool desktopGL) {
    std::string out;
    if (desktopGL) {
        // GLSL 1.20 has no precision qualifiers, so they expand to nothing.
        out = "#version 120\n#define lowp\n#define mediump\n#define highp\n";
    } else {
        out = "#version 100\n";
        // GLSL ES has no default float precision in fragment shaders, so a source without its own
        // precision line would not compile. A line in the source comes later and takes over.
        if (stage == Stage::Fragment) out += "precision mediump float;\n";
    }
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line)) {
        // The directive must come before any other code, so a second one below the prelude would
        // be an error.
        if (startsWithWord(line, "#version")) continue;
        if (desktopGL && startsWithWord(line, "precision")) continue;
        out += line;
        out += '\n';
    }
    return out;
}

}  // namespace engine::shaders
