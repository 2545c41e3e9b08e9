// The SDL host on the offscreen driver: window events drive the application's
// life cycle, mouse and keys reach the Stage as touch 0 and key codes, wheel
// scrolls reach wheel listeners at the pointer, and a headless run writes its
// last frame; the host plays sound through the mixer backend (silent without
// a device) while it lives.
#include "OffscreenFixture.h"

#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each callback adds one word and a trailing space to a single string, so a test checks which
// calls came and in what order with one comparison. A subclass can put its own words in front by
// writing to log before calling the base method.
class RecordingDelegate : public engine::ApplicationDelegate {
public:
    bool applicationDidFinishLaunching() override {
        log += "launch ";
        return true;
    }
    void applicationDidEnterBackground() override { log += "background "; }
    void applicationWillEnterForeground() override { log += "foreground "; }
    std::string log;
};

// Logs the touches the node hears: "began <id> <x>,<y>; moved <y>; ended <id>; ".
void logTouches(engine::Node* node, std::string& log) {
    // The three callbacks hold log by reference, so the string has to outlive every touch the node
    // can still receive. Coordinates are cut to whole numbers, which keeps the expected text free
    // of decimals.
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->onTouchBegan = [&log](engine::Touch* t) {
        log += "began " + std::to_string(t->getId()) + " " + std::to_string(int(t->getLocation().x)) + "," +
               std::to_string(int(t->getLocation().y)) + "; ";
        return true;
    };
    touches->onTouchMoved = [&log](engine::Touch* t) {
        log += "moved " + std::to_string(int(t->getLocation().y)) + "; ";
    };
    touches->onTouchEnded = [&log](engine::Touch* t) { log += "ended " + std::to_string(t->getId()) + "; "; };
    engine::EventDispatcher::getInstance().addListener(touches, node);
}

// The event is only queued here; SDL copies it, so the local may go out of scope. Nothing reacts
// until a host polls.
void pushWindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

// Motion and button events keep x and y in different members of the SDL_Event union, so the type
// decides which one is filled. Any type other than motion is sent as the left button. Coordinates
// are window pixels, with y running down.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

// A host of its own (runs change its state for good), showing a green scene.
std::unique_ptr<engine::SdlHost> openHost(std::vector<const char*> args) {
    // The parser takes an argc/argv pair, whose first entry is by convention the program name; an
    // empty list thus still passes one argument.
    args.insert(args.begin(), "test");
    engine::HostOptions options;
    options.windowWidth = options.windowHeight = OffscreenFixture::kSize;
    options.headless = true;
    // The size and the headless flag are set before parsing, which writes into the same options.
    // The checks in this helper are EXPECT and not ASSERT because a fatal assertion can only be
    // used in a function returning void.
    EXPECT_TRUE(engine::HostOptions::parse(static_cast<int>(args.size()), args.data(), options));
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    auto host = std::make_unique<engine::SdlHost>(options);
    EXPECT_TRUE(host->open());
    // Design size and window size are equal, so one design unit is one pixel and probes can use
    // design coordinates directly. This comes before the scene is made, since a new scene takes
    // its content size from the stage's current window size.
    stage.setDesignResolutionSize(OffscreenFixture::kSize, OffscreenFixture::kSize,
                                  engine::ResolutionPolicy::FixedHeight);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::ColorLayer::create(kGreen));
    stage.runWithScene(scene);
    return host;
}

TEST(SdlHostRun, WindowEventsDriveTheLifeCycleAndClosingSavesThenQuits) {
    auto host = openHost({});
    RecordingDelegate delegate;
    // All four events are queued before the run starts, so the launch is logged first and the
    // first poll then finds them together. The quit arrives while the application is in the
    // foreground again, which is why a second "background" closes the log.
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // already in the background: no second call
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The stage is shared by the whole process, so the test compares against a count taken here
    // and not against zero.
    const std::uint64_t framesBefore = engine::Stage::getInstance().getFrameCount();
    EXPECT_EQ(host->run(&delegate), 0);
    EXPECT_EQ(delegate.log, "launch background foreground background ");
    // The quit came with the first frame's events: nothing was drawn.
    EXPECT_EQ(engine::Stage::getInstance().getFrameCount(), framesBefore);
    engine::Stage::getInstance().reset();
}

