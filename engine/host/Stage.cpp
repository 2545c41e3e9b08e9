/*
 * Turns host events and elapsed time into frames: events queue up between calls, and step()
 * delivers them, advances actions, the fade and scheduled work, then draws if the picture-change
 * count has moved since the last draw. What is on screen is a chain of compositions, each owning
 * the one it fades from, so replacing a scene in mid-fade nests the whole picture. Advancing,
 * input and prewarming all branch on whether that chain is empty, a single scene or a fade. Pixel
 * positions become design points when queued, using the mapping of that moment.
 */
#include "engine/host/Stage.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/PictureChanges.h"
#include "engine/host/AllocatorTuning.h"
#include "engine/platform/Log.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// What is on screen: a scene, or a fade from an earlier composition (frozen when replaced) to a scene.
struct Stage::Composition {
    RefPtr<Scene> scene;
    // Non-null only while fading; it owns the whole earlier chain, so resetting it drops every
    // outgoing layer at once.
    std::unique_ptr<Composition> from;
    std::uint64_t frameStarted = 0;
    float elapsed = 0.f;
    // Stays false until the fade's first step, whose dt is therefore not counted.
    bool ticking = false;
    // Set one step before the fade ends, so the state at full progress still gets a frame of its
    // own.
    bool durationReached = false;

    float progress() const { return std::min(1.f, elapsed / TRANSITION_DURATION); }
    // Black rises over the outgoing side for the first half, then falls away from the incoming scene.
    float overlayOpacity() const {
        // With a duration of 1 s, 0.25 s elapsed gives opacity 0.5, 0.5 s gives 1 (full black) and
        // 0.75 s gives 0.5 again. The switch in showsIncoming() falls on that peak, which hides
        // it.
        if (!from) return 0.f;
        const float p = progress();
        return p < 0.5f ? p * 2.f : (1.f - p) * 2.f;
    }
    // Until half-way only the outgoing side is drawn.
    bool showsIncoming() const { return !from || progress() >= 0.5f; }
    bool contains(const Scene* s) const { return scene.get() == s || (from && from->contains(s)); }
    // Newest scene first. The references taken here keep the scenes alive after the chain itself
    // is destroyed.
    void collectScenes(std::vector<RefPtr<Scene>>& out) const {
        out.push_back(scene);
        if (from) from->collectScenes(out);
    }
    void draw(Renderer& renderer, const Size& win) const {
        // Recursive: an outgoing fade draws its own overlay too. Only the outermost composition is
        // advanced, so one replaced at 0.25 s keeps its half-black look beneath the new fade.
        if (!showsIncoming())
            from->draw(renderer, win);
        else
            scene->visit(renderer, AffineTransform::identity());
        const float opacity = overlayOpacity();
        if (opacity <= 0.f) return;
        Vertex quad[4];
        const auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255.f));
        makeQuad(AffineTransform::identity(), Rect(0, 0, win.width, win.height), Color4B(0, 0, 0, alpha), quad);
        renderer.drawQuad(nullptr, nullptr, BlendFunc::ALPHA, quad);
    }
};

namespace {
// Callers detach these scenes from composition_ first, so handlers that ask the Stage see the
// state after the exit. Scenes that are not running skip onExit but are still cleaned up.
void exitScenes(const std::vector<RefPtr<Scene>>& scenes) {
    for (const RefPtr<Scene>& scene : scenes) {
        if (scene->isRunning()) scene->onExit();
        scene->cleanup();
    }
}
}  // namespace

Stage& Stage::getInstance() {
    static Stage stage;
    return stage;
}

Stage::Stage() {
    // Construct the singletons scenes talk to first, so they outlive the Stage at exit.
    AutoreleasePool::getInstance();
    ActionManager::getInstance();
    Scheduler::getInstance();
    EventDispatcher::getInstance();
}

// Defined here because destroying composition_ needs the complete Composition type, which the
// header only declares.
Stage::~Stage() = default;

// ---- scenes

void Stage::runWithScene(Scene* scene) {
    if (scene == nullptr) return;
    // The two methods forward to each other on opposite conditions, so the call bounces at most
    // once.
    if (composition_) return replaceScene(scene);
    composition_ = std::make_unique<Composition>();
    composition_->scene = scene;
    requestRedraw();
    // composition_ is already set, so getRunningScene() called from onEnter returns this scene.
    scene->onEnter();
    scene->onEnterTransitionDidFinish();
}

