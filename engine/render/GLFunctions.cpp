/*
 * Resolves the GL entry points by name through SDL and probes once what the current context can
 * do. A load fills the pointers, then reads the extension, version and renderer strings through
 * them; the queries at the end only return what it stored. setDesktop has to run before
 * loadFunctions, because the index check reads that flag.
 */
#include "engine/render/GLFunctions.h"
#include "engine/platform/Log.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace engine::gl {

#define ENGINE_GL_DEFINE(name, type) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE
Fence (*FenceSync)(GLenum, GLbitfield) = nullptr;
GLenum (*ClientWaitSync)(Fence, GLbitfield, std::uint64_t) = nullptr;
void (*DeleteSync)(Fence) = nullptr;

namespace {
bool available = false;
bool desktop = false;
bool wideIndices = false;
bool cpuRasteriser = false;
int units = 1;
unsigned generation = 0;

void* lookUp(const char* baseName) {
    std::string name = std::string("gl") + baseName;
    void* address = SDL_GL_GetProcAddress(name.c_str());
    if (!address) address = SDL_GL_GetProcAddress((name + "EXT").c_str());
    return address;
}
}  // namespace

bool loadFunctions() {
    // Cleared first, so a load that returns early leaves GL marked as unavailable.
    available = false;
#define ENGINE_GL_LOAD(fn, type)                            \
    fn = reinterpret_cast<type>(lookUp(#fn));               \
    if (!fn) {                                              \
        logWarningf("GL", "missing entry point gl%s", #fn);   \
        return false;                                       \
    }
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    FenceSync = reinterpret_cast<decltype(FenceSync)>(lookUp("FenceSync"));
    ClientWaitSync = reinterpret_cast<decltype(ClientWaitSync)>(lookUp("ClientWaitSync"));
    DeleteSync = reinterpret_cast<decltype(DeleteSync)>(lookUp("DeleteSync"));
    // All or nothing: with any of the three missing FenceSync becomes null, so testing that one
    // pointer tells whether fences work.
    if (!FenceSync || !ClientWaitSync || !DeleteSync) FenceSync = nullptr;
    const char* extensions = reinterpret_cast<const char*>(GetString(GL_EXTENSIONS));
    const char* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
    // Eleven characters reach the major version: "OpenGL ES 3.2" matches, "OpenGL ES 2.0" does
    // not.
    wideIndices = desktop || (extensions && std::strstr(extensions, "GL_OES_element_index_uint")) ||
                  (version && std::strncmp(version, "OpenGL ES 3", 11) == 0);
    const char* renderer = reinterpret_cast<const char*>(GetString(GL_RENDERER));
    cpuRasteriser = renderer && (std::strstr(renderer, "llvmpipe") || std::strstr(renderer, "softpipe") ||
                                 std::strstr(renderer, "SwiftShader"));
    GLint textureUnitCount = 0;
    GetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &textureUnitCount);
    units = textureUnitCount > 0 ? textureUnitCount : 1;
    available = true;
    // Reached only when every required function was found, so a failed load leaves the number
    // alone.
    ++generation;
    return true;
}

bool isAvailable() { return available; }
unsigned contextGeneration() { return generation; }
// The pointers and probed values stay set; only the flag drops, until the next successful load.
void contextLost() { available = false; }
bool hasWideIndices() { return wideIndices; }
bool rasterisesOnCpu() { return cpuRasteriser; }
int textureUnits() { return units; }
bool isDesktop() { return desktop; }
void setDesktop(bool isDesktopGL) { desktop = isDesktopGL; }

}  // namespace engine::gl
