// The floor: the same N quads (where the sprites start, unrotated) from one
// static vertex and index buffer, drawn with the simplest textured shader in
// one draw call per frame, straight against GL. Nothing moves and nothing is
// uploaded after the first frame: what this machine's GL can do at best.
// Takes the same context as the engine (GLES 2.0, else desktop GL 2.1).
// See BenchArgs.h for the usage.
#include "BenchArgs.h"
#include "FrameTimer.h"
#include "SpriteField.h"

#ifndef GL_GLES_PROTOTYPES
// With this at 0 the GLES header declares the PFN types but no functions, so every GL call here
// goes through the pointers in Gl.
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// X(name without the gl prefix, PFN type) for every call the floor makes.
#define FLOOR_GL_FUNCTIONS(X)                                    \
    X(AttachShader, PFNGLATTACHSHADERPROC)                       \
    X(BindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC)           \
    X(BindBuffer, PFNGLBINDBUFFERPROC)                           \
    X(BindTexture, PFNGLBINDTEXTUREPROC)                         \
    X(BlendFunc, PFNGLBLENDFUNCPROC)                             \
    X(BufferData, PFNGLBUFFERDATAPROC)                           \
    X(Clear, PFNGLCLEARPROC)                                     \
    X(ClearColor, PFNGLCLEARCOLORPROC)                           \
    X(CompileShader, PFNGLCOMPILESHADERPROC)                     \
    X(CreateProgram, PFNGLCREATEPROGRAMPROC)                     \
    X(CreateShader, PFNGLCREATESHADERPROC)                       \
    X(DrawElements, PFNGLDRAWELEMENTSPROC)                       \
    X(Enable, PFNGLENABLEPROC)                                   \
    X(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC) \
    X(Finish, PFNGLFINISHPROC)                                   \
    X(GenBuffers, PFNGLGENBUFFERSPROC)                           \
    X(GenTextures, PFNGLGENTEXTURESPROC)                         \
    X(GetProgramiv, PFNGLGETPROGRAMIVPROC)                       \
    X(LinkProgram, PFNGLLINKPROGRAMPROC)                         \
    X(ShaderSource, PFNGLSHADERSOURCEPROC)                       \
    X(TexImage2D, PFNGLTEXIMAGE2DPROC)                           \
    X(TexParameteri, PFNGLTEXPARAMETERIPROC)                     \
    X(UseProgram, PFNGLUSEPROGRAMPROC)                           \
    X(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)         \
    X(Viewport, PFNGLVIEWPORTPROC)

// One list expands into both the members and their lookups, so a call added to FLOOR_GL_FUNCTIONS
// is declared and loaded together. load must succeed before any member is called.
struct Gl {
#define FLOOR_GL_MEMBER(name, type) type name = nullptr;
    FLOOR_GL_FUNCTIONS(FLOOR_GL_MEMBER)
#undef FLOOR_GL_MEMBER

    bool load() {
        bool ok = true;
// For Clear this looks up "glClear". One missing function leaves ok false to the end, though the
// remaining ones are still looked up.
#define FLOOR_GL_LOAD(name, type)                                     \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name)); \
    ok = ok && name != nullptr;
        FLOOR_GL_FUNCTIONS(FLOOR_GL_LOAD)
#undef FLOOR_GL_LOAD
        return ok;
    }
};

// Four floats, 16 bytes. The stride and the offset of 2 floats given to VertexAttribPointer in
// main depend on this order.
struct FloorVertex {
    float x, y, u, v;  // clip space, texture space
};

// The compile status is not read here: a shader that fails to compile makes the program fail to
// link, and main checks that. The null length tells GL that the text ends at its terminating zero.
GLuint compile(const Gl& gl, GLenum kind, const std::string& source) {
    const char* text = source.c_str();
    GLuint shader = gl.CreateShader(kind);
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    return shader;
}