void Stage::replaceScene(Scene* scene) {
    if (scene == nullptr) return;
    if (!composition_) return runWithScene(scene);
    // Searches every layer, outgoing ones included: a scene present twice would be entered again
    // while still on stage, then exited with the old side.
    if (composition_->contains(scene)) {
        logWarning("engine", "replaceScene refused: the scene is already on the stage");
        return;
    }
    auto incoming = std::make_unique<Composition>();
    incoming->scene = scene;
    incoming->from = std::move(composition_);
    // A replace made inside a step gets that step's number, and one made between steps gets the
    // last step's. Either way the fade first advances in the next step.
    incoming->frameStarted = frameCount_;
    composition_ = std::move(incoming);
    requestRedraw();
    scene->onEnter();
    prewarm_.start(scene);
}

Scene* Stage::getRunningScene() const { return composition_ ? composition_->scene.get() : nullptr; }

bool Stage::isTransitionRunning() const { return composition_ && composition_->from; }

float Stage::getTransitionOverlayOpacity() const { return composition_ ? composition_->overlayOpacity() : 0.f; }

// With dt 0.5 and a replace in frame 10: frame 11 stays at elapsed 0, frame 12 reaches 0.5, frame
// 13 reaches 1 and sets durationReached, and frame 14 ends the fade.
void Stage::advanceTransition(float dt) {
    if (!isTransitionRunning()) return;
    Composition& fade = *composition_;
    // Like an action: the fade's first step is the frame after the replace, at elapsed 0.
    if (frameCount_ <= fade.frameStarted) return;
    // The overlay moves every frame of the fade, and the frame it ends shows the incoming scene alone.
    PictureChanges::note();
    if (fade.durationReached) {
        std::vector<RefPtr<Scene>> outgoing;
        fade.from->collectScenes(outgoing);
        fade.from.reset();
        // Held locally because an exit handler may replace or drop the composition `fade` refers
        // to; `fade` is not touched after this. The running check below covers a handler that made
        // the incoming scene exit.
        RefPtr<Scene> incoming = fade.scene;
        exitScenes(outgoing);
        if (incoming->isRunning()) incoming->onEnterTransitionDidFinish();
        screenLeft_ = true;
        return;
    }
    if (fade.ticking) fade.elapsed += dt;
    fade.ticking = true;
    fade.durationReached = fade.elapsed >= TRANSITION_DURATION;
}

void Stage::prewarmIncoming() {
    if (!prewarm_.isRunning()) return;
    // Once the incoming scene is drawn, or everything was dropped, there is nothing hidden left to
    // ready.
    if (!composition_ || composition_->showsIncoming()) return prewarm_.stop();
    if (frameCount_ > composition_->frameStarted) prewarm_.run(PREWARM_SECONDS_PER_FRAME);
}

// ---- loop

void Stage::startAnimation() {
    if (animating_) return;
    animating_ = true;
    // The time spent stopped must not reach actions and updates as one huge dt.
    zeroNextDt_ = true;
    requestRedraw();
}

void Stage::step(float dt) {
    if (!animating_) return;
    // NaN fails every comparison, so isfinite is what catches it; a bad dt still runs a full
    // frame, only without time passing.
    if (zeroNextDt_ || !std::isfinite(dt) || dt < 0.f) dt = 0.f;
    zeroNextDt_ = false;
    // Counted before any callback runs, since replaceScene stamps the fade with this number.
    ++frameCount_;
    ActionManager& actions = ActionManager::getInstance();
    actions.beginFrame();
    deliverInput();
    actions.update(dt);
    advanceTransition(dt);
    Scheduler::getInstance().update(dt);
    mainThreadTasks_.runPending();
    TextureCache::getInstance().adoptPreloaded(PRELOAD_UPLOAD_BYTES_PER_FRAME);
    prewarmIncoming();
    draw();
    AutoreleasePool::getInstance().drain();
    if (screenLeft_) {
        // The left screen is gone now: what only it drew goes too.
        screenLeft_ = false;
        TextureCache::getInstance().removeUnusedTextures();
        releaseFreedHeap();
    }
}

void Stage::runOnMainThread(std::function<void()> task) { mainThreadTasks_.post(std::move(task)); }

void Stage::requestRedraw() { PictureChanges::note(); }

// The renderer is held as a plain pointer and not deleted by the Stage, so it must outlive its use
// here. Null stops drawing and makes hasSurface() false.
void Stage::setRenderer(Renderer* renderer) {
    if (renderer == renderer_) return;
    renderer_ = renderer;
    requestRedraw();
}

