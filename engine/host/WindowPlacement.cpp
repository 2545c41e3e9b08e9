/*
 * Works out where a framed window goes within the usable part of a screen, and turns such a
 * placement into text and back. Both placing functions shrink the drawable size to the room left
 * inside the frame, keeping its ratio, and then position it, centred or at the given spot moved
 * inward. Positions and sizes are those of the drawable area, without the frame. The parser reads
 * what the formatter writes and yields nothing if a key is missing or a value is malformed.
 */
#include "engine/host/WindowPlacement.h"

#include <algorithm>
#include <charconv>

namespace engine {

namespace {

// The drawable room inside `usable` once the frame is counted.
Size room(const Rect& usable, const WindowFrame& frame) {
    return Size(std::max(0.f, usable.size.width - static_cast<float>(frame.left + frame.right)),
                std::max(0.f, usable.size.height - static_cast<float>(frame.top + frame.bottom)));
}

// Centres the framed window in `usable`, or keeps it at `x`, `y` moved in as far as it must.
WindowPlacement placed(int width, int height, const Rect& usable, const WindowFrame& frame, std::optional<int> x,
                       std::optional<int> y) {
    const int outerWidth = width + frame.left + frame.right;
    const int outerHeight = height + frame.top + frame.bottom;
    // For usable 1920x1040 at the origin, a frame of 8 left, right and bottom and 30 on top, and a
    // 960x640 window: x may run from 8 to 952 and centres at 480, y from 30 to 392 and centres at
    // 211.
    const int minX = static_cast<int>(usable.origin.x) + frame.left;
    const int minY = static_cast<int>(usable.origin.y) + frame.top;
    // A window too big for the area would put the maximum below the minimum, which std::clamp does
    // not allow; it is pinned to the top-left instead.
    const int maxX = std::max(minX, static_cast<int>(usable.getMaxX()) - outerWidth + frame.left);
    const int maxY = std::max(minY, static_cast<int>(usable.getMaxY()) - outerHeight + frame.top);
    WindowPlacement out;
    out.width = width;
    out.height = height;
    out.x = x ? std::clamp(*x, minX, maxX) : minX + (maxX - minX) / 2;
    out.y = y ? std::clamp(*y, minY, maxY) : minY + (maxY - minY) / 2;
    return out;
}

// The largest size of the ratio width:height inside `limit`, no larger than width x height.
void shrinkToFit(int& width, int& height, const Size& limit) {
    // Both sides must be positive, as they serve as divisors. The 64-bit type keeps the products
    // below from overflowing int.
    const auto roomWidth = static_cast<long long>(limit.width), roomHeight = static_cast<long long>(limit.height);
    if (width <= roomWidth && height <= roomHeight) return;
    // Whole pixels worked out in integers: the side that runs out of room first is filled exactly.
    if (static_cast<long long>(width) * roomHeight <= static_cast<long long>(height) * roomWidth) {
        // The floor wins over the room, so on a tiny area the result can be larger than `limit`.
        const long long fitted = std::max<long long>(kSmallestRememberedSide, roomHeight);
        // Rounds to nearest: 961x640 in a room of 900x500 gives 500 high and 750.78 wide, stored
        // as 751. The other branch rounds the height down.
        width = static_cast<int>((2 * fitted * width + height) / (2 * height));
        height = static_cast<int>(fitted);
    } else {
        const long long fitted = std::max<long long>(kSmallestRememberedSide, roomWidth);
        height = static_cast<int>(fitted * height / width);
        width = static_cast<int>(fitted);
    }
}

// The whole text must be one int: empty text, "12a", a leading space or an out-of-range number
// fails, while a minus sign is accepted.
bool readInt(std::string_view text, int& out) {
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), out);
    return status == std::errc() && end == text.data() + text.size();
}

}  // namespace

WindowPlacement defaultPlacement(const Rect& usable, const WindowFrame& frame, const Size& design) {
    int width = static_cast<int>(design.width), height = static_cast<int>(design.height);
    shrinkToFit(width, height, room(usable, frame));
    return placed(width, height, usable, frame, std::nullopt, std::nullopt);
}

WindowPlacement fitInto(const WindowPlacement& placement, const Rect& usable, const WindowFrame& frame) {
    int width = placement.width, height = placement.height;
    shrinkToFit(width, height, room(usable, frame));
    WindowPlacement out = placed(width, height, usable, frame, placement.x, placement.y);
    // placed() leaves this flag at its default, so it has to be carried over.
    out.fullscreen = placement.fullscreen;
    return out;
}

std::optional<WindowPlacement> parseWindowPlacement(std::string_view text) {
    WindowPlacement placement;
    int seen = 0;
    while (!text.empty()) {
        // A last line without a newline ends at the end of the text; the min on removal keeps it
        // from cutting past that.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        int value = 0;
        // Checked before the key is known, so even an unknown key needs an integer value; lines
        // without '=' are skipped.
        if (!readInt(line.substr(equals + 1), value)) return std::nullopt;
        if (key == "x") placement.x = value, seen |= 1;
        if (key == "y") placement.y = value, seen |= 2;
        if (key == "width") placement.width = value, seen |= 4;
        if (key == "height") placement.height = value, seen |= 8;
        if (key == "fullscreen") placement.fullscreen = value != 0, seen |= 16;
    }
    // The five key bits 1, 2, 4, 8 and 16 add up to 31, so each key must appear. Order is free,
    // and a repeated key keeps its last value.
    if (seen != 31 || placement.width < kSmallestRememberedSide || placement.height < kSmallestRememberedSide)
        return std::nullopt;
    return placement;
}

std::string formatWindowPlacement(const WindowPlacement& placement) {
    return "x=" + std::to_string(placement.x) + "\ny=" + std::to_string(placement.y) +
           "\nwidth=" + std::to_string(placement.width) + "\nheight=" + std::to_string(placement.height) +
           "\nfullscreen=" + (placement.fullscreen ? "1" : "0") + "\n";
}

}  // namespace engine
