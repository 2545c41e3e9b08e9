// The frame loop: runs one scene at a time, fades between scenes through black, feeds input from the
// host, converts window pixels to design points and draws through the Renderer it is given.
// One frame (step): input, actions, the fade, per-frame updates, main-thread tasks, a slice of the
// pictures decoded ahead (TextureCache::preloadImages) taken into the texture cache, a slice of the
// incoming scene readied while the fade still hides it (ScenePrewarm), draw, then the autorelease
// pool is drained. The draw happens only when the picture may differ from the one drawn last (see
// "drawing only what changed"); otherwise the last picture stays on screen. The host owns the window
// and the clock; the Stage owns neither.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/host/MainThreadQueue.h"
#include "engine/host/ScenePrewarm.h"
#include "engine/input/EventDispatcher.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Scene;

enum class ResolutionPolicy {
    FixedHeight,  // window = (frameW × designH / frameH, designH)
    FixedWidth,   // window = (designW, frameH × designW / frameW)
    FixedSize,    // window = (designW, designH) whatever the frame's shape: the frame letterboxes it
};

class Stage {
public:
    static constexpr float TRANSITION_DURATION = 1.0f;
    // Pixel bytes of preloaded pictures a frame uploads: a small part of a frame's time, so the
    // pictures of coming screens arrive without a hitch.
    static constexpr std::size_t PRELOAD_UPLOAD_BYTES_PER_FRAME = 1u << 20;
    // Time a frame spends readying the incoming scene of a fade before it shows: its first visible
    // frame then rasterises and uploads little.
    static constexpr double PREWARM_SECONDS_PER_FRAME = 0.002;

    static Stage& getInstance();

    // ---- scenes
    // Shows the first scene at once: onEnter, then onEnterTransitionDidFinish.
    void runWithScene(Scene* scene);
    // Fades to `scene` over TRANSITION_DURATION. The incoming scene enters now; the outgoing side keeps
    // running until the fade ends, on the frame after the duration has passed (after that frame's
    // actions): then the outgoing side exits and is cleaned up, and the incoming scene gets
    // onEnterTransitionDidFinish. A replace during a fade makes the whole current picture the outgoing
    // side. With no scene running, same as runWithScene. At the end of the frame the fade ends in,
    // the texture cache drops what no node holds any more (TextureCache::removeUnusedTextures) and
    // the freed heap goes back to the system.
    void replaceScene(Scene* scene);
    // The scene shown last (the incoming one during a fade).
    Scene* getRunningScene() const;
    bool isTransitionRunning() const;
    // Opacity 0..1 of the black overlay the fade draws over the picture (0 outside a fade).
    float getTransitionOverlayOpacity() const;

    // ---- loop control
    // Asks the host to quit.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }
    // While stopped, step() does nothing. The first step after a start runs with dt = 0.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void step(float dt);
    std::uint64_t getFrameCount() const { return frameCount_; }

    // ---- drawing only what changed
    // A step draws when the picture may differ from the last one drawn: a change noted in
    // PictureChanges (nodes, textures, render targets), input delivered, a fade under way or just
    // ended, a new frame size, design size or renderer, or a request. Screens that animate note their
    // changes and so are drawn every frame while they do.
    // Draws the next step whatever changed (the window was uncovered, a picture of it is wanted).
    void requestRedraw();
    // Whether the last step drew (and so has a frame to present).
    bool drewLastFrame() const { return drewLastFrame_; }
    // Seconds the host may sleep before the next step without missing anything: 0 when the next step
    // has work (something to draw, input, a fade, main-thread tasks, per-frame updates, pictures being
    // loaded, an action that changes something every frame); else until the first waiting action (a
    // delay) is due; infinity when nothing is scheduled or the loop is stopped.
    double secondsUntilWork() const;
    // Called on the posting thread whenever a task is posted with runOnMainThread, so a sleeping host
    // wakes for it. Empty: nothing is called.
    void setWakeUp(std::function<void()> wakeUp) { mainThreadTasks_.setWakeUp(std::move(wakeUp)); }

