/*
 * Draws a frame around a rectangle from four bands, each filled between two rounded outlines. A
 * call to frame adds a margin, rebuilds the bands if the resulting size is new, moves the node
 * and, if it was hidden, starts an endless fade. A call to hide stops that fade, and the geometry
 * stays for the next showing. The size last built is the only state the class adds to its base.
 */
#include "widgets/FocusRing.h"

#include "engine/actions/IntervalActions.h"
#include "platform/GWScreenSize.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Design units at a 768-point-high window.
constexpr float MARGIN = 6;
constexpr float LINE = 6;
constexpr float HIGHLIGHT = 2;
constexpr float EDGE = 2;
constexpr float GLOW = 20;
constexpr float CORNER = 18;
// Both ends of the quarter circle are included, so 10 points make 9 steps of 10 degrees.
constexpr int CORNER_POINTS = 10;
constexpr float BREATH_SECONDS = 0.6f;
constexpr std::uint8_t BREATH_LOW = 190;

const engine::Color4F GOLD(1.f, 0.80f, 0.22f, 1.f);
const engine::Color4F HIGHLIGHT_COLOUR(1.f, 0.96f, 0.72f, 1.f);
const engine::Color4F GLOW_INNER(1.f, 0.86f, 0.35f, 0.75f);
const engine::Color4F GLOW_OUTER(1.f, 0.86f, 0.35f, 0.f);
const engine::Color4F DARK_EDGE(0.12f, 0.08f, 0.f, 0.65f);

// A rounded rectangle around the box (0, 0, size) grown by `grow` on every side, as one closed
// outline that starts at the same corner point for every `grow`, so outlines pair up point by point.
std::vector<engine::Vec2> roundedOutline(const engine::Size& size, float radius, float grow) {
    // A negative grow larger than the radius would turn the arcs inside out, so the corners become
    // square instead.
    const float r = std::max(0.f, radius + grow);
    // Unless r was clamped, grow cancels out: with radius 18, width 100 and grow 6, r is 24, left
    // is 18 and right is 82, the same as for grow 0. Shared centres keep the bands evenly wide
    // around the corners.
    const float left = -grow + r, right = size.width + grow - r;
    const float bottom = -grow + r, top = size.height + grow - r;
    const engine::Vec2 centres[4] = {{right, top}, {left, top}, {left, bottom}, {right, bottom}};
    std::vector<engine::Vec2> points;
    points.reserve(4 * CORNER_POINTS);
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < CORNER_POINTS; ++i) {
            // Corner 0 sweeps 0 to 90 degrees, corner 1 sweeps 90 to 180 and so on, which matches
            // the anticlockwise order of the centres. The straight sides come from joining one
            // arc's last point to the next arc's first.
            const double angle = (corner + static_cast<double>(i) / (CORNER_POINTS - 1)) * std::numbers::pi / 2;
            points.emplace_back(centres[corner].x + r * static_cast<float>(std::cos(angle)),
                                centres[corner].y + r * static_cast<float>(std::sin(angle)));
        }
    }
    return points;
}

}  // namespace

FocusRing* FocusRing::create() { return engine::createAutoreleased<FocusRing>(); }

bool FocusRing::init() {
    if (!engine::DrawNode::init()) return false;
    setVisible(false);
    return true;
}

void FocusRing::build(const engine::Size& size) {
    clear();
    built_ = size;
    setContentSize(size);
    using GWHelperFunctions::dynamicSize;
    // Half the shorter side is the limit; beyond it the arcs of neighbouring corners would overlap
    // on a small rectangle.
    const float radius = std::min(dynamicSize(CORNER), 0.5f * std::min(size.width, size.height));
    const float line = dynamicSize(LINE), edge = dynamicSize(EDGE), glow = dynamicSize(GLOW);
    // Before scaling, a line of 6 and a highlight of 2 put the thread between 2 and 4 units
    // outside the box.
    const float highlight = dynamicSize(HIGHLIGHT);
    const auto outline = [&](float grow) { return roundedOutline(size, radius, grow); };
    drawBand(outline(line + glow), outline(line), GLOW_OUTER, GLOW_INNER);
    drawBand(outline(line), outline(0), GOLD, GOLD);
    // A bright thread along the middle of the gold catches the eye; the dark edge inside keeps the ring
    // apart from a light button.
    drawBand(outline(0.5f * (line + highlight)), outline(0.5f * (line - highlight)), HIGHLIGHT_COLOUR,
             HIGHLIGHT_COLOUR);
    drawBand(outline(0), outline(-edge), DARK_EDGE, DARK_EDGE);
}

void FocusRing::frame(const engine::Rect& rect) {
    const float margin = GWHelperFunctions::dynamicSize(MARGIN);
    const engine::Size size(rect.size.width + 2 * margin, rect.size.height + 2 * margin);
    // Moving between rectangles of equal size only changes the position.
    if (size != built_) build(size);
    setPosition(rect.origin.x - margin, rect.origin.y - margin);
    // The fade is already running on a visible ring; going on would add a second one on top of it.
    if (isVisible()) return;
    setVisible(true);
    // An earlier hide may have stopped the fade halfway, so the opacity is put back to full.
    setOpacity(255);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::FadeTo::create(BREATH_SECONDS, BREATH_LOW), engine::FadeTo::create(BREATH_SECONDS, 255)})));
}

void FocusRing::hide() {
    stopAllActions();
    setVisible(false);
}
