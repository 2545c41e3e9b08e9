// The script player driving a real SdlHost on the offscreen driver: taps and
// drags reach listeners through the host's own event handling, tap-text and
// tap-picture find only what a player could see, print answers registered
// names, shots land in the screenshot folder, background and foreground stop
// and restart the frame loop, and a failing step ends the run with status 2.
#include "engine/host/ScriptPrints.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/platform/ApplicationDelegate.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"

#include "engine/ui/picture_files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The labels below are built from this system font, so the machine running the tests needs it at
// this path.
const std::string kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A 200 x 100 window over a 200 x 100 design: window pixels and design points match (y flipped).
constexpr int kWidth = 200, kHeight = 100;

struct Outcome {
    // Stays -1 until the host returns, a value that neither a good run (0) nor a failed one (2)
    // gives.
    int status = -1;
    std::string out, err;
};

// Logs each touch phase the node hears with its frame and design point.
struct TouchLog {
    struct Entry {
        char phase;
        // The stage's frame count when the phase was heard, which lets a test check that moves
        // come one frame apart.
        std::uint64_t frame;
        Vec2 point;
    };
    std::vector<Entry> entries;

    // The handlers keep a pointer to this log, so it must stay at the same address for as long as
    // the node can hear touches. The began handler logs and then returns true through the comma
    // operator; without that claim the moves and the release would not be delivered.
    void listen(engine::Node& node) {
        engine::TouchListener* touches = engine::TouchListener::create();
        touches->onTouchBegan = [this](engine::Touch* t) { return add('b', t), true; };
        touches->onTouchMoved = [this](engine::Touch* t) { add('m', t); };
        touches->onTouchEnded = [this](engine::Touch* t) { add('e', t); };
        engine::EventDispatcher::getInstance().addListener(touches, &node);
    }
    void add(char phase, engine::Touch* touch) {
        entries.push_back({phase, engine::Stage::getInstance().getFrameCount(), touch->getLocation()});
    }
    // Joins the phase letters in the order heard, so a press, two moves and a release read "bmme".
    std::string phases() const {
        std::string text;
        for (const Entry& e : entries)
            text += e.phase;
        return text;
    }
};

class ScriptPlayer : public ::testing::Test {
protected:
    // The stage is a singleton that outlives the fixture. Resetting it here, before the members
    // are destroyed, keeps one test's scene and its pointers to log_ away from the next.
    void TearDown() override { engine::Stage::getInstance().reset(); }

    // Plays `script` over the scene `build` fills, headless.
    Outcome play(const std::string& script, const std::function<void(engine::Scene&)>& build,
                 engine::ApplicationDelegate* delegate = nullptr, bool withFolder = true) {
        engine::HostOptions options;
        options.windowWidth = kWidth;
        options.windowHeight = kHeight;
        options.headless = true;
        // Each call overwrites the same file, so a test can play several scripts in turn and
        // scriptPath() fits them all.
        options.script = dir_.write("test.script", script);
        if (withFolder) options.screenshot = dir_.path() + "shots";
        engine::Stage& stage = engine::Stage::getInstance();
        // A test may call play more than once, so the stage is cleared of the last run before a
        // new host is made.
        stage.reset();
        engine::SdlHost host(options);
        EXPECT_TRUE(host.open());
        stage.setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::FixedHeight);
        engine::Scene* scene = engine::Scene::create();
        // The scene is filled before it is put on the stage, so build also serves as the last
        // moment before the run to note starting values.
        build(*scene);
        stage.runWithScene(scene);
        Outcome run;
        // Capturing starts only now, so the output checked by the tests is that of the run itself
        // and not of opening the window or building the scene.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        // Plays the whole script and returns its exit status. The host is local and goes away with
        // this call, while the stage stays and can still be asked for its frame count.
        run.status = host.run(delegate);
        run.out = testing::internal::GetCapturedStdout();
        run.err = testing::internal::GetCapturedStderr();
        return run;
    }

    // Must name the same file that play writes, since failure messages are compared with this path
    // in front.
    std::string scriptPath() const { return dir_.path() + "test.script"; }

    TempDir dir_;
    TouchLog log_;
};

