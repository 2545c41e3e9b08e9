// The desktop frame loop over SDL2: a resizable window (hidden when headless),
// drawn at the drawable's pixel size, input handed to the Stage (mouse =
// touch 0, fingers = touches 1.., the wheel and touchpad scrolling at the
// pointer, Escape = KEY_BACK, other keys by SDL key code, F11 toggles
// fullscreen), a window that starts where the player left it (or at the largest size that fits the
// display, WindowPlacement.h) and remembers that when the run ends, minimise/restore and focus loss as the
// application's background/foreground, closing the window as background and
// quit, a lost GL context (SDL_RENDER_DEVICE_RESET) replaced by a new one. Real-clock dt, clamped, and frames paced to
// the display's refresh whether or not the swap waits; headless, fixed 1/60 s steps as fast as the machine allows
// (--real-time: paced as a window's). Only frames the Stage drew are presented; while nothing is due
// (Stage::secondsUntilWork, a script's wait) a paced loop sleeps until an event, a task posted for the main thread or
// the next timer. The same code runs headless under SDL_VIDEODRIVER=offscreen; a visible window is refused there
// (nobody would see it). Sound goes through the SDL2_mixer backend (silent when there is no device) while the host
// lives. Does not know the game.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/host/GLWindow.h"
#include "engine/host/HostOptions.h"
#include "engine/host/WindowPlacement.h"
#include "engine/render/GLRenderer.h"

#include <condition_variable>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <string>

union SDL_Event;

namespace engine {

class ApplicationDelegate;

class SdlHost {
public:
    static constexpr float kMaxFrameSeconds = 0.1f;
    // Longest sleep with nothing due: a wake-up this loop does not hear of still comes this late.
    static constexpr double kMaxIdleSeconds = 1.0;
    static constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;
    // Frames a headless run draws when --frames is not given.
    static constexpr int kDefaultHeadlessFrames = 60;
    // Exit status of a run whose script could not be read or failed a step.
    static constexpr int kScriptFailureStatus = 2;

    // Offers the Stage this host's window as its surface (Stage::createSurface);
    // fixes the random seeds when --seed is given.
    explicit SdlHost(const HostOptions& options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Opens the window, makes the Stage draw through this host's renderer and
    // installs the mixer audio backend (until the host is destroyed). With a
    // window the device opens on a worker while a silent backend stands in;
    // pollEvents hands over to the mixer once it is open. Headless, the mixer
    // opens at once, and only when SDL_AUDIODRIVER names a driver.
    bool open(const std::string& title = "Game");

    // Launches the delegate (may be null), opens the window if the launch did
    // not, then runs frames until the Stage asks to end, the window closes or
    // the frame budget (--frames, or the headless default) is spent; writes
    // --screenshot from the last frame. With --script, plays it (ScriptPlayer)
    // and, headless, ends when it ends; a script that cannot be read or fails
    // a step ends the run with kScriptFailureStatus and its message on stderr.
    // Returns the process exit code.
    int run(ApplicationDelegate* delegate);

    // One frame: pollEvents, Stage::step(dt), present when it drew. False once quitting.
    bool runFrame(float dt);
    // Hands pending window events to the Stage; false once quitting.
    bool pollEvents();
    // Shows the frame. Headless, a swap waits for nothing, so the frame is finished first: otherwise
    // frames queue up inside the driver faster than it draws them, and memory grows without bound.
    void present();
    // Seconds since the previous call (0 the first time), clamped; the fixed
    // headless step when headless.
    float nextFrameSeconds();

    // Writes the frame drawn last to a PNG; call between Stage::step and
    // present(). False on failure.
    bool writeScreenshot(const std::string& path) { return renderer_.writeFramebuffer(path); }

    const HostOptions& options() const { return options_; }
    GLRenderer& renderer() { return renderer_; }
    GLWindow& window() { return window_; }

private:
    void handle(const SDL_Event& event);
    void openAudio();
    // Installs the mixer once the worker has opened it, carrying on what the stand-in was asked to play.
    void adoptOpenedAudio();
    static int reportScriptFailure(const std::string& error);
    // Sleeps until an event while the window is minimised or hidden.
    void waitWhileMinimised() const;
    // Sleeps out the rest of the display refresh that began at the last clock reading.
    void waitForNextFrame() const;
    // Frames follow the clock (a window, or headless with --real-time).
    bool paced() const { return !options_.headless || options_.realTime; }
    // With nothing due before the next refresh, sleeps on until an event, a posted task or whatever
    // comes first of the Stage's and the script's next timer.
    void sleepWhileIdle(const class ScriptPlayer* player);
    // Ends sleepWhileIdle early; any thread.
    void wakeUp();
    void updateFrameSize();
    void enterBackground();
    void enterForeground();
    void toPixels(float& x, float& y) const;
    int touchIdFor(std::int64_t fingerId, bool create);
    // A window of a run without --window: sized and placed from the save folder's placement file, or
    // by default; `remembersPlacement_` is set.
    void placeWindow();
    // Once the window manager tells the frame it put round the window, a default window that does not
    // fit with it is made to (a guess of the frame stands in until then).
    void refitToFrame();
    // The usable area of the display the window is on (or that holds `point`), in screen pixels.
    Rect usableArea(const Vec2* point) const;
    // The frame the window manager put round the window; empty until it has told.
    std::optional<WindowFrame> reportedFrame() const;
    void noteWindowedPlacement();
    void setPlacement(const WindowPlacement& placement);
    void savePlacement() const;

    HostOptions options_;
    GLWindow window_;
    GLRenderer renderer_;
    ApplicationDelegate* delegate_ = nullptr;
    bool installedAudio_ = false;
    std::future<std::unique_ptr<AudioEngine>> openingAudio_;
    bool quitting_ = false;
    bool inBackground_ = false;
    bool mouseDown_ = false;
    bool remembersPlacement_ = false;
    // Frames left in which a default-sized window is refitted when its frame becomes known.
    int refitFrames_ = 0;
    bool rememberedPlace_ = false;
    // What was last asked of the window, and how far from it the window manager put the drawable area.
    WindowPlacement requested_;
    int offsetX_ = 0, offsetY_ = 0;
    // The last size and place out of fullscreen, as the window reports it.
    WindowPlacement windowed_;
    std::uint64_t lastTicks_ = 0;
    // Longer than kMaxFrameSeconds that the next dt may be: the idle sleep just taken.
    double sleptSeconds_ = 0;
    // Headless has no event queue to wait on: a sleep waits here and a wake-up ends it.
    std::mutex wakeMutex_;
    std::condition_variable wakeSignal_;
    bool woken_ = false;
    std::map<std::int64_t, int> fingers_;
};

}  // namespace engine
