#include "engine/render/GLFunctions.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace engine::gl {

#define ENGINE_GL_DEFINE(name, type) type name = nullptr;
ENGINE_GL_FUNCTIONS(ENGINE_GL_DEFINE)
#undef ENGINE_GL_DEFINE

namespace {
bool available = false;
bool desktop = false;
unsigned generation = 0;

void* lookUp(const char* baseName) {
    std::string name = std::string("gl") + baseName;
    void* address = SDL_GL_GetProcAddress(name.c_str());
    if (!address) address = SDL_GL_GetProcAddress((name + "EXT").c_str());
    return address;
}
} // namespace

bool loadFunctions() {
    available = false;
#define ENGINE_GL_LOAD(fn, type)                                               \
    fn = reinterpret_cast<type>(lookUp(#fn));                                  \
    if (!fn) {                                                                 \
        std::printf("GL: missing entry point gl%s\n", #fn);                   \
        return false;                                                          \
    }
    ENGINE_GL_FUNCTIONS(ENGINE_GL_LOAD)
#undef ENGINE_GL_LOAD
    available = true;
    ++generation;
    return true;
}

bool isAvailable() { return available; }
unsigned contextGeneration() { return generation; }
void contextLost() { available = false; }
bool isDesktop() { return desktop; }
void setDesktop(bool isDesktopGL) { desktop = isDesktopGL; }

} // namespace engine::gl
