// An SDL2 window with an OpenGL context: GLES 2.0 where offered, else desktop
// GL 2.1 (the shaders' prelude adapts), 8-bit stencil, vsync. Works hidden
// with the "offscreen" video driver (EGL, no display) and refuses to open a
// visible window there. Does not run a frame loop or
// translate events (SdlHost does).
#pragma once

#include <string>

struct SDL_Window;

namespace engine {

class GLWindow {
public:
    // Environment variable: "desktop" asks for desktop GL even where GLES is offered.
    static constexpr const char* kProfileVariable = "ENGINE_GL";

    GLWindow() = default;
    GLWindow(const GLWindow&) = delete;
    GLWindow& operator=(const GLWindow&) = delete;
    ~GLWindow();

    // A display that does not tell its rate is taken to refresh at 60 Hz.
    static constexpr double kFallbackRefreshSeconds = 1.0 / 60.0;

    // Initialises SDL video, opens a resizable high-DPI window titled `title`
    // and makes its context current. False with the reason on stdout, also
    // when a visible window is asked for where SDL has no display (its
    // offscreen or dummy driver).
    bool open(const std::string& title, int width, int height, bool hidden);
    void close();
    // After the context was lost (SDL_RENDER_DEVICE_RESET): adopts the context SDL made current in
    // its place, or makes one, and loads GL again, so GL objects of the old one are made anew when
    // next used. False, with the reason on stdout, when there is no context to draw with.
    bool restoreContext();

    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* sdlWindow() const { return window_; }
    bool isDesktopGL() const { return desktopGL_; }

    // One refresh of the display the window is on, in seconds.
    double refreshSeconds() const;
    // Size in framebuffer pixels (larger than the window on high-DPI screens).
    void drawableSize(int& width, int& height) const;
    void toggleFullscreen();
    // Shows the PNG as the window's icon (title bar, task switcher); false, changing nothing, when it
    // cannot be read.
    bool setIcon(const std::string& pngPath);
    void swap();

private:
    bool createContext(bool gles);
    // Marks GL unavailable and deletes the context, if any.
    void dropContext();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool desktopGL_ = false;
    bool initialisedVideo_ = false;
};

}  // namespace engine
