// OpenGL entry points, loaded at run time from whichever context the host made
// (GLES 2.0 or desktop GL 2.1), so one renderer serves both. Does not create
// contexts and does not check errors; callers do.
#pragma once

#ifndef GL_GLES_PROTOTYPES
#define GL_GLES_PROTOTYPES 0
#endif
#include <GLES2/gl2.h>

#include <cstdint>

namespace engine::gl {

// X-list of every GL function the renderer calls: X(NameWithoutGlPrefix, PFN type).
// clang-format off
#define ENGINE_GL_FUNCTIONS(X)                                          \
    X(ActiveTexture, PFNGLACTIVETEXTUREPROC)                            \
    X(AttachShader, PFNGLATTACHSHADERPROC)                              \
    X(BindAttribLocation, PFNGLBINDATTRIBLOCATIONPROC)                  \
    X(BindBuffer, PFNGLBINDBUFFERPROC)                                  \
    X(BindFramebuffer, PFNGLBINDFRAMEBUFFERPROC)                        \
    X(BindRenderbuffer, PFNGLBINDRENDERBUFFERPROC)                      \
    X(BindTexture, PFNGLBINDTEXTUREPROC)                                \
    X(BlendFunc, PFNGLBLENDFUNCPROC)                                    \
    X(BufferData, PFNGLBUFFERDATAPROC)                                  \
    X(CheckFramebufferStatus, PFNGLCHECKFRAMEBUFFERSTATUSPROC)          \
    X(Clear, PFNGLCLEARPROC)                                            \
    X(ClearColor, PFNGLCLEARCOLORPROC)                                  \
    X(ClearStencil, PFNGLCLEARSTENCILPROC)                              \
    X(ColorMask, PFNGLCOLORMASKPROC)                                    \
    X(CompileShader, PFNGLCOMPILESHADERPROC)                            \
    X(CreateProgram, PFNGLCREATEPROGRAMPROC)                            \
    X(CreateShader, PFNGLCREATESHADERPROC)                              \
    X(DeleteBuffers, PFNGLDELETEBUFFERSPROC)                            \
    X(DeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC)                  \
    X(DeleteProgram, PFNGLDELETEPROGRAMPROC)                            \
    X(DeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC)                \
    X(DeleteShader, PFNGLDELETESHADERPROC)                              \
    X(DeleteTextures, PFNGLDELETETEXTURESPROC)                          \
    X(Disable, PFNGLDISABLEPROC)                                        \
    X(DisableVertexAttribArray, PFNGLDISABLEVERTEXATTRIBARRAYPROC)      \
    X(DrawElements, PFNGLDRAWELEMENTSPROC)                              \
    X(Enable, PFNGLENABLEPROC)                                          \
    X(Finish, PFNGLFINISHPROC)                                          \
    X(Flush, PFNGLFLUSHPROC)                                            \
    X(EnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC)        \
    X(FramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC)        \
    X(FramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC)              \
    X(GenBuffers, PFNGLGENBUFFERSPROC)                                  \
    X(GenFramebuffers, PFNGLGENFRAMEBUFFERSPROC)                        \
    X(GenRenderbuffers, PFNGLGENRENDERBUFFERSPROC)                      \
    X(GenTextures, PFNGLGENTEXTURESPROC)                                \
    X(GetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC)                    \
    X(GetProgramiv, PFNGLGETPROGRAMIVPROC)                              \
    X(GetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC)                      \
    X(GetIntegerv, PFNGLGETINTEGERVPROC)                                \
    X(GetShaderiv, PFNGLGETSHADERIVPROC)                                \
    X(GetString, PFNGLGETSTRINGPROC)                                    \
    X(GetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC)                  \
    X(LinkProgram, PFNGLLINKPROGRAMPROC)                                \
    X(PixelStorei, PFNGLPIXELSTOREIPROC)                                \
    X(ReadPixels, PFNGLREADPIXELSPROC)                                  \
    X(RenderbufferStorage, PFNGLRENDERBUFFERSTORAGEPROC)                \
    X(Scissor, PFNGLSCISSORPROC)                                        \
    X(ShaderSource, PFNGLSHADERSOURCEPROC)                              \
    X(StencilFunc, PFNGLSTENCILFUNCPROC)                                \
    X(StencilMask, PFNGLSTENCILMASKPROC)                                \
    X(StencilOp, PFNGLSTENCILOPPROC)                                    \
    X(TexImage2D, PFNGLTEXIMAGE2DPROC)                                  \
    X(TexParameteri, PFNGLTEXPARAMETERIPROC)                            \
    X(TexSubImage2D, PFNGLTEXSUBIMAGE2DPROC)                            \
    X(Uniform1i, PFNGLUNIFORM1IPROC)                                    \
    X(UniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC)                      \
    X(UseProgram, PFNGLUSEPROGRAMPROC)                                  \
    X(VertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC)                \
    X(Viewport, PFNGLVIEWPORTPROC)
// clang-format on

#define ENGINE_GL_DECLARE(name, type) extern type name;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DECLARE)
#undef ENGINE_GL_DECLARE

// Fences (GLES 3.0, desktop GL 3.2): optional, so null where the context lacks them. A fence is
// an opaque pointer, as GLsync is.
using Fence = void*;
extern Fence (*FenceSync)(GLenum condition, GLbitfield flags);
extern GLenum (*ClientWaitSync)(Fence fence, GLbitfield flags, std::uint64_t timeoutNanoseconds);
extern void (*DeleteSync)(Fence fence);
constexpr GLenum kSyncGpuCommandsComplete = 0x9117;

// Fills every pointer through SDL_GL_GetProcAddress for the current context
// (framebuffer calls fall back to their EXT names on old desktop drivers).
// Returns false and names the first missing entry point on stdout.
bool loadFunctions();

// True between a successful loadFunctions() and contextLost().
bool isAvailable();

// Bumped on every load: objects made in an older context must be rebuilt.
unsigned contextGeneration();

// The host calls this when it destroys its context.
void contextLost();

// Whether 32-bit element indices work (desktop GL, GLES 3, or the
// OES_element_index_uint extension); else batches stay below 65536 vertices.
bool hasWideIndices();

// Whether the driver rasterises on the CPU (Mesa's llvmpipe or softpipe, SwiftShader), by its
// GL_RENDERER: it then bins a frame's triangles in process memory until a flush.
bool rasterisesOnCpu();

// Texture units a fragment shader can sample from (GL_MAX_TEXTURE_IMAGE_UNITS; at least 8 on GLES 2.0).
int textureUnits();

// Whether the current context is desktop GL (shaders get a different prelude).
bool isDesktop();
void setDesktop(bool desktop);

}  // namespace engine::gl