// Returns the label so that the caller can hide it or make it transparent after it has joined the
// parent.
engine::Label* addLabel(engine::Node& parent, const std::string& text, Vec2 at, int z = 0) {
    engine::Label* label = engine::Label::create(text, kFont, 12);
    label->setPosition(at);
    parent.addChild(label, z);
    return label;
}

TEST_F(ScriptPlayer, TapClicksAButtonAndDragMovesEveryFrame) {
    int clicks = 0;
    TouchLog log;
    // Script positions are fractions of the window with y running down, while design points run
    // up. The tap at 0.25 0.5 is therefore (0.25 * 200, (1 - 0.5) * 100) = (50, 50), the button's
    // position.
    const Outcome run = play("tap 0.25 0.5\ndrag 0.5 0.8 0.9 0.2 0.25\n", [&](engine::Scene& scene) {
        engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255));
        scene.addChild(backdrop);
        // The backdrop lies behind the button and logs what the button lets through. The tap is
        // taken by the button, so the log starts with the drag; otherwise the phases would begin
        // with "be".
        log.listen(*backdrop);
        const std::uint8_t white[4] = {255, 255, 255, 255};
        engine::ImageButton* button =
            engine::ImageButton::createWithTextures(engine::Texture2D::createWithPixels(white, 1, 1));
        // The texture is a single pixel, so the button gets its clickable area from this size.
        button->setContentSize(engine::Size(40, 40));
        button->setPosition(50, 50);
        button->addClickEventListener([&](engine::Ref*) { ++clicks; });
        scene.addChild(button);
    });
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(clicks, 1);
    // 0.25 s at 1/60 s: a press, fifteen moves one frame apart, the release with the last.
    ASSERT_EQ(log.phases(), "b" + std::string(15, 'm') + "e");
    // The drag starts at 0.5 0.8, which is x = 0.5 * 200 = 100 and y = (1 - 0.8) * 100 = 20.
    EXPECT_EQ(log.entries.front().point, Vec2(100, 20));
    // Covers the fifteen moves at entries 1 to 15. The release is left out because it shares the
    // last move's frame and point, so the strict comparisons would fail on it.
    for (std::size_t i = 1; i < log.entries.size() - 1; ++i) {
        EXPECT_EQ(log.entries[i].frame, log.entries[0].frame + i);
        EXPECT_GT(log.entries[i].point.x, log.entries[i - 1].point.x);
        EXPECT_GT(log.entries[i].point.y, log.entries[i - 1].point.y);
    }
    // The last move already reaches the end, 0.9 * 200 = 180 and (1 - 0.2) * 100 = 80, and the
    // release repeats it.
    EXPECT_EQ(log.entries[15].point, Vec2(180, 80));
    EXPECT_EQ(log.entries.back().point, Vec2(180, 80));
}

