#include "engine/host/SdlHost.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Random.h"
#include "engine/host/AllocatorTuning.h"
#include "engine/host/FrameLog.h"
#include "engine/host/ScriptPlayer.h"
#include "engine/host/Stage.h"
#include "engine/input/EventListener.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/platform/Log.h"
#include "engine/files/FileUtils.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

namespace engine {

SdlHost::SdlHost(const HostOptions& options) : options_(options) {
    if (options_.seed) setFixedSeed(*options_.seed);
    Stage::getInstance().setSurfaceFactory([this](const std::string& title) { return open(title); });
    Stage::getInstance().setWakeUp([this] { wakeUp(); });
}

SdlHost::~SdlHost() {
    Stage& stage = Stage::getInstance();
    if (stage.getRenderer() == &renderer_) stage.setRenderer(nullptr);
    stage.setSurfaceFactory(nullptr);
    stage.setWakeUp(nullptr);
    // The mixer closes its device here, before the window's member quits SDL video.
    if (openingAudio_.valid()) openingAudio_.get().reset();
    if (installedAudio_) AudioEngine::setBackend(nullptr);
}

void SdlHost::openAudio() {
    installedAudio_ = true;
    AudioEngine::setBackend(nullptr);
    if (options_.headless) {
        // Headless runs play nothing unless a driver is named (the disk driver records what plays);
        // then the device opens at once, so the recording starts with the first frame.
        const char* named = SDL_getenv("SDL_AUDIODRIVER");
        if (named && *named) AudioEngine::setBackend(MixerAudio::open());
        return;
    }
    // Opening a device can take a tenth of a second: the silent backend stands in until it is open.
    openingAudio_ = std::async(std::launch::async, [] { return MixerAudio::open(); });
}

void SdlHost::adoptOpenedAudio() {
    if (!openingAudio_.valid() || openingAudio_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    std::unique_ptr<AudioEngine> opened = openingAudio_.get();
    auto* mixer = dynamic_cast<MixerAudio*>(opened.get());
    if (!mixer) return;  // no device: the stand-in stays
    if (auto* standIn = dynamic_cast<SilentAudio*>(&AudioEngine::getInstance())) mixer->continueFrom(*standIn);
    AudioEngine::setBackend(std::move(opened));
}

bool SdlHost::open(const std::string& title) {
    tuneAllocatorForFrames();
    if (!window_.open(title, options_.windowWidth, options_.windowHeight, options_.headless)) return false;
    if (!options_.headless && !options_.windowGiven) placeWindow();
    Stage::getInstance().setRenderer(&renderer_);
    updateFrameSize();
    if (!installedAudio_) openAudio();
    return true;
}

namespace {

// Title bar and borders assumed until the window manager tells its own (some never do).
constexpr WindowFrame kAssumedFrame{4, 32, 4, 4};
// A window manager tells the frame within a few frames of the window showing, or not at all.
constexpr int kRefitFrames = 60;

std::string placementPath() { return FileUtils::getInstance().getWritablePath() + kWindowPlacementFile; }

}  // namespace

Rect SdlHost::usableArea(const Vec2* point) const {
    int display = window_.isOpen() ? SDL_GetWindowDisplayIndex(window_.sdlWindow()) : 0;
    if (point) {
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(i, &bounds) == 0 && point->x >= bounds.x && point->x < bounds.x + bounds.w &&
                point->y >= bounds.y && point->y < bounds.y + bounds.h)
                display = i;
        }
    }
    SDL_Rect usable{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return Rect(0, 0, static_cast<float>(options_.windowWidth), static_cast<float>(options_.windowHeight) + 64);
    return Rect(static_cast<float>(usable.x), static_cast<float>(usable.y), static_cast<float>(usable.w),
                static_cast<float>(usable.h));
}

std::optional<WindowFrame> SdlHost::reportedFrame() const {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window_.sdlWindow(), &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.top + frame.left + frame.bottom + frame.right == 0)
        return std::nullopt;
    return frame;
}

