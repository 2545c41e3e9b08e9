#include "engine/ui/ScrollView.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kInertiaDecayPerSecond = 3.0f;   // speed falls by e^-3 each second of coasting
constexpr float kPastEndDecayPerSecond = 18.0f;  // much faster once past an end
constexpr float kSpringPerSecond = 10.0f;        // share of the overshoot taken back, exponentially
constexpr float kStopSpeed = 10.0f;              // points per second
constexpr float kSnapDistance = 0.5f;
constexpr float kDragResistancePastEnd = 0.5f;  // a finger past an end moves the content half as far
constexpr float kVelocitySmoothing = 0.6f;      // weight of the latest frame in the drag speed
constexpr float kWheelPointsPerNotch = 40.0f;

float clampAxis(float value, float low, float high) { return std::min(std::max(value, low), high); }

// How far `value` lies outside [low, high] (signed), 0 inside.
float overshoot(float value, float low, float high) {
    if (value < low) return value - low;
    if (value > high) return value - high;
    return 0;
}

// One frame of coasting along one axis; true while it still moves.
bool coastAxis(float& position, float& velocity, float low, float high, float dt, bool bounce) {
    position += velocity * dt;
    const float past = overshoot(position, low, high);
    if (past != 0 && !bounce) {
        position -= past;
        velocity = 0;
        return false;
    }
    velocity *= std::exp(-(past != 0 ? kPastEndDecayPerSecond : kInertiaDecayPerSecond) * dt);
    if (std::abs(velocity) < kStopSpeed) velocity = 0;
    if (past == 0) return velocity != 0;
    // Past an end: pull back, taking the last half point at once.
    const float left = past * std::exp(-kSpringPerSecond * dt);
    position += (std::abs(left) < kSnapDistance ? 0 : left) - past;
    return true;
}

}  // namespace

ScrollView* ScrollView::create() { return createAutoreleased<ScrollView>(); }

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setSwallowTouches(false);
    m_inner = Node::create();
    if (!m_inner) return false;
    // The two-argument form: the one-argument form would dispatch back into this class's override.
    Node::addChild(m_inner, 0);
    m_wheel = WheelListener::create();
    m_wheel->onWheel = [this](const Vec2& point, const Vec2& notches) { return scrollByWheel(point, notches); };
    return true;
}

void ScrollView::onEnter() {
    Widget::onEnter();
    if (!m_wheel->isRegistered()) EventDispatcher::getInstance().addListener(m_wheel.get(), this);
}

bool ScrollView::scrollByWheel(const Vec2& worldPoint, const Vec2& notches) {
    if (!isEnabled() || m_dragging || !hitTest(worldPoint)) return false;
    // A plain wheel turns a view that only scrolls sideways: down goes right.
    const Vec2 amount = m_direction == ScrollDirection::Horizontal && notches.x == 0 ? Vec2(-notches.y, 0) : notches;
    // Up or right reveals what lies above or to the right: the content moves the other way.
    const Vec2 delta = maskToDirection(amount * -kWheelPointsPerNotch);
    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    const bool canMove = (delta.x != 0 && low.x < high.x) || (delta.y != 0 && low.y < high.y);
    // Nothing to scroll this way: a view behind may take it.
    if (!canMove) return false;
    const Vec2 at = m_inner->getPosition() + delta;
    m_coasting = false;
    m_velocity = Vec2();
    m_inner->setPosition(Vec2(clampAxis(at.x, low.x, high.x), clampAxis(at.y, low.y, high.y)));
    return true;
}

