// Plays a script (ScriptParser.h) through a running SdlHost: its input goes
// into SDL's event queue as a player's would (mouse presses, moves and
// releases, key presses, the window leaving and coming back), so the host
// handles it exactly as in a played run. One frame per step of a command:
// a tap or a key presses in one frame and releases in the next; a drag
// presses, then moves every frame until its time is up and releases with the
// last move; a shot is the frame after the commands before it; wait runs
// frames until its game time has passed; print takes no frame. A failing step
// stops the player with "FILE:LINE: what went wrong".
#pragma once

#include "engine/base/Geometry.h"
#include "engine/host/ScriptParser.h"

#include <cstddef>
#include <string>

namespace engine {

class SdlHost;

class ScriptPlayer {
public:
    enum class Status { Running, Finished, Failed };

    // Shots go into `screenshotFolder` (made when the first shot is written).
    ScriptPlayer(Script script, SdlHost& host, std::string screenshotFolder);

    // Checks what can be checked before the run (shots need a folder). False with error() set.
    bool prepare();

    // Before the frame's events are polled: runs the commands due this frame, queueing their input.
    // `dt` is the game time the frame will run.
    Status beforeFrame(float dt);
    // After the frame's Stage::step and before it is shown: writes the shot due this frame.
    Status afterStep();

    Status status() const { return status_; }
    // Game time before the player next acts: what is left of a wait, 0 for any other command, infinity
    // once the script has ended.
    double secondsUntilDue() const;
    // The script line of the command running now (0 once the script has ended).
    int currentLine() const { return next_ < script_.commands.size() ? script_.commands[next_].line : 0; }
    const std::string& error() const { return error_; }

private:
    // Advances the current command by this frame; true when it used the frame.
    bool advance(const ScriptCommand& command, float dt);
    bool tapTarget(const ScriptCommand& command, Vec2& fraction);
    void fail(const ScriptCommand& command, const std::string& why);
    void finishCommand();

    void pushMouse(unsigned type, const Vec2& fraction);
    void pushKey(unsigned type, int keyCode);
    void pushWindowEvent(unsigned char kind);

    Script script_;
    SdlHost& host_;
    std::string folder_;
    std::size_t next_ = 0;
    // Progress of the current command: frames it used and game time that passed.
    int phase_ = 0;
    double elapsed_ = 0;
    Vec2 tapAt_;
    const ScriptCommand* shotDue_ = nullptr;
    Status status_ = Status::Running;
    std::string error_;
};

}  // namespace engine