void SdlHost::placeWindow() {
    remembersPlacement_ = true;
    // A missing file reads as empty, which parses as nothing remembered.
    const std::optional<WindowPlacement> remembered =
        parseWindowPlacement(FileUtils::getInstance().getStringFromFile(placementPath()));
    const Size design(static_cast<float>(options_.windowWidth), static_cast<float>(options_.windowHeight));
    WindowPlacement placement;
    if (remembered) {
        const Vec2 centre(static_cast<float>(remembered->x + remembered->width / 2),
                          static_cast<float>(remembered->y + remembered->height / 2));
        placement = fitInto(*remembered, usableArea(&centre), kAssumedFrame);
    } else {
        placement = defaultPlacement(usableArea(nullptr), kAssumedFrame, design);
    }
    rememberedPlace_ = remembered.has_value();
    refitFrames_ = kRefitFrames;
    setPlacement(placement);
    if (placement.fullscreen) window_.toggleFullscreen();
}

void SdlHost::setPlacement(const WindowPlacement& placement) {
    SDL_SetWindowSize(window_.sdlWindow(), placement.width, placement.height);
    SDL_SetWindowPosition(window_.sdlWindow(), placement.x, placement.y);
    requested_ = placement;
    requested_.fullscreen = false;
    windowed_ = requested_;
}