// Tries GLES 2.0, then desktop GL 2.1, and reports in gles which one it got, since the shader text
// depends on it. On success the caller owns both the window and the context; on failure the result
// and window are both null.
SDL_GLContext openContext(SDL_Window*& window, bool windowed, bool& gles) {
    for (bool es : {true, false}) {
        // Clears what the previous attempt asked for. The attributes must be set before the window
        // is created, which is why each attempt makes its own window.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 1);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("bench", 0, 0, bench::kFieldWidth, bench::kFieldHeight,
                                  SDL_WINDOW_OPENGL | (windowed ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN));
        SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) {
            gles = es;
            return context;
        }
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    bench::BenchArgs args;
    if (!args.parse(argc, argv)) return 1;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::printf("no SDL video: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    bool gles = true;
    SDL_GLContext context = openContext(window, args.windowed(), gles);
    Gl gl;
    // Creating the context also made it current, which the lookups need; without a context, load
    // is not tried.
    if (!context || !gl.load()) {
        std::printf("no GL context: %s\n", SDL_GetError());
        return 1;
    }
    // Swaps do not wait for the display's refresh, which would otherwise hide the cost of drawing.
    SDL_GL_SetSwapInterval(0);

    // GLSL ES fragment shaders have no default float precision and must state one; desktop GLSL
    // 1.10 does not know that statement. The rest of the source is valid in both.
    const std::string prelude = gles ? "precision mediump float;\n" : "#version 110\n";
    const GLuint program = gl.CreateProgram();
    gl.AttachShader(program, compile(gl, GL_VERTEX_SHADER,
                                     prelude + "attribute vec2 a_position; attribute vec2 a_texCoord;\n"
                                               "varying vec2 v_texCoord;\n"
                                               "void main() { v_texCoord = a_texCoord; "
                                               "gl_Position = vec4(a_position, 0.0, 1.0); }\n"));
    gl.AttachShader(program, compile(gl, GL_FRAGMENT_SHADER,
                                     prelude + "uniform sampler2D u_texture; varying vec2 v_texCoord;\n"
                                               "void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }\n"));
    // Attribute locations take effect at linking, so they are bound before it. 0 and 1 are the
    // indices enabled and pointed into the vertex buffer below.
    gl.BindAttribLocation(program, 0, "a_position");
    gl.BindAttribLocation(program, 1, "a_texCoord");
    gl.LinkProgram(program);
    GLint linked = GL_FALSE;
    gl.GetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        std::printf("floor program does not link\n");
        return 1;
    }

    const auto pixels = bench::makeAtlasPixels();
    GLuint texture = 0;
    gl.GenTextures(1, &texture);
    // The sampler uniform is never set: it starts at 0, and texture unit 0 is the active one by
    // default, so the shader reads this texture.
    gl.BindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps. None are uploaded, so without this line the
    // texture would be incomplete and not sample as intended.
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bench::kSpriteSize * bench::kAtlasTiles, bench::kSpriteSize, 0, GL_RGBA,
                  GL_UNSIGNED_BYTE, pixels.data());

    const bench::SpriteField field(args.count, args.tiles);
    std::vector<FloorVertex> vertices;
    // 16-bit indices reach 65536 vertices, which is 16384 sprites at four each; these are 32-bit
    // to go beyond that, and must match GL_UNSIGNED_INT in the draw call.
    std::vector<std::uint32_t> indices;
    vertices.reserve(field.sprites().size() * 4);
    indices.reserve(field.sprites().size() * 6);
    const float half = bench::kSpriteSize / 2.0f;
    for (const bench::MovingSprite& s : field.sprites()) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        // Each tile spans a quarter of the strip: tile 1 runs from u = 0.25 to 0.5.
        const float u0 = static_cast<float>(s.tile) / bench::kAtlasTiles, u1 = u0 + 1.0f / bench::kAtlasTiles;
        for (int corner = 0; corner < 4; ++corner) {
            // Bit 0 of the corner selects right, bit 1 selects top: 0 is bottom left, 1 bottom
            // right, 2 top left, 3 top right.
            const float x = s.x + (corner & 1 ? half : -half), y = s.y + (corner & 2 ? half : -half);
            // Maps the field to clip space from -1 to 1: x = 512 gives 2 * 512 / 1024 - 1 = 0. The
            // atlas is uploaded top row first, so the top corners take v = 0.
            vertices.push_back({2 * x / bench::kFieldWidth - 1, 2 * y / bench::kFieldHeight - 1, corner & 1 ? u1 : u0,
                                corner & 2 ? 0.0f : 1.0f});
        }
        // Two triangles sharing the edge between corners 1 and 2. The second sprite has base 4 and
        // adds 4, 5, 6, 6, 5, 7.
        for (std::uint32_t corner : {0u, 1u, 2u, 2u, 1u, 3u})
            indices.push_back(base + corner);
    }
    GLuint buffers[2] = {0, 0};
    gl.GenBuffers(2, buffers);
    gl.BindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(FloorVertex)), vertices.data(),
                  GL_STATIC_DRAW);
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                  indices.data(), GL_STATIC_DRAW);
    gl.EnableVertexAttribArray(0);
    gl.EnableVertexAttribArray(1);
    // With a buffer bound to GL_ARRAY_BUFFER the last argument is a byte offset into it, so null
    // means its start. The vertex buffer must therefore be bound before these two calls.
    gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
    gl.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex),
                           reinterpret_cast<const void*>(2 * sizeof(float)));
    gl.UseProgram(program);
    gl.Enable(GL_BLEND);
    // The atlas has straight alpha, so the source colour is weighted by its alpha here.
    gl.BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    gl.Viewport(0, 0, bench::kFieldWidth, bench::kFieldHeight);
    gl.ClearColor(0, 0, 0, 1);

    bench::FrameTimer timer;
    for (int frame = -args.warmupFrames; frame < args.frames; ++frame) {
        if (frame == 0) timer.start();
        SDL_Event event;
        // Events are taken off the queue and dropped, so a request to close the window does not
        // cut the run short.
        while (SDL_PollEvent(&event)) {
        }
        gl.Clear(GL_COLOR_BUFFER_BIT);
        // Null is offset 0 in the bound index buffer. All sprites go in this one call: 1000 of
        // them are 6000 indices.
        gl.DrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
        SDL_GL_SwapWindow(window);
        gl.Finish();
    }
    // The counts are known without measuring: each frame makes one draw call with one quad per
    // sprite.
    timer.report(args.name("floor").c_str(), args.path.c_str(), args.count, args.frames, 1, args.count);
    // The context goes before the window it was created for, and SDL itself last.
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