TEST(SdlHostRun, TheLaunchMayCreateTheSurfaceAndOtherwiseTheHostOpensIt) {
    struct SurfaceAtLaunch : RecordingDelegate {
        bool applicationDidFinishLaunching() override {
            engine::Stage& stage = engine::Stage::getInstance();
            log += stage.hasSurface() ? "surface " : "none ";
            // The second call runs only if the first succeeded, and it must succeed as well. The
            // title is later expected to be "Game", so a repeated call reports success without
            // renaming the window.
            log += stage.createSurface("Game") && stage.createSurface("Again") ? "created " : "failed ";
            return RecordingDelegate::applicationDidFinishLaunching();
        }
    };
    for (const bool delegateCreates : {true, false}) {
        SCOPED_TRACE(delegateCreates);
        engine::Stage& stage = engine::Stage::getInstance();
        stage.reset();
        EXPECT_FALSE(stage.createSurface("Game")) << "no host yet";
        engine::HostOptions options;
        options.headless = true;
        // One frame is the limit that ends the run, as no quit event is queued here.
        options.frames = 1;
        // The host is constructed but not opened, so a delegate finds no surface at launch and
        // logs "none".
        engine::SdlHost host(options);
        SurfaceAtLaunch creating;
        EXPECT_EQ(host.run(delegateCreates ? &creating : nullptr), 0);
        // In the second round the delegate object exists but is not passed to the run, so its log
        // has to stay empty.
        EXPECT_EQ(creating.log, delegateCreates ? "none created launch background " : "");
        ASSERT_TRUE(host.window().isOpen());
        EXPECT_STREQ(SDL_GetWindowTitle(host.window().sdlWindow()), "Game");
        EXPECT_EQ(stage.getRenderer(), &host.renderer());
    }
    engine::Stage::getInstance().reset();
}

TEST(SdlHostRun, InstallsTheMixerBackendWhileItLivesAndSilenceWithoutADevice) {
    const struct {
        const char* driver;
        bool mixer;
    } cases[] = {{"dummy", true}, {"no-such-driver", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        // Headless, no driver named: no device is opened at all.
        ::setenv("SDL_AUDIODRIVER", c.driver, 1);
        // The host is built after the variable is set, because the choice of backend depends on
        // the driver named at that time.
        auto host = openHost({});
        engine::AudioEngine& backend = engine::AudioEngine::getInstance();
        EXPECT_EQ(dynamic_cast<engine::MixerAudio*>(&backend) != nullptr, c.mixer);
        EXPECT_EQ(dynamic_cast<engine::SilentAudio*>(&backend) != nullptr, !c.mixer);
        // Destroying the host must put silence back. The engine is fetched again afterwards
        // because in the mixer case the installed backend is now a different object, and the
        // earlier reference must not be used any more.
        host.reset();
        EXPECT_NE(dynamic_cast<engine::SilentAudio*>(&engine::AudioEngine::getInstance()), nullptr);
        engine::Stage::getInstance().reset();
    }
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlHostRun, HeadlessRunWritesTheLastFrame) {
    const TempDir folder;
    const std::string path = folder.path() + "host_last_frame.png";
    // The run gets its end from "--frames 3", so it needs neither a delegate nor a quit event, and
    // the frame count must grow by exactly three.
    auto host = openHost({"--frames", "3", "--screenshot", path.c_str()});
    const std::uint64_t framesBefore = engine::Stage::getInstance().getFrameCount();
    EXPECT_EQ(host->run(nullptr), 0);
    EXPECT_EQ(engine::Stage::getInstance().getFrameCount(), framesBefore + 3);
    SDL_Surface* image = IMG_Load(path.c_str());
    ASSERT_NE(image, nullptr);
    // The loader may return any pixel layout. Converting to RGBA32 fixes the byte order in memory
    // as red, green, blue, alpha on every platform, so the four bytes read below can go straight
    // into a colour.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, OffscreenFixture::kSize);
    EXPECT_EQ(rgba->h, OffscreenFixture::kSize);
    const auto* pixel = static_cast<const std::uint8_t*>(rgba->pixels);
    // The first four bytes are the top-left pixel; the green layer covers the whole scene, so a
    // corner is as good as the middle.
    EXPECT_EQ(engine::Color4B(pixel[0], pixel[1], pixel[2], pixel[3]), kGreen);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(image);
    engine::Stage::getInstance().reset();
}

TEST(SdlHostRun, TexturesAndProgramsComeBackInANewContext) {
    // The texture is made once, outside the loop, and the reference keeps it alive across both
    // hosts. Each host dies at the end of its round and takes its GL context along, so the second
    // round passes only if the texture is uploaded again.
    const engine::RefPtr<engine::Texture2D> red = OffscreenFixture::twoColours(4, 4, kRed, kRed, true);
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context);
        auto host = openHost({});
        engine::Sprite* sprite = engine::Sprite::createWithTexture(red.get());
        sprite->setPosition(32, 32);
        engine::Stage::getInstance().getRunningScene()->addChild(sprite);
        engine::Stage::getInstance().step(0);
        // The 4 x 4 sprite is centred on 32,32 and covers 30 to 34 on both axes; 5,5 lies well
        // outside and shows the layer behind it.
        EXPECT_EQ(readPixel(32, 32), kRed);
        EXPECT_EQ(readPixel(5, 5), kGreen);
    }
    engine::Stage::getInstance().reset();
}

using HostInput = OffscreenFixture;