void SdlHost::refitToFrame() {
    if (refitFrames_ <= 0) return;
    --refitFrames_;
    const std::optional<WindowFrame> frame = reportedFrame();
    if (!frame) return;
    refitFrames_ = 0;
    if ((SDL_GetWindowFlags(window_.sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return;
    // Some window managers put the frame, not the drawable area, where it was asked: what the window
    // reports from now on is taken back by that much when it is remembered, so it comes back in place.
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_.sdlWindow(), &x, &y);
    offsetX_ = x - requested_.x;
    offsetY_ = y - requested_.y;
    const Size design(static_cast<float>(options_.windowWidth), static_cast<float>(options_.windowHeight));
    const WindowPlacement fitted = rememberedPlace_ ? fitInto(requested_, usableArea(nullptr), *frame)
                                                    : defaultPlacement(usableArea(nullptr), *frame, design);
    if (fitted == requested_) return;
    setPlacement(fitted);
}

void SdlHost::noteWindowedPlacement() {
    SDL_Window* window = window_.sdlWindow();
    const Uint32 flags = SDL_GetWindowFlags(window);
    if ((flags & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
    SDL_GetWindowSize(window, &windowed_.width, &windowed_.height);
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
}

void SdlHost::savePlacement() const {
    if (!remembersPlacement_ || !window_.isOpen()) return;
    WindowPlacement placement = windowed_;
    placement.x -= offsetX_;
    placement.y -= offsetY_;
    placement.fullscreen = (SDL_GetWindowFlags(window_.sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (placement.width < kSmallestRememberedSide || placement.height < kSmallestRememberedSide) return;
    const std::string path = placementPath();
    if (!FileUtils::getInstance().writeFileAtomically(path, formatWindowPlacement(placement)))
        logWarning("HOST", "could not remember the window's place in " + path);
}

void SdlHost::updateFrameSize() {
    int width = 0, height = 0;
    window_.drawableSize(width, height);
    if (width > 0 && height > 0)
        Stage::getInstance().setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

int SdlHost::run(ApplicationDelegate* delegate) {
    // However the run ends (even before its first frame), the scenes on the stage exit, so what they
    // hold until they leave (an open message box holds itself) goes with them, and what was created and
    // let go is freed, as the end of every frame frees it.
    struct EndOfRun {
        ~EndOfRun() { Stage::getInstance().dropScenes(); }
    } endOfRun;
    std::unique_ptr<ScriptPlayer> player;
    if (!options_.script.empty()) {
        Script script;
        std::string error;
        if (loadScript(options_.script, script, error)) {
            player = std::make_unique<ScriptPlayer>(std::move(script), *this, options_.screenshot);
            if (!player->prepare()) error = player->error();
        }
        if (!error.empty()) return reportScriptFailure(error);
    }
    delegate_ = delegate;
    if (delegate_ && !delegate_->applicationDidFinishLaunching()) {
        logWarning("HOST", "the application did not launch");
        return 1;
    }
    // The application may have opened the window itself; otherwise it gets the default title.
    if (!window_.isOpen() && !open()) return 1;
    Stage& stage = Stage::getInstance();
    // A script decides when a headless run ends; otherwise the frame budget does.
    const int frames = options_.frames > 0            ? options_.frames
                       : options_.headless && !player ? kDefaultHeadlessFrames
                                                      : 0;
    int status = 0;
    FrameLog frameLog;
    if (!options_.frameLog.empty() && !frameLog.open(options_.frameLog)) return 1;
    for (int frame = 1; !quitting_ && !stage.isEndRequested(); ++frame) {
        if (!options_.headless) waitWhileMinimised();
        frameLog.beginFrame();
        const float dt = nextFrameSeconds();
        const ScriptPlayer::Status script = player ? player->beforeFrame(dt) : ScriptPlayer::Status::Running;
        if (script == ScriptPlayer::Status::Failed) {
            status = reportScriptFailure(player->error());
            break;
        }
        if (script == ScriptPlayer::Status::Finished && options_.headless) break;
        if (!pollEvents()) break;
        const bool last = frames > 0 && frame >= frames;
        // The last frame is the picture the run leaves (and may write): drawn whatever changed.
        if (last) stage.requestRedraw();
        stage.step(dt);
        if (player && player->afterStep() == ScriptPlayer::Status::Failed) {
            status = reportScriptFailure(player->error());
            break;
        }
        if (last && !player && !options_.screenshot.empty() && !writeScreenshot(options_.screenshot)) status = 1;
        if (stage.drewLastFrame()) present();
        frameLog.endFrame(renderer_.drawCalls(), renderer_.quads(), player ? player->currentLine() : 0,
                          stage.drewLastFrame());
        if (last) break;
        if (paced()) {
            // Also with vsync: some swaps return at once (software drivers, hidden or covered windows).
            waitForNextFrame();
            sleepWhileIdle(player.get());
        }
    }
    if (!inBackground_ && delegate_) delegate_->applicationDidEnterBackground();
    savePlacement();
    return status;
}

int SdlHost::reportScriptFailure(const std::string& error) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::fflush(stderr);
    return kScriptFailureStatus;
}

void SdlHost::waitForNextFrame() const {
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double remaining = window_.refreshSeconds() - elapsed;
    if (remaining > 0.001) SDL_Delay(static_cast<Uint32>(remaining * 1000));
}

void SdlHost::sleepWhileIdle(const ScriptPlayer* player) {
    double idle = Stage::getInstance().secondsUntilWork();
    if (player) idle = std::min(idle, player->secondsUntilDue());
    // The sound device opening on its worker is taken over by a frame.
    if (openingAudio_.valid()) idle = 0;
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastTicks_) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
    const double seconds = std::min(idle, kMaxIdleSeconds) - elapsed;
    if (seconds < 0.001) return;
    sleptSeconds_ = seconds;
    // Rounded up: waking a hair before a timer would only cost another frame and another sleep.
    const auto ms = static_cast<int>(std::ceil(seconds * 1000));
    if (!options_.headless) {
        SDL_WaitEventTimeout(nullptr, ms);
        return;
    }
    std::unique_lock lock(wakeMutex_);
    wakeSignal_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return woken_; });
    woken_ = false;
}

void SdlHost::wakeUp() {
    if (!options_.headless) {
        SDL_Event event{};
        event.type = SDL_USEREVENT;
        SDL_PushEvent(&event);
        return;
    }
    {
        std::lock_guard lock(wakeMutex_);
        woken_ = true;
    }
    wakeSignal_.notify_one();
}

void SdlHost::waitWhileMinimised() const {
    // Nothing is seen while minimised: sleep until an event instead of drawing unseen frames.
    while ((SDL_GetWindowFlags(window_.sdlWindow()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0)
        if (SDL_WaitEventTimeout(nullptr, 250) == 1) return;
}

void SdlHost::present() {
    if (options_.headless) renderer_.finish();
    window_.swap();
}

bool SdlHost::runFrame(float dt) {
    if (!pollEvents()) return false;
    Stage::getInstance().step(dt);
    if (Stage::getInstance().drewLastFrame()) present();
    return !quitting_;
}

float SdlHost::nextFrameSeconds() {
    if (!paced()) return kHeadlessFrameSeconds;
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const std::uint64_t before = lastTicks_;
    lastTicks_ = now;
    // A sleep with nothing due passes whole: the timer that ended it is then due.
    const double longest = kMaxFrameSeconds + sleptSeconds_;
    sleptSeconds_ = 0;
    if (before == 0) return 0;
    const double seconds = static_cast<double>(now - before) / static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<float>(std::min(seconds, longest));
}

bool SdlHost::pollEvents() {
    adoptOpenedAudio();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    refitToFrame();
    return !quitting_;
}

void SdlHost::toPixels(float& x, float& y) const {
    int windowW = 0, windowH = 0, pixelsW = 0, pixelsH = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &windowW, &windowH);
    window_.drawableSize(pixelsW, pixelsH);
    if (windowW > 0) x *= static_cast<float>(pixelsW) / static_cast<float>(windowW);
    if (windowH > 0) y *= static_cast<float>(pixelsH) / static_cast<float>(windowH);
}

int SdlHost::touchIdFor(std::int64_t fingerId, bool create) {
    auto found = fingers_.find(fingerId);
    if (found != fingers_.end()) return found->second;
    if (!create) return -1;
    // Mouse is touch 0; fingers take the smallest free id from 1.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& entry) { return entry.second == id; }))
        ++id;
    fingers_[fingerId] = id;
    return id;
}

void SdlHost::enterBackground() {
    if (inBackground_) return;
    inBackground_ = true;
    if (delegate_) delegate_->applicationDidEnterBackground();
}

void SdlHost::enterForeground() {
    if (!inBackground_) return;
    inBackground_ = false;
    if (delegate_) delegate_->applicationWillEnterForeground();
}

void SdlHost::handle(const SDL_Event& event) {
    Stage& stage = Stage::getInstance();
    switch (event.type) {
        case SDL_QUIT:
            // Closing saves through the background path, then the loop ends.
            enterBackground();
            quitting_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The context was lost (a phone does this to a paused app): every texture, shader and
            // buffer is made again in the new one as it is next drawn.
            if (!window_.restoreContext()) quitting_ = true;
            stage.requestRedraw();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    updateFrameSize();
                    stage.requestRedraw();
                    noteWindowedPlacement();
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    noteWindowedPlacement();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    // What the window showed may be gone: the last picture is drawn again.
                    stage.requestRedraw();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    enterBackground();
                    stage.stopAnimation();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    stage.startAnimation();
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    enterBackground();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    enterForeground();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    enterBackground();
                    quitting_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if (event.button.which == SDL_TOUCH_MOUSEID) break;  // fingers arrive on their own
            float x = static_cast<float>(event.type == SDL_MOUSEMOTION ? event.motion.x : event.button.x);
            float y = static_cast<float>(event.type == SDL_MOUSEMOTION ? event.motion.y : event.button.y);
            toPixels(x, y);
            if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && !mouseDown_) {
                mouseDown_ = true;
                stage.touchBegan(0, x, y);
            } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                mouseDown_ = false;
                stage.touchEnded(0, x, y);
            } else if (event.type == SDL_MOUSEMOTION && mouseDown_) {
                stage.touchMoved(0, x, y);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Precise amounts carry a touchpad's fractions; flipped (natural) scrolling is undone here.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
            float x = static_cast<float>(event.wheel.mouseX), y = static_cast<float>(event.wheel.mouseY);
            toPixels(x, y);
            stage.mouseWheel(x, y, Vec2(event.wheel.preciseX * sign, event.wheel.preciseY * sign));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int pixelsW = 0, pixelsH = 0;
            window_.drawableSize(pixelsW, pixelsH);
            const float x = event.tfinger.x * static_cast<float>(pixelsW);
            const float y = event.tfinger.y * static_cast<float>(pixelsH);
            const int id = touchIdFor(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            if (id < 0) break;
            if (event.type == SDL_FINGERDOWN) stage.touchBegan(id, x, y);
            if (event.type == SDL_FINGERMOTION) stage.touchMoved(id, x, y);
            if (event.type == SDL_FINGERUP) {
                stage.touchEnded(id, x, y);
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Keycode key = event.key.keysym.sym;
            if (key == SDLK_F11) {
                if (event.type == SDL_KEYDOWN && !event.key.repeat) window_.toggleFullscreen();
                break;
            }
            const int code = key == SDLK_ESCAPE ? KEY_BACK : static_cast<int>(key);
            if (event.type == SDL_KEYDOWN) {
                if (!event.key.repeat) stage.keyPressed(code);
            } else {
                stage.keyReleased(code);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
