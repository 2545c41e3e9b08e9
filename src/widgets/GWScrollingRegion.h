// A clipping region holding a content area larger than itself that the player drags with a finger.
// Released content coasts, slows down by friction and, when dragged past an end, creeps back inside
// its margins. Velocities are in points per frame. Touches are claimed without swallowing, so the
// buttons inside hear them too. Children added to the region go into the moving content node.
#pragma once

#include "engine/input/EventListener.h"
#include "widgets/GWClippingRegion.h"

class GWScrollingRegion : public GWClippingRegion {
public:
    // Fastest correction, in points per second, of content lying past an end.
    static constexpr float BOUNDS_CORRECTION_SPEED = 1000.f;

    static GWScrollingRegion* create(const engine::Vec2& position, const engine::Size& size);
    using GWClippingRegion::init;
    bool init(const engine::Vec2& position, const engine::Size& size) override;

    // Into the content node, widening the extents to include the child.
    void addChild(engine::Node* child) override;
    void addChild(engine::Node* child, int localZOrder) override;
    void addChild(engine::Node* child, int localZOrder, int tag) override;
    void removeChild(engine::Node* child, bool cleanup = true) override;
    // Empties the content node and resets the extents to the region's own rectangle.
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren(bool cleanup = true) override { removeAllChildrenWithCleanup(cleanup); }

    // Margins: how far inside the region's edges the content's ends come to rest.
    void extendContentBoundsBy(int n);
    void extendContentBoundsBy(int top, int bottom, int left, int right);

    void setHorizontalLocked(bool locked) { horizontalLocked = locked; }
    void setVerticalLocked(bool locked) { verticalLocked = locked; }
    bool isHorizontalLocked() const { return horizontalLocked; }
    bool isVerticalLocked() const { return verticalLocked; }

    engine::Node* getContent() const { return content; }
    engine::Vec2 getVelocity() const { return velocity; }
    bool isTouching() const { return touching; }
    bool isOutOfBounds() const { return outOfBounds; }
    int getContentTop() const { return contentTop; }
    int getContentBottom() const { return contentBottom; }
    int getContentLeft() const { return contentLeft; }
    int getContentRight() const { return contentRight; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    bool onTouchBegan(engine::Touch* touch);
    // Widens the extents to a child the content node accepted.
    void adoptedChild(const engine::Node* child);
    void adjustBoundsToChild(const engine::Node* node);
    void resetBounds();
    // Moves content lying past an end back by at most dt × BOUNDS_CORRECTION_SPEED; returns the
    // friction, ten times stronger while out of bounds.
    float enforceBounds(float dt, float friction);

    engine::Node* content = nullptr;
    engine::RefPtr<engine::TouchListener> touchListener;
    engine::Vec2 velocity;
    engine::Vec2 currentTouch, previousTouch;
    bool touching = false;
    bool outOfBounds = false;
    int contentTop = 0, contentBottom = 0, contentLeft = 0, contentRight = 0;
    int marginTop = 0, marginBottom = 0, marginLeft = 0, marginRight = 0;
    bool horizontalLocked = false;
    bool verticalLocked = false;
};