TEST_F(ScriptPlayer, TapTextAndTapPictureTapOnlyWhatAPlayerCanSee) {
    testing_support::PictureFolder pictures;
    const std::string chip = pictures.write("chip.png", 10, 10, 200, 0, 0);
    // Runs anew for every case, since play starts each time from a reset stage. The picture folder
    // is declared outside it so that the file is there for all of them.
    const auto build = [&](engine::Scene& scene) {
        engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255));
        scene.addChild(backdrop);
        log_.listen(*backdrop);
        addLabel(scene, "PLAY", Vec2(30, 80));
        addLabel(scene, "PLAY", Vec2(120, 40), 5);  // drawn later: topmost
        addLabel(scene, "HIDDEN", Vec2(30, 30))->setVisible(false);
        addLabel(scene, "CLEAR", Vec2(30, 20))->setOpacity(0);
        // Its x of 260 lies beyond the 200 point wide window, so the label is in the scene but out
        // of sight.
        addLabel(scene, "OUTSIDE", Vec2(260, 20));
        engine::Node* hiddenParent = engine::Node::create();
        hiddenParent->setVisible(false);
        scene.addChild(hiddenParent);
        // The label itself is visible; the search has to look at its parent to rule it out.
        addLabel(*hiddenParent, "UNDER HIDDEN", Vec2(60, 60));
        // Shows only what lies within x and y from 0 to 50. The label at x = 80 is cut away
        // although it is inside the window, and the one at (25, 25) stays.
        engine::ClippingRectangleNode* clip = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 50, 50));
        scene.addChild(clip);
        addLabel(*clip, "CLIPPED", Vec2(80, 20));
        addLabel(*clip, "IN CLIP", Vec2(25, 25));
        engine::ScrollView* view = engine::ScrollView::create();
        view->setContentSize(engine::Size(40, 40));
        view->setPosition(Vec2(150, 50));
        scene.addChild(view);
        addLabel(*view, "SCROLLED AWAY", Vec2(20, 45));  // inside the window, above the view
        for (const Vec2 at : {Vec2(10, 10), Vec2(190, 90), Vec2(100, 60)}) {
            engine::Sprite* sprite = engine::Sprite::create(chip);
            sprite->setPosition(at);
            scene.addChild(sprite);
        }
        // Hides the chip at (100, 60), which leaves two to be found and makes number 3 fail. This
        // counts on the children still being in the order they were added: sorted by z, the last
        // would be the PLAY label at 5.
        scene.getChildren().back()->setVisible(false);
    };
    const struct {
        const char* line;
        bool ok;
        // Read only when ok is true, so the failing cases leave it empty.
        Vec2 tapped;
    } cases[] = {
        {"tap-text \"PLAY\"", true, Vec2(120, 40)},
        {"tap-text \"IN CLIP\"", true, Vec2(25, 25)},
        {"tap-picture chip.png", true, Vec2(10, 10)},
        {"tap-picture chip.png 2", true, Vec2(190, 90)},
        {"tap-picture chip.png 3", false, {}},
        {"tap-picture nothing.png", false, {}},
        {"tap-text \"MISSING\"", false, {}},
        {"tap-text \"HIDDEN\"", false, {}},
        {"tap-text \"CLEAR\"", false, {}},
        {"tap-text \"OUTSIDE\"", false, {}},
        {"tap-text \"UNDER HIDDEN\"", false, {}},
        {"tap-text \"CLIPPED\"", false, {}},
        {"tap-text \"SCROLLED AWAY\"", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Empties the log in place. The listeners hold its address, so assigning to it is fine
        // where swapping in another object would not be.
        log_ = TouchLog();
        const Outcome run = play(std::string("wait 0.05\n") + c.line + "\n", build);
        EXPECT_EQ(run.status, c.ok ? 0 : 2);
        if (c.ok) {
            // Also guards the reads of entries[0] below.
            ASSERT_EQ(log_.phases(), "be");
            EXPECT_NEAR(log_.entries[0].point.x, c.tapped.x, 1);
            EXPECT_NEAR(log_.entries[0].point.y, c.tapped.y, 1);
        } else {
            // The backdrop logs what reaches it, so an empty log means the failed command sent no
            // touch in place of the missing target.
            EXPECT_EQ(log_.phases(), "");
            EXPECT_EQ(run.err.rfind(scriptPath() + ":2: ", 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one message: " << run.err;
        }
    }
}

TEST_F(ScriptPlayer, PrintAnswersRegisteredNamesAndFailsOnOthers) {
    int taps = 0;
    // The answer reads taps when print runs, not when it is registered, so the same name gives 0
    // and later 2. It refers to a local variable and sits in a shared registry, so it has to be
    // removed before this test returns.
    engine::ScriptPrints::shared().add("taps", [&] { return std::to_string(taps); });
    const auto build = [&](engine::Scene& scene) {
        engine::ColorLayer* backdrop = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255));
        scene.addChild(backdrop);
        engine::TouchListener* touches = engine::TouchListener::create();
        // Claiming the press is what makes the release arrive, and the release is what gets
        // counted.
        touches->onTouchBegan = [](engine::Touch*) { return true; };
        touches->onTouchEnded = [&](engine::Touch*) { ++taps; };
        engine::EventDispatcher::getInstance().addListener(touches, backdrop);
    };
    Outcome run = play("print taps\ntap 0.5 0.5\ntap 0.5 0.5\nprint taps\n", build);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("taps 0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("taps 2\n"), std::string::npos) << run.out;

    run = play("print taps\n\nprint chips\nprint taps\n", build);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, scriptPath() + ":3: nothing answers print chips\n");
    EXPECT_EQ(run.out.find("taps 0\ntaps"), std::string::npos) << "stops at the failing line: " << run.out;
    engine::ScriptPrints::shared().remove("taps");
    EXPECT_FALSE(engine::ScriptPrints::shared().has("taps"));
}