void ScrollView::setDirection(ScrollDirection direction) {
    m_direction = direction;
    alignInnerToStart();
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (m_inner) setInnerContainerSize(m_inner->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    m_inner->setContentSize(Size(std::max(size.width, view.width), std::max(size.height, view.height)));
    alignInnerToStart();
}

const Size& ScrollView::getInnerContainerSize() const { return m_inner->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { m_inner->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return m_inner->getPosition(); }

bool ScrollView::isScrolling() const { return m_dragging || m_coasting; }

void ScrollView::scrollToShow(const Rect& worldRect) {
    const Vec2 low = convertToNodeSpace(worldRect.origin);
    const Vec2 high = convertToNodeSpace(Vec2(worldRect.getMaxX(), worldRect.getMaxY()));
    const Size& view = getContentSize();
    // The overshoot past the nearer edge; a rectangle larger than the view keeps its start in sight.
    const auto shiftFor = [](float from, float to, float extent) {
        if (from < 0) return -from;
        if (to > extent) return std::max(extent - to, -from);
        return 0.f;
    };
    Vec2 shift(shiftFor(low.x, high.x, view.width), 0);
    // Vertically the top is the start.
    if (high.y > view.height) shift.y = view.height - high.y;
    else if (low.y < 0) shift.y = std::min(-low.y, view.height - high.y);
    const Vec2 wanted = m_inner->getPosition() + maskToDirection(shift);
    const Vec2 lowest = minPosition(), highest = maxPosition();
    m_coasting = false;
    m_velocity = Vec2();
    m_inner->setPosition(Vec2(std::clamp(wanted.x, lowest.x, highest.x), std::clamp(wanted.y, lowest.y, highest.y)));
}

void ScrollView::alignInnerToStart() {
    m_coasting = false;
    m_velocity = Vec2();
    // Top edge to the view's top; left edge to the view's left.
    m_inner->setPosition(Vec2(0, getContentSize().height - m_inner->getContentSize().height));
}

Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& inner = m_inner->getContentSize();
    return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::maxPosition() const { return Vec2(); }

float ScrollView::getScrolledFraction() const {
    const Vec2 low = minPosition();
    const Vec2 at = m_inner->getPosition();
    // The top edge starts lined up with the view (lowest y); the left edge starts at x = 0.
    if (m_direction == ScrollDirection::Horizontal) return low.x < 0 ? at.x / low.x : 0.0f;
    return low.y < 0 ? 1.0f - at.y / low.y : 0.0f;
}

Vec2 ScrollView::maskToDirection(const Vec2& v) const {
    switch (m_direction) {
        case ScrollDirection::Vertical:
            return Vec2(0, v.y);
        case ScrollDirection::Horizontal:
            return Vec2(v.x, 0);
        case ScrollDirection::Both:
            return v;
    }
    return v;
}

void ScrollView::addChild(Node* child) { m_inner->addChild(child); }

void ScrollView::addChild(Node* child, int localZOrder) { m_inner->addChild(child, localZOrder); }

void ScrollView::addChild(Node* child, int localZOrder, int tag) { m_inner->addChild(child, localZOrder, tag); }

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == m_inner)
        m_inner->removeChild(child, cleanup);
    else
        Widget::removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup) { m_inner->removeAllChildren(cleanup); }

void ScrollView::onTouchBeganHook(const Vec2& worldPoint) {
    // Updated only while held or coasting: a view at rest costs its frames nothing.
    scheduleUpdate();
    m_dragging = true;
    m_coasting = false;
    m_lastTouch = worldPoint;
    m_pendingDrag = Vec2();
    m_velocity = Vec2();
    // Content caught while past an end stays where it is under the finger.
    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    const Vec2 at = m_inner->getPosition();
    const Vec2 past(overshoot(at.x, low.x, high.x), overshoot(at.y, low.y, high.y));
    m_dragRaw = at + past * (1 / kDragResistancePastEnd - 1);
}

void ScrollView::onTouchMovedHook(const Vec2& worldPoint) {
    // Finger movement in the view's own axes (the view may be scaled or inside scaled parents).
    const Vec2 delta = maskToDirection(convertToNodeSpace(worldPoint) - convertToNodeSpace(m_lastTouch));
    m_lastTouch = worldPoint;
    m_pendingDrag += delta;

    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    m_dragRaw += delta;
    if (!m_bounce) m_dragRaw = Vec2(clampAxis(m_dragRaw.x, low.x, high.x), clampAxis(m_dragRaw.y, low.y, high.y));
    const Vec2 past(overshoot(m_dragRaw.x, low.x, high.x), overshoot(m_dragRaw.y, low.y, high.y));
    m_inner->setPosition(m_dragRaw - past * (1 - kDragResistancePastEnd));
}

void ScrollView::onTouchEndedHook(const Vec2& worldPoint) {
    endDrag();
    Widget::onTouchEndedHook(worldPoint);
}

void ScrollView::onTouchCanceledHook() { endDrag(); }

void ScrollView::endDrag() {
    m_dragging = false;
    if (!m_inertia) m_velocity = Vec2();
    m_coasting = true;  // also brings content that lies past an end back
}

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    if (m_dragging) {
        const Vec2 latest = m_pendingDrag / dt;
        m_velocity = m_velocity * (1 - kVelocitySmoothing) + latest * kVelocitySmoothing;
        m_pendingDrag = Vec2();
        return;
    }
    if (!m_coasting) return unscheduleUpdate();

    const Vec2 low = minPosition();
    const Vec2 high = maxPosition();
    Vec2 position = m_inner->getPosition();
    const bool movingX = coastAxis(position.x, m_velocity.x, low.x, high.x, dt, m_bounce);
    const bool movingY = coastAxis(position.y, m_velocity.y, low.y, high.y, dt, m_bounce);
    m_inner->setPosition(position);
    m_coasting = movingX || movingY;
    if (!m_coasting) unscheduleUpdate();
}

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!m_clipping || !isVisible()) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    const Size& size = getContentSize();
    renderer.pushScissor(nodeToWorld.apply(Rect(0, 0, size.width, size.height)));
    Widget::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
