/*
 * Owns an SDL window and its GL context, and takes them through opening, loss and closing. Opening
 * tries GLES and then desktop GL, with a new window for each attempt, and the profile that worked
 * is remembered so that a lost context is replaced by one of the same kind. Teardown runs in
 * reverse: the context goes before the window, and the window before SDL's video subsystem.
 */
#include "engine/host/GLWindow.h"

#include "engine/host/GraphicsDriver.h"
#include "engine/render/GLFunctions.h"
#include "engine/platform/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace engine {

bool GLWindow::open(const std::string& title, int width, int height, bool hidden) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarningf("HOST", "cannot start SDL video: %s", SDL_GetError());
        return false;
    }
    // SDL counts subsystem starts, so close() must quit video once for this one and not at all
    // when the start failed.
    initialisedVideo_ = true;
    // Without a display SDL falls back to drivers that show nothing: a window there would run unseen.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!hidden && driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
        logWarningf("HOST",
                    "no display to show the window on (SDL video driver \"%s\"); use --headless to run without a "
                    "window",
                    driver);
        close();
        return false;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (hidden) flags |= SDL_WINDOW_HIDDEN;
    // ENGINE_GL=desktop skips GLES, to exercise the desktop path where both exist.
    const char* wanted = SDL_getenv(kProfileVariable);
    const bool desktopOnly = wanted && SDL_strcmp(wanted, "desktop") == 0;
    // GLES comes first. A failed pass destroys its window, since the next profile needs a window
    // created with its own attributes.
    for (bool gles : {true, false}) {
        if (gles && desktopOnly) continue;
        // Attributes have to be set before SDL_CreateWindow, which picks the window's pixel format
        // from them; the reset clears what the previous pass asked for.
        SDL_GL_ResetAttributes();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                            gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 1);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (window_ && createContext(gles)) return true;
        logWarningf("HOST", "no %s context: %s", gles ? "GLES 2.0" : "desktop GL 2.1", SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    close();
    return false;
}

// Needs window_. On failure context_ is null again and the window is left to the caller, which
// either tries another profile or gives up.
bool GLWindow::createContext(bool gles) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    desktopGL_ = !gles;
    gl::setDesktop(desktopGL_);
    if (!gl::loadFunctions()) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        return false;
    }
    // Has to follow SDL_GL_CreateContext, which loads the driver and makes the context current.
    keepGraphicsDriverLoaded();
    // Adaptive vsync first, plain vsync where it is refused; the host paces itself either way.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    logLinef("HOST", "%s (%s)", reinterpret_cast<const char*>(gl::GetString(GL_VERSION)),
                reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
    return true;
}

bool GLWindow::restoreContext() {
    if (!window_) return false;
    gl::contextLost();
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    // A different current context means SDL made a replacement. If its functions do not load, it
    // is dropped below like an old one and a fresh context is made.
    if (current && current != context_) {
        // SDL has replaced the lost context already; the old handle is gone with it.
        context_ = current;
        if (gl::loadFunctions()) return true;
    }
    dropContext();
    // Asks only for the profile in use before; there is no fallback to the other one here.
    if (createContext(!desktopGL_)) return true;
    logWarningf("HOST", "no context after the old one was lost: %s", SDL_GetError());
    return false;
}

void GLWindow::dropContext() {
    gl::contextLost();
    if (context_) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
}

// Each step checks its own member and clears it, so closing twice, or after an open that failed
// halfway, is harmless. open() relies on this when it starts by closing.
void GLWindow::close() {
    if (context_) dropContext();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (initialisedVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    initialisedVideo_ = false;
}

GLWindow::~GLWindow() { close(); }

void GLWindow::drawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

double GLWindow::refreshSeconds() const {
    SDL_DisplayMode mode{};
    const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : -1;
    // SDL reports a rate of 0 when it is unknown, which would otherwise divide by zero. A 144 Hz
    // display gives about 0.0069.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0)
        return kFallbackRefreshSeconds;
    return 1.0 / mode.refresh_rate;
}

void GLWindow::toggleFullscreen() {
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool GLWindow::setIcon(const std::string& pngPath) {
    if (!window_ || pngPath.empty()) return false;
    SDL_Surface* icon = IMG_Load(pngPath.c_str());
    if (!icon) return false;
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can be freed at once.
    SDL_FreeSurface(icon);
    return true;
}

void GLWindow::swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
