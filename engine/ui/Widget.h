// Base of the touchable UI widgets: one touch listener bound to the node while
// it runs, the claim rule (enabled, the node and its ancestors visible, the
// point inside its rectangle and inside every clip around it), a
// touch-event callback with phases, and the positions where the touch began,
// last moved and ended. Draws nothing.
#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

#include <functional>

namespace engine {

enum class TouchEventType { Began, Moved, Ended, Canceled };
using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;

class Widget : public Node {
public:
    bool init() override;
    void onEnter() override;

    void addTouchEventListener(TouchEventCallback callback) { m_touchEventCallback = std::move(callback); }
    // A disabled widget claims no touch.
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;

    // World (design) points of the current or last touch.
    const Vec2& getTouchBeganPosition() const { return m_touchBegan; }
    const Vec2& getTouchMovePosition() const { return m_touchMoved; }
    const Vec2& getTouchEndPosition() const { return m_touchEnded; }

    // The node and every ancestor visible, and the world point inside the content rectangle and
    // not clipped away by an enclosing clip (isPointClippedByAncestors).
    bool hitTest(const Vec2& worldPoint) const;
    // Whether the widget hides what lies outside its rectangle (touches there do not count either).
    virtual bool clipsChildren() const { return false; }

protected:
    // Hooks after the positions are recorded and before the callback hears the phase. The end
    // hook tells the callback itself (the default says Ended), so a subclass can choose the phase.
    virtual void onTouchBeganHook(const Vec2& /*worldPoint*/) {}
    virtual void onTouchMovedHook(const Vec2& /*worldPoint*/) {}
    virtual void onTouchEndedHook(const Vec2& /*worldPoint*/) { notify(TouchEventType::Ended); }
    virtual void onTouchCanceledHook() {}
    void notify(TouchEventType type);

private:
    bool handleBegan(Touch* touch);

    RefPtr<TouchListener> m_listener;
    TouchEventCallback m_touchEventCallback;
    bool m_enabled = true;
    Vec2 m_touchBegan, m_touchMoved, m_touchEnded;
};

// Whether the node and each of its ancestors is visible.
bool isVisibleInTree(const Node& node);

}  // namespace engine