double Stage::secondsUntilWork() const {
    if (!animating_) return std::numeric_limits<double>::infinity();
    // drawnChanges_ is empty before the first draw and after reset(); an empty optional equals no
    // count, so both this test and the one in draw() then report a change.
    if (drawnChanges_ != PictureChanges::count() || !input_.empty() || isTransitionRunning() || prewarm_.isRunning() ||
        mainThreadTasks_.pendingCount() != 0 || Scheduler::getInstance().hasActiveUpdates() ||
        TextureCache::getInstance().isPreloading())
        return 0;
    return ActionManager::getInstance().secondsUntilChange();
}

void Stage::draw() {
    drewLastFrame_ = false;
    if (renderer_ == nullptr || drawnChanges_ == PictureChanges::count()) return;
    FrameInfo frame;
    frame.winSize = getWinSize();
    frame.framePixels = frameSize_;
    frame.viewport = getViewport();
    frame.pixelScale = getContentScaleFactor();
    renderer_->beginFrame(frame);
    // With no scene the frame is still begun and ended, and it counts as drawn.
    if (composition_) composition_->draw(*renderer_, frame.winSize);
    renderer_->endFrame();
    // Taken after drawing: what the draw itself did (glyphs rasterised, textures uploaded) is drawn.
    drawnChanges_ = PictureChanges::count();
    drewLastFrame_ = true;
}

// ---- surface

bool Stage::createSurface(const std::string& title) {
    if (hasSurface()) return true;
    if (!surfaceFactory_) {
        logWarning("engine", "createSurface: no host offers a drawing surface");
        return false;
    }
    // A copy: opening may replace the factory.
    const auto factory = surfaceFactory_;
    // Success takes both: the factory's own true, and a renderer set by the time it returns.
    return factory(title) && hasSurface();
}

void Stage::setSurfaceFactory(std::function<bool(const std::string& title)> factory) {
    surfaceFactory_ = std::move(factory);
}

void Stage::setFrameSize(float pixelsWide, float pixelsHigh) {
    // A zero size, as a minimised window may report, is ignored and the last one kept, because the
    // scale and policy formulas divide by these sides.
    if (pixelsWide > 0.f && pixelsHigh > 0.f) PictureChanges::assign(frameSize_, Size(pixelsWide, pixelsHigh));
}

void Stage::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0.f || height <= 0.f) return;
    // Size and policy must be stored before sizeForFrame below, which reads both.
    designSize_ = Size(width, height);
    policy_ = policy;
    requestRedraw();
    // Screens lay out once, for this size: later frame sizes letterbox it.
    viewSize_ = sizeForFrame(frameSize_);
}

// For a 1920x1080 frame and a 960x640 design, FixedHeight gives about 1137.8x640, FixedWidth
// 960x540 and FixedSize 960x640.
Size Stage::sizeForFrame(const Size& frame) const {
    switch (policy_) {
        case ResolutionPolicy::FixedHeight:
            return Size(frame.width * designSize_.height / frame.height, designSize_.height);
        case ResolutionPolicy::FixedWidth:
            return Size(designSize_.width, frame.height * designSize_.width / frame.width);
        case ResolutionPolicy::FixedSize:
            break;
    }
    return designSize_;
}

Size Stage::getWinSize() const { return viewSize_ ? *viewSize_ : sizeForFrame(frameSize_); }

float Stage::getContentScaleFactor() const {
    const Size win = getWinSize();
    // The smaller ratio lets the whole window fit: 960x640 in a 1920x1080 frame gives min(2,
    // 1.6875) = 1.6875.
    return std::min(frameSize_.width / win.width, frameSize_.height / win.height);
}

Rect Stage::getViewport() const {
    const Size win = getWinSize();
    const float scale = getContentScaleFactor();
    // Whole pixels, centred: the bars on either side differ by at most one pixel.
    const float width = std::round(win.width * scale);
    const float height = std::round(win.height * scale);
    // Continuing that example, the view is 1620x1080 at x = (1920 - 1620) / 2 = 150, y = 0.
    return {std::floor((frameSize_.width - width) / 2), std::floor((frameSize_.height - height) / 2), width, height};
}

Vec2 Stage::windowToDesign(float pixelX, float pixelY) const {
    const float scale = getContentScaleFactor();
    const Rect view = getViewport();
    // In the same example pixel (150, 0) maps to (0, 640), the top-left corner. Nothing is
    // clamped: pixels on the bars give points outside the window.
    return {(pixelX - view.origin.x) / scale, (frameSize_.height - pixelY - view.origin.y) / scale};
}

