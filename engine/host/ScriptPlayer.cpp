/*
 * Plays the parsed commands as a small state machine: next_ is the current command, phase_ tells a
 * press from its release, and elapsed_ sums game time. beforeFrame keeps calling advance until a
 * command uses up the frame, the script ends or a step fails, and input goes out as SDL events. A
 * shot is only noted there and written by afterStep, once its frame has been drawn. prepare
 * belongs before the first frame, and a failure is final.
 */
#include "engine/host/ScriptPlayer.h"

#include "engine/files/FileUtils.h"
#include "engine/host/ScriptPrints.h"
#include "engine/host/ScriptTargets.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {
using Kind = ScriptCommand::Kind;

// Game time is summed from float steps: a hair short of the goal counts as reached.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

ScriptPlayer::ScriptPlayer(Script script, SdlHost& host, std::string screenshotFolder)
    : script_(std::move(script)), host_(host), folder_(std::move(screenshotFolder)) {
    // With the slash in place a shot's path is plain concatenation. An empty folder stays empty,
    // which prepare relies on to notice that none was given.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
}

bool ScriptPlayer::prepare() {
    for (const ScriptCommand& command : script_.commands) {
        if (command.kind != Kind::Shot) continue;
        if (folder_.empty()) {
            fail(command, "shot needs a folder for its pictures: give --screenshot FOLDER");
            return false;
        }
        if (!FileUtils::getInstance().createDirectory(folder_)) {
            fail(command, "cannot make the screenshot folder " + folder_);
            return false;
        }
        // The folder is the same for every shot, so checking the first one is enough; a script
        // without shots needs no folder.
        break;
    }
    return true;
}

ScriptPlayer::Status ScriptPlayer::beforeFrame(float dt) {
    while (status_ == Status::Running && next_ < script_.commands.size())
        if (advance(script_.commands[next_], dt)) return status_;
    // When the last command uses a frame, this is reached only on the following call, so a final
    // release or shot still gets its frame.
    if (status_ == Status::Running) status_ = Status::Finished;
    return status_;
}

ScriptPlayer::Status ScriptPlayer::afterStep() {
    if (!shotDue_ || status_ == Status::Failed) return status_;
    const ScriptCommand& shot = *shotDue_;
    // Cleared before writing, so one shot command gives one attempt, even if it fails.
    shotDue_ = nullptr;
    const std::string path = folder_ + shot.text + ".png";
    if (!host_.writeScreenshot(path))
        fail(shot, "could not write " + path);
    else
        logLine("script", "wrote " + path);
    return status_;
}

double ScriptPlayer::secondsUntilDue() const {
    if (status_ != Status::Running || next_ >= script_.commands.size()) return std::numeric_limits<double>::infinity();
    const ScriptCommand& command = script_.commands[next_];
    // With 0.5 s of a 2 s wait gone this gives 1.5; the clamp covers a last step that overshot.
    return command.kind == Kind::Wait ? std::max(0.0, command.seconds - elapsed_) : 0.0;
}

// Time left over from a long step is dropped, not passed on to the next command.
void ScriptPlayer::finishCommand() {
    ++next_;
    phase_ = 0;
    elapsed_ = 0;
}

void ScriptPlayer::fail(const ScriptCommand& command, const std::string& why) {
    status_ = Status::Failed;
    error_ = script_.where(command.line, why);
}

