// Where the desktop window goes. Its default size is the largest of the design's aspect ratio whose
// framed window (title bar and borders counted) fits the display's usable area, no larger than the
// design size. The size, place and fullscreen state the player left it in are kept in a line file of
// their own in the save folder ("window.dat": x=, y=, width=, height=, fullscreen=), apart from the
// game's save. Pure geometry and text here; SdlHost asks SDL for the displays and moves the window.
#pragma once

#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The window manager's decorations around the drawable area, in screen pixels.
struct WindowFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// The drawable area's top-left corner and size in screen pixels, and whether it is fullscreen (the size
// is then the one it goes back to).
struct WindowPlacement {
    int x = 0, y = 0, width = 0, height = 0;
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

inline constexpr const char* kWindowPlacementFile = "window.dat";
// Windows smaller than this are not remembered (a size of 0 or a stray value).
inline constexpr int kSmallestRememberedSide = 64;

// The largest whole-pixel size of `design`'s aspect ratio whose framed window fits `usable`, at most
// `design` itself; never below kSmallestRememberedSide on a side.
WindowPlacement defaultPlacement(const Rect& usable, const WindowFrame& frame, const Size& design);
// The placement made to fit `usable`: a size too large for it shrinks (keeping its aspect ratio), and a
// framed window reaching out of it moves back in.
WindowPlacement fitInto(const WindowPlacement& placement, const Rect& usable, const WindowFrame& frame);

// The file's text; a text that lacks a field or holds a size below kSmallestRememberedSide gives nothing.
std::optional<WindowPlacement> parseWindowPlacement(std::string_view text);
std::string formatWindowPlacement(const WindowPlacement& placement);

}  // namespace engine