    // Any thread: runs `task` on the main thread during a coming step.
    void runOnMainThread(std::function<void()> task);

    // ---- surface
    // Whether there is somewhere to draw: a host's window (or a test's renderer).
    bool hasSurface() const { return renderer_ != nullptr; }
    // Has the host open its drawing surface titled `title`. True at once when one exists; false when
    // the host cannot open one or no host offers one.
    bool createSurface(const std::string& title);
    // How the host opens its surface; empty when it cannot.
    void setSurfaceFactory(std::function<bool(const std::string& title)> factory);
    void setFrameSize(float pixelsWide, float pixelsHigh);
    Size getFrameSize() const { return frameSize_; }
    // Fixes the logical window size for the current frame by the policy. Screens lay out for it; a
    // later frame size (a resized or fullscreen window) shows it whole, scaled and centred between
    // black bars (letterboxed), and touches map through the same transform.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // The logical window size in design points.
    Size getWinSize() const;
    // Framebuffer pixels per design point.
    float getContentScaleFactor() const;
    // Where the logical window lies in the framebuffer: whole pixels, origin bottom-left.
    Rect getViewport() const;
    // Window pixels (origin top-left, y down) to design points (origin bottom-left, y up).
    Vec2 windowToDesign(float pixelX, float pixelY) const;
    // The inverse: where a design point lies in window pixels (for input made by the program).
    Vec2 designToWindow(const Vec2& point) const;

    void setRenderer(Renderer* renderer);
    Renderer* getRenderer() const { return renderer_; }

    // ---- input from the host (window pixels); delivered at the start of the next step, and dropped
    // while a fade runs. Moves of one pointer queued since its last press or release merge into the
    // latest, so each frame delivers at most one move per pointer.
    void touchBegan(int id, float pixelX, float pixelY);
    void touchMoved(int id, float pixelX, float pixelY);
    void touchEnded(int id, float pixelX, float pixelY);
    void touchCancelled(int id, float pixelX, float pixelY);
    void keyPressed(int keyCode);
    void keyReleased(int keyCode);
    // A wheel or touchpad scroll with the pointer at the pixel (see WheelListener for the amount).
    void mouseWheel(float pixelX, float pixelY, const Vec2& notches);

    // Exits and drops every scene (the running one and any fading out), then frees what was let go.
    void dropScenes();
    // dropScenes, forgets queued input and tasks, and restores the defaults (tests).
    void reset();

private:
    struct Composition;
    struct InputEvent {
        enum class Kind { Touch, Key, Wheel } kind = Kind::Touch;
        TouchPhase phase = TouchPhase::Began;  // of a touch
        bool pressed = false;                  // of a key
        int code = 0;                          // touch id or key code
        Vec2 point;                            // of a touch or a wheel scroll
        Vec2 notches;                          // of a wheel scroll
    };

    Stage();
    ~Stage();
    void queueTouch(TouchPhase phase, int id, float pixelX, float pixelY);
    void deliverInput();
    void advanceTransition(float dt);
    // Readies the incoming scene while the fade does not draw it yet (not in the frame it started).
    void prewarmIncoming();
    void draw();
    // The logical window the policy gives for a frame size.
    Size sizeForFrame(const Size& frame) const;

    std::unique_ptr<Composition> composition_;
    std::vector<InputEvent> input_;
    MainThreadQueue mainThreadTasks_;
    ScenePrewarm prewarm_;
    Renderer* renderer_ = nullptr;
    std::function<bool(const std::string&)> surfaceFactory_;
    Size frameSize_{960, 640};
    Size designSize_{960, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
    // Fixed by setDesignResolutionSize; until then the logical window follows the frame.
    std::optional<Size> viewSize_;
    std::uint64_t frameCount_ = 0;
    bool animating_ = true;
    bool zeroNextDt_ = true;
    bool endRequested_ = false;
    // A fade ended this frame: unused textures are dropped once the frame's pool has drained.
    bool screenLeft_ = false;
    // PictureChanges::count() when the last frame was drawn (and none before the first).
    std::optional<std::uint64_t> drawnChanges_;
    bool drewLastFrame_ = false;
};

}  // namespace engine
