// Float arithmetic, screen-relative scaling and the distance text.
#include "platform/OVUtilities.h"

#include <cstdio>

#include "engine/host/Stage.h"

// The ends are returned as they are because a + (b - a) can round away from b. A t outside 0 to 1
// extrapolates.
float OVUtilities::lerp(float a, float b, float t) {
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return a + (b - a) * t;
}

std::string OVUtilities::makeDistanceString(double metres) {
    char buffer[352];
    if (metres <= 0) return "0 m";
    if (metres < 1000)
        std::snprintf(buffer, sizeof buffer, "%.0f m", metres);
    else
        std::snprintf(buffer, sizeof buffer, "%.2f km", metres / 1000.0);
    return buffer;
}

float OVUtilities::scaleValue(float x) {
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    // The factor is about 1/768, so a short side of 1536 roughly doubles x.
    return x * min(window.width, window.height) * 0.0013021f;
}
