// A rectangular view onto a larger inner container that the player drags
// vertically, horizontally or both. Released drags coast (inertia) and, with
// bounce on, content pulled past an end springs back; with bounce off it
// stops at the ends. Children go into the inner container, which is never
// smaller than the view; after any resize its top (vertical) or left edge
// lines up with the view. Drawing is clipped to the view by the scissor.
// Touches are claimed without swallowing, so widgets inside hear them first.
// The mouse wheel and touchpad scrolling over the view move the content
// (clamped to the ends); a plain wheel scrolls a sideways-only view.
#pragma once

#include "engine/base/PictureChanges.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class ScrollDirection { Vertical, Horizontal, Both };

class ScrollView : public Widget {
public:
    static ScrollView* create();
    bool init() override;

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertia; }
    void setClippingEnabled(bool enabled) { PictureChanges::assign(m_clipping, enabled); }
    bool isClippingEnabled() const { return m_clipping; }
    bool clipsChildren() const override { return m_clipping; }

    // The view's size; the inner container grows to at least this.
    void setContentSize(const Size& size) override;
    // Taken at least as large as the view.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Node* getInnerContainer() const { return m_inner; }
    // Bottom-left of the inner container in the view; not limited to the ends.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;
    // Moves the content the least that brings the world rectangle into the view, as far as the ends
    // allow (keyboard focus on a widget scrolled out of sight); a coast stops.
    void scrollToShow(const Rect& worldRect);
    // A drag, a coast or a spring-back is in progress.
    bool isScrolling() const;
    // How far the content has moved from its start (top, or left for a sideways-only view) towards
    // its end: 0 at the start, 1 at the end, outside 0..1 while pulled past an end; 0 when it cannot move.
    float getScrolledFraction() const;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;

    void update(float dt) override;
    void onEnter() override;
    // The wheel at a world point, in notches (WheelListener); false when the point is not on the
    // view or it cannot scroll that way.
    bool scrollByWheel(const Vec2& worldPoint, const Vec2& notches);
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

protected:
    void onTouchBeganHook(const Vec2& worldPoint) override;
    void onTouchMovedHook(const Vec2& worldPoint) override;
    void onTouchEndedHook(const Vec2& worldPoint) override;
    void onTouchCanceledHook() override;

private:
    // Lowest and highest inner-container position along each axis.
    Vec2 minPosition() const;
    Vec2 maxPosition() const;
    // Zero on the axes the direction does not scroll.
    Vec2 maskToDirection(const Vec2& v) const;
    void alignInnerToStart();
    // The finger lifted or the touch was taken away: coast from here.
    void endDrag();

    Node* m_inner = nullptr;
    RefPtr<WheelListener> m_wheel;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounce = true;
    bool m_inertia = true;
    bool m_clipping = true;
    bool m_dragging = false;
    bool m_coasting = false;
    Vec2 m_lastTouch;    // world point of the previous move
    Vec2 m_dragRaw;      // where the finger alone would put the container, before any end resists
    Vec2 m_pendingDrag;  // movement since the last frame, in the view's axes
    Vec2 m_velocity;     // points per second
};

}  // namespace engine