TEST_F(HostInput, MouseIsTouchZeroAndEscapeIsTheBackKey) {
    std::string log;
    logTouches(scene_, log);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onKeyReleased = [&](int code) { log += "key " + std::to_string(code) + "; "; };
    engine::EventDispatcher::getInstance().addListener(keys, scene_);
    drawFrame();

    pushMouse(SDL_MOUSEMOTION, 1, 1);  // no button held: not a touch
    // With a window 64 high, y 54 becomes 64 - 54 = 10 in the design, and the drag to 44 becomes
    // 20.
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 54);
    pushMouse(SDL_MOUSEMOTION, 10, 44);
    pushMouse(SDL_MOUSEBUTTONUP, 10, 44);
    SDL_Event key{};
    // A release with no press before it is enough; Escape is expected to arrive as key code 6.
    key.type = SDL_KEYUP;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    ASSERT_TRUE(host_->pollEvents());
    drawFrame();
    // Window y runs down from the top; design y up from the bottom.
    EXPECT_EQ(log, "began 0 10,10; moved 20; ended 0; key 6; ");
}

TEST_F(HostInput, FingersAreTouchesFromOneUpward) {
    std::string log;
    logTouches(scene_, log);
    drawFrame();

    // Finger positions are fractions of the window, from its top-left corner.
    const struct {
        // The device's finger ids are replaced by small numbers in order of arrival: 501 becomes 1
        // and 502 becomes 2, leaving 0 to the mouse. For the first finger x is 0.25 * 64 = 16 and
        // y is (1 - 0.75) * 64 = 16. The second keeps its number after the first has lifted.
        Uint32 type;
        SDL_FingerID finger;
        float x, y;
    } fingers[] = {{SDL_FINGERDOWN, 501, 0.25f, 0.75f},
                   {SDL_FINGERDOWN, 502, 0.5f, 0.5f},
                   {SDL_FINGERUP, 501, 0.25f, 0.75f},
                   {SDL_FINGERUP, 502, 0.5f, 0.5f}};
    for (const auto& finger : fingers) {
        SDL_Event event{};
        event.type = finger.type;
        event.tfinger.fingerId = finger.finger;
        event.tfinger.x = finger.x;
        event.tfinger.y = finger.y;
        SDL_PushEvent(&event);
    }
    ASSERT_TRUE(host_->pollEvents());
    drawFrame();
    EXPECT_EQ(log, "began 1 16,16; began 2 32,32; ended 1; ended 2; ");
}

TEST_F(HostInput, TheWheelScrollsAtThePointerAndNaturalScrollingIsUndone) {
    std::vector<std::pair<engine::Vec2, engine::Vec2>> heard;
    engine::WheelListener* wheel = engine::WheelListener::create();
    wheel->onWheel = [&](const engine::Vec2& point, const engine::Vec2& notches) {
        heard.emplace_back(point, notches);
        return true;
    };
    engine::EventDispatcher::getInstance().addListener(wheel, scene_);
    drawFrame();
    const struct {
        Uint32 direction;
        float x, y;
    } scrolls[] = {{SDL_MOUSEWHEEL_NORMAL, 0, -1}, {SDL_MOUSEWHEEL_FLIPPED, 0.5f, -1.25f}};
    for (const auto& scroll : scrolls) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.direction = scroll.direction;
        // The whole-number fields lose the fraction: 0.5 becomes 0 and -1.25 becomes -1. The
        // expected result keeps both fractions, so it can only come from the precise fields.
        event.wheel.preciseX = scroll.x;
        event.wheel.preciseY = scroll.y;
        event.wheel.x = static_cast<Sint32>(scroll.x);
        event.wheel.y = static_cast<Sint32>(scroll.y);
        event.wheel.mouseX = 10;
        event.wheel.mouseY = 54;
        SDL_PushEvent(&event);
    }
    ASSERT_TRUE(host_->pollEvents());
    drawFrame();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, engine::Vec2(10, 10));
    EXPECT_EQ(heard[0].second, engine::Vec2(0, -1));
    // The flipped direction turns both signs round: 0.5, -1.25 is heard as -0.5, 1.25.
    EXPECT_EQ(heard[1].second, engine::Vec2(-0.5f, 1.25f));
}

}  // namespace

namespace {

// When the frame loop ends, the scenes leave the stage: what they hold only until they leave (an open
// box holding itself, a scene's save on exit) does not outlive the run.
TEST(SdlHostRun, ScenesOnTheStageExitWhenTheRunEnds) {
    struct Watched : engine::Node {
        // The flag lives outside the node, so it can still be read once the node has been freed.
        bool* exited = nullptr;
        void onExit() override {
            *exited = true;
            Node::onExit();
        }
    };
    engine::Stage& stage = engine::Stage::getInstance();
    stage.reset();
    bool exited = false;
    {
        engine::HostOptions options;
        options.headless = true;
        options.frames = 2;
        engine::SdlHost host(options);
        ASSERT_TRUE(host.open());
        engine::Scene* scene = engine::Scene::create();
        auto* watched = engine::createAutoreleased<Watched>();
        watched->exited = &exited;
        scene->addChild(watched);
        stage.runWithScene(scene);
        EXPECT_EQ(host.run(nullptr), 0);
        // Checked while the host is still alive and before the stage is reset, so the exit can
        // only have come from the end of the run itself.
        EXPECT_TRUE(exited);
        EXPECT_EQ(stage.getRunningScene(), nullptr);
    }
    stage.reset();
}

}  // namespace