TEST_F(ScriptPlayer, ShotWritesTheNextFrameIntoTheFolderAndNeedsOne) {
    const auto red = [](engine::Scene& scene) {
        scene.addChild(engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255)));
    };
    // The last command is a shot with nothing after it, so the run has to go on for one more frame
    // to write second.png before it ends. The script gives bare names and the host adds the folder
    // and ".png".
    Outcome run = play("shot first\nwait 0.1\nshot second\n", red);
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* name : {"first.png", "second.png"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir_.path() + "shots/" + name)) << name;

    run = play("wait 0.1\n# no folder given\nshot first\n", red, nullptr, false);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, scriptPath() + ":3: shot needs a folder for its pictures: give --screenshot FOLDER\n");
}

TEST_F(ScriptPlayer, BackgroundAndForegroundStopAndRestartTheFrameLoop) {
    struct Delegate : engine::ApplicationDelegate {
        bool applicationDidFinishLaunching() override { return log += "launch ", true; }
        void applicationDidEnterBackground() override { log += "background "; }
        void applicationWillEnterForeground() override { log += "foreground "; }
        std::string log;
    } delegate;
    std::uint64_t framesBefore = 0;
    // At 60 frames a second each wait of 0.1 s is six frames. The 0.5 s spent in the background
    // would add thirty more if the frame loop kept going. The starting count is taken in the build
    // function, after the stage was reset and before the host runs.
    const Outcome run = play(
        "wait 0.1\nbackground\nwait 0.5\nforeground\nwait 0.1\n",
        [&](engine::Scene&) { framesBefore = engine::Stage::getInstance().getFrameCount(); }, &delegate);
    EXPECT_EQ(run.status, 0) << run.err;
    // The run's end saves through the background callback too.
    EXPECT_EQ(delegate.log, "launch background foreground background ");
    // Six frames, none while in the background, the restart frame, six more.
    EXPECT_EQ(engine::Stage::getInstance().getFrameCount() - framesBefore, 13u);
}

TEST_F(ScriptPlayer, ABadLineStopsTheRunBeforeAnythingHappens) {
    bool launched = false;
    struct Delegate : engine::ApplicationDelegate {
        explicit Delegate(bool& flag) : launched(flag) {}
        bool applicationDidFinishLaunching() override { return launched = true; }
        void applicationDidEnterBackground() override {}
        void applicationWillEnterForeground() override {}
        // A reference to the test's own flag, so the launch can be seen from outside the delegate.
        bool& launched;
    } delegate(launched);
    // The first line is good, yet it is not played either: the script is parsed as a whole before
    // the delegate is launched.
    const Outcome run = play(
        "wait 1\ntap 0.5\n", [](engine::Scene&) {}, &delegate);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, scriptPath() + ":2: expected: tap X Y\n");
    EXPECT_FALSE(launched);
}

}  // namespace
