/*
 * Turns the events of one touch listener into recorded positions, subclass hooks and a callback.
 * init builds the listener and its handlers, and onEnter registers it with the dispatcher.
 * handleBegan decides whether a touch is claimed, using hitTest, which subclasses can also call
 * later in the touch.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/ui/TouchClipping.h"

namespace engine {

bool isVisibleInTree(const Node& node) {
    for (const Node* n = &node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool Widget::init() {
    if (!Node::init()) return false;
    m_listener = TouchListener::create();
    if (!m_listener) return false;
    m_listener->setSwallowTouches(true);
    // The handlers capture a plain pointer: the widget owns the listener, so a strong reference
    // here would form a cycle.
    m_listener->onTouchBegan = [this](Touch* touch) { return handleBegan(touch); };
    m_listener->onTouchMoved = [this](Touch* touch) {
        m_touchMoved = touch->getLocation();
        onTouchMovedHook(m_touchMoved);
        notify(TouchEventType::Moved);
    };
    m_listener->onTouchEnded = [this](Touch* touch) {
        m_touchEnded = touch->getLocation();
        onTouchEndedHook(m_touchEnded);
    };
    m_listener->onTouchCancelled = [this](Touch* touch) {
        m_touchEnded = touch->getLocation();
        onTouchCanceledHook();
        notify(TouchEventType::Canceled);
    };
    return true;
}

void Widget::onEnter() {
    Node::onEnter();
    // Registered once; the dispatcher only delivers while the node runs.
    if (m_listener && !m_listener->isRegistered()) EventDispatcher::getInstance().addListener(m_listener.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
    if (m_listener) m_listener->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return m_listener && m_listener->isSwallowTouches(); }

// Does not look at the enabled flag; handleBegan checks that separately when a touch starts.
bool Widget::hitTest(const Vec2& worldPoint) const {
    return isVisibleInTree(*this) && contentContainsWorldPoint(*this, worldPoint) &&
           !isPointClippedByAncestors(*this, worldPoint);
}

bool Widget::handleBegan(Touch* touch) {
    const Vec2 point = touch->getLocation();
    if (!m_enabled || !hitTest(point)) return false;
    // All three positions restart here, so a tap without movement does not report the previous
    // touch's move point.
    m_touchBegan = m_touchMoved = m_touchEnded = point;
    onTouchBeganHook(point);
    notify(TouchEventType::Began);
    return true;
}

void Widget::notify(TouchEventType type) {
    if (!m_touchEventCallback) return;
    // The callback may drop the last outside reference (a screen closing itself).
    RefPtr<Widget> keepAlive(this);
    m_touchEventCallback(this, type);
}

}  // namespace engine
