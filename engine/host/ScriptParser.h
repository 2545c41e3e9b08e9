// Reads a script of the script player: one command per line, `#` starts a
// comment, blank lines are skipped.
//
//   wait SECONDS                    run that much game time
//   tap X Y                         press and release; X, Y fractions of the window from its top left
//   drag X1 Y1 X2 Y2 SECONDS        press, move in a straight line over SECONDS, release
//   key NAME                        escape return space backspace left right up down f11 a-z 0-9
//   tap-text "TEXT"                 tap the topmost visible label showing TEXT
//   tap-picture NAME [N]            tap the N-th (default 1) visible sprite drawn from picture NAME
//   shot NAME                       write NAME.png of the next frame into the screenshot folder
//   background / foreground         leave and re-enter the application, as the platform would
//   print NAME                      print "NAME VALUE" (names registered in ScriptPrints)
//
// The whole file is checked before anything runs: a wait or a drag longer than a day, a
// script that is not a regular file or one over kMaxScriptBytes is refused. Does not run
// commands (ScriptPlayer does) or look at the screen.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

inline constexpr double kMaxScriptSeconds = 24 * 60 * 60;
inline constexpr std::size_t kMaxScriptBytes = 4 * 1024 * 1024;

struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Key, TapText, TapPicture, Shot, Background, Foreground, Print };
    Kind kind = Kind::Wait;
    int line = 0;
    double seconds = 0;
    // Fractions of the window, origin top left.
    Vec2 from, to;
    // SDL key code.
    int keyCode = 0;
    // The label text, picture file, shot name or print name.
    std::string text;
    // Which matching picture, counted from 1 in draw order.
    int index = 1;
};

struct Script {
    std::string fileName;
    std::vector<ScriptCommand> commands;

    // "FILE:LINE: what" for a message about the command on `line`.
    std::string where(int line, const std::string& what) const;
};

// The SDL key code of a script key name, or nothing for a name the language lacks.
std::optional<int> scriptKeyCode(const std::string& name);

// Parses `text`; false with "FILE:LINE: what went wrong" in `error` at the first bad line.
bool parseScript(const std::string& text, const std::string& fileName, Script& out, std::string& error);
// Reads and parses a file; a file that cannot be read is an error too.
bool loadScript(const std::string& path, Script& out, std::string& error);

}  // namespace engine