Vec2 Stage::designToWindow(const Vec2& point) const {
    const float scale = getContentScaleFactor();
    const Rect view = getViewport();
    return {view.origin.x + point.x * scale, frameSize_.height - (view.origin.y + point.y * scale)};
}

// ---- input

void Stage::queueTouch(TouchPhase phase, int id, float pixelX, float pixelY) {
    if (phase == TouchPhase::Moved) {
        // Moves of a pointer since its last other event merge into one, so a frame delivers at most
        // one move per pointer, as a touch screen does, whatever rate the mouse reports at.
        const auto last = std::find_if(input_.rbegin(), input_.rend(), [id](const InputEvent& queued) {
            return queued.kind == InputEvent::Kind::Touch && queued.code == id;
        });
        // Only the pointer's newest event counts: after a press or release a move gets its own
        // entry. A merged move keeps its older place in the queue, ahead of other events queued
        // since.
        if (last != input_.rend() && last->phase == TouchPhase::Moved) {
            last->point = windowToDesign(pixelX, pixelY);
            return;
        }
    }
    InputEvent event;
    event.phase = phase;
    event.code = id;
    event.point = windowToDesign(pixelX, pixelY);
    input_.push_back(event);
}

void Stage::touchBegan(int id, float x, float y) { queueTouch(TouchPhase::Began, id, x, y); }
void Stage::touchMoved(int id, float x, float y) { queueTouch(TouchPhase::Moved, id, x, y); }
void Stage::touchEnded(int id, float x, float y) { queueTouch(TouchPhase::Ended, id, x, y); }
void Stage::touchCancelled(int id, float x, float y) { queueTouch(TouchPhase::Cancelled, id, x, y); }
void Stage::keyPressed(int keyCode) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    event.pressed = true;
    event.code = keyCode;
    input_.push_back(event);
}
void Stage::keyReleased(int keyCode) {
    InputEvent event;
    event.kind = InputEvent::Kind::Key;
    // `pressed` keeps its default of false, which is what marks a release.
    event.code = keyCode;
    input_.push_back(event);
}
void Stage::mouseWheel(float pixelX, float pixelY, const Vec2& notches) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.point = windowToDesign(pixelX, pixelY);
    event.notches = notches;
    input_.push_back(event);
}

void Stage::deliverInput() {
    std::vector<InputEvent> events;
    // Events queued by handlers land in the emptied input_ and wait for the next step, so the loop
    // below never walks a vector that is growing.
    events.swap(input_);
    // Input is answered with a frame, whatever it changed.
    if (!events.empty()) requestRedraw();
    EventDispatcher& dispatcher = EventDispatcher::getInstance();
    for (const InputEvent& event : events) {
        // A handler may start a fade: the rest of the frame's input is then dropped too.
        if (isTransitionRunning() || !composition_) continue;
        // Keeps the scene alive through the dispatch even if a handler drops it from the stage.
        RefPtr<Scene> root = composition_->scene;
        switch (event.kind) {
            case InputEvent::Kind::Touch:
                dispatcher.dispatchTouch(root.get(), event.phase, event.code, event.point);
                break;
            case InputEvent::Kind::Key:
                dispatcher.dispatchKey(root.get(), event.pressed, event.code);
                break;
            case InputEvent::Kind::Wheel:
                dispatcher.dispatchWheel(root.get(), event.point, event.notches);
                break;
        }
    }
}

void Stage::dropScenes() {
    prewarm_.stop();
    if (composition_) {
        std::vector<RefPtr<Scene>> scenes;
        composition_->collectScenes(scenes);
        composition_.reset();
        exitScenes(scenes);
    }
    // Drained after the block above has released its scene references, so objects the exits left
    // in the pool go too.
    AutoreleasePool::getInstance().drain();
}

void Stage::reset() {
    // First, because exit handlers may still queue input or tasks, which the lines below then
    // discard. frameCount_ is not reset and keeps counting.
    dropScenes();
    input_.clear();
    mainThreadTasks_.clear();
    EventDispatcher::getInstance().forgetTouches();
    renderer_ = nullptr;
    surfaceFactory_ = nullptr;
    frameSize_ = Size(960, 640);
    designSize_ = Size(960, 640);
    policy_ = ResolutionPolicy::FixedHeight;
    viewSize_.reset();
    animating_ = true;
    zeroNextDt_ = true;
    endRequested_ = false;
    screenLeft_ = false;
    drawnChanges_.reset();
    drewLastFrame_ = false;
    mainThreadTasks_.setWakeUp(nullptr);
    AutoreleasePool::getInstance().drain();
}

}  // namespace engine