bool ScriptPlayer::advance(const ScriptCommand& command, float dt) {
    switch (command.kind) {
        case Kind::Wait:
            // Tested before the frame's time is added: with steps of 0.25, `wait 1` uses four
            // frames and ends on the fifth call, whose frame goes to the next command. `wait 0`
            // uses none.
            if (elapsed_ + kTimeTolerance >= command.seconds) {
                finishCommand();
                return false;
            }
            elapsed_ += dt;
            return true;
        case Kind::Tap:
        case Kind::TapText:
        case Kind::TapPicture:
            if (phase_ == 0) {
                // The target is looked up only for the press and kept in tapAt_, so the release
                // lands on the same spot even if the node has moved or gone.
                if (!tapTarget(command, tapAt_)) return false;
                pushMouse(SDL_MOUSEBUTTONDOWN, tapAt_);
                phase_ = 1;
            } else {
                pushMouse(SDL_MOUSEBUTTONUP, tapAt_);
                finishCommand();
            }
            return true;
        case Kind::Drag: {
            if (phase_ == 0) {
                pushMouse(SDL_MOUSEBUTTONDOWN, command.from);
                phase_ = 1;
                return true;
            }
            elapsed_ += dt;
            // The press frame adds no time. With steps of 0.25 a one-second drag presses, then
            // moves to about 0.25, 0.5, 0.75 and 1, five frames in all. Zero seconds skips the
            // division and goes straight to the end on the second frame.
            const double progress =
                command.seconds > 0 ? std::min(1.0, elapsed_ / command.seconds + kTimeTolerance) : 1.0;
            const float t = progress >= 1.0 ? 1.f : static_cast<float>(progress);
            pushMouse(SDL_MOUSEMOTION, command.from + (command.to - command.from) * t);
            if (t >= 1.f) {
                pushMouse(SDL_MOUSEBUTTONUP, command.to);
                finishCommand();
            }
            return true;
        }
        case Kind::Key:
            pushKey(phase_ == 0 ? SDL_KEYDOWN : SDL_KEYUP, command.keyCode);
            if (phase_ == 0)
                phase_ = 1;
            else
                finishCommand();
            return true;
        case Kind::Shot:
            // The picture on screen may be an earlier frame's: the shot's frame is drawn afresh.
            Stage::getInstance().requestRedraw();
            // Points into script_.commands, which must therefore not change while the player runs;
            // finishCommand only moves the index.
            shotDue_ = &command;
            finishCommand();
            return true;
        case Kind::Background:
        case Kind::Foreground:
            pushWindowEvent(command.kind == Kind::Background ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED);
            finishCommand();
            return true;
        case Kind::Print: {
            const std::optional<std::string> value = ScriptPrints::shared().answer(command.text);
            if (!value) {
                fail(command, "nothing answers print " + command.text);
                return false;
            }
            std::printf("%s %s\n", command.text.c_str(), value->c_str());
            // Flushed at once, so a program reading the output through a pipe sees the answer
            // without delay.
            std::fflush(stdout);
            finishCommand();
            return false;
        }
    }
    return false;
}

// Gives the tap's place as fractions of the window, whichever way the command names it. False
// means that fail has already been called.
bool ScriptPlayer::tapTarget(const ScriptCommand& command, Vec2& fraction) {
    if (command.kind == Kind::Tap) {
        fraction = command.from;
        return true;
    }
    Stage& stage = Stage::getInstance();
    const Scene* scene = stage.getRunningScene();
    const Size win = stage.getWinSize();
    std::vector<Vec2> centres;
    // Without a running scene the list stays empty and the command fails as one that found
    // nothing.
    if (scene) {
        const Rect window(Vec2(), win);
        if (command.kind == Kind::TapText)
            centres = visibleCentres(*scene, window, [&](const Node& n) { return showsText(n, command.text); });
        else
            centres = visibleCentres(*scene, window, [&](const Node& n) { return drawsPicture(n, command.text); });
    }
    // The parser accepts N only from 1, so wanted - 1 below cannot wrap.
    const std::size_t wanted = command.kind == Kind::TapText ? 1 : static_cast<std::size_t>(command.index);
    if (centres.size() < wanted) {
        if (command.kind == Kind::TapText)
            fail(command, "no visible label shows \"" + command.text + "\"");
        else
            fail(command, std::to_string(centres.size()) + " visible sprite(s) show " + command.text + ", wanted #" +
                              std::to_string(command.index));
        return false;
    }
    // The topmost label; the N-th picture in draw order.
    const Vec2 target = command.kind == Kind::TapText ? centres.back() : centres[wanted - 1];
    // Goes from design coordinates to window pixels and then to fractions, the form a plain tap
    // uses: pixel 512 in a frame 1024 wide is 0.5.
    const Vec2 pixel = stage.designToWindow(target);
    const Size frame = stage.getFrameSize();
    fraction = Vec2(pixel.x / frame.width, pixel.y / frame.height);
    return true;
}

void ScriptPlayer::pushMouse(unsigned type, const Vec2& fraction) {
    int width = 0, height = 0;
    // The size is asked for on each event, so fractions follow a window resized during the run:
    // 0.5 of a width of 1024 is x = 512.
    SDL_GetWindowSize(host_.window().sdlWindow(), &width, &height);
    const int x = static_cast<int>(std::lround(fraction.x * static_cast<float>(width)));
    const int y = static_cast<int>(std::lround(fraction.y * static_cast<float>(height)));
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
        // Marks the left button as held, so the move reads as part of a drag.
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void ScriptPlayer::pushKey(unsigned type, int keyCode) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = keyCode;
    // Looked up from the key code through SDL's current layout, so that the event carries both
    // codes.
    event.key.keysym.scancode = SDL_GetScancodeFromKey(keyCode);
    SDL_PushEvent(&event);
}

void ScriptPlayer::pushWindowEvent(unsigned char kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    // Ties the event to the host's own window, as SDL's window events name theirs by id.
    event.window.windowID = SDL_GetWindowID(host_.window().sdlWindow());
    SDL_PushEvent(&event);
}

}  // namespace engine
