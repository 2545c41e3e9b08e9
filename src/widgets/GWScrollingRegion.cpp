/*
 * Turns finger movement into a speed and applies it to the content node once per update. The touch
 * callbacks only record whether a finger is down and where it is in the parent's coordinates.
 * update then either takes the movement since the last frame as the speed or lets the speed decay,
 * while enforceBounds pulls strayed content back. Whether an axis scrolls at all depends on the
 * extents, which grow as children are added and are compared with the region's size.
 */
#include "widgets/GWScrollingRegion.h"

#include "engine/host/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace {

// Moves a speed towards zero by `amount`, stopping at zero.
float slowDown(float speed, float amount) {
    // The clamp keeps friction from reversing the motion: a speed of 3 slowed by 5 gives 0, and -3
    // slowed by 1 gives -2.
    if (speed > 0) return std::max(0.f, speed - amount);
    return std::min(0.f, speed + amount);
}

}  // namespace

GWScrollingRegion* GWScrollingRegion::create(const engine::Vec2& position, const engine::Size& size) {
    return engine::createAutoreleased<GWScrollingRegion>(position, size);
}

bool GWScrollingRegion::init(const engine::Vec2& position, const engine::Size& size) {
    if (!GWClippingRegion::init(position, size)) return false;
    content = engine::Node::create();
    content->setPosition(0, 0);
    // The base version is named explicitly because this class's own addChild would put the content
    // node into itself.
    GWClippingRegion::addChild(content, 0);
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](engine::Touch* touch) {
        currentTouch = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    };
    // A touch taken away ends the drag like a release, so the region never stays held.
    touchListener->onTouchEnded = [this](engine::Touch*) { touching = false; };
    touchListener->onTouchCancelled = [this](engine::Touch*) { touching = false; };
    // Needs the content size, so it has to follow the base init.
    resetBounds();
    scheduleUpdate();
    return true;
}

void GWScrollingRegion::onEnter() {
    GWClippingRegion::onEnter();
    // The check keeps a listener that is still registered from being added a second time.
    if (!touchListener->isRegistered()) engine::EventDispatcher::getInstance().addListener(touchListener.get(), this);
}

void GWScrollingRegion::onExit() {
    engine::EventDispatcher::getInstance().removeListener(touchListener.get());
    // With the listener removed no release will be heard, so the drag has to be ended here.
    touching = false;
    GWClippingRegion::onExit();
}

void GWScrollingRegion::addChild(engine::Node* child) {
    content->addChild(child);
    adoptedChild(child);
}

void GWScrollingRegion::addChild(engine::Node* child, int localZOrder) {
    content->addChild(child, localZOrder);
    adoptedChild(child);
}

void GWScrollingRegion::addChild(engine::Node* child, int localZOrder, int tag) {
    content->addChild(child, localZOrder, tag);
    adoptedChild(child);
}

// A child is measured once, on being added, so its position, size, anchor and scale should be set
// before addChild. The parent check leaves out a child that the content node did not take.
void GWScrollingRegion::adoptedChild(const engine::Node* child) {
    if (child && child->getParent() == content) adjustBoundsToChild(child);
}

// Removing one child leaves the extents as they are; removeAllChildrenWithCleanup resets them.
void GWScrollingRegion::removeChild(engine::Node* child, bool cleanup) {
    if (child && child->getParent() == content)
        content->removeChild(child, cleanup);
    else
        GWClippingRegion::removeChild(child, cleanup);
}

void GWScrollingRegion::removeAllChildrenWithCleanup(bool cleanup) {
    content->removeAllChildren(cleanup);
    resetBounds();
}

void GWScrollingRegion::extendContentBoundsBy(int n) { extendContentBoundsBy(n, n, n, n); }

// Each call replaces the earlier margins instead of adding to them, and resetBounds leaves them
// alone.
void GWScrollingRegion::extendContentBoundsBy(int top, int bottom, int left, int right) {
    marginTop = top;
    marginBottom = bottom;
    marginLeft = left;
    marginRight = right;
}

// Starting from the region's own rectangle means the extents are never smaller than it, so an axis
// scrolls only once some child sticks out.
void GWScrollingRegion::resetBounds() {
    const engine::Size& size = getContentSize();
    contentTop = static_cast<int>(size.height);
    contentBottom = 0;
    contentLeft = 0;
    contentRight = static_cast<int>(size.width);
}

void GWScrollingRegion::adjustBoundsToChild(const engine::Node* node) {
    const engine::Vec2 p = node->getPosition();
    const engine::Size& s = node->getContentSize();
    const engine::Vec2 a = node->getAnchorPoint();
    const float sx = node->getScaleX(), sy = node->getScaleY();
    // The anchor divides the scaled size around the position: x 50, width 100, anchor 0.5 and
    // scale 2 reach from -50 to 150. The casts drop fractions towards zero.
    contentTop = std::max(contentTop, static_cast<int>(p.y + s.height * (1 - a.y) * sy));
    contentBottom = std::min(contentBottom, static_cast<int>(p.y - s.height * a.y * sy));
    contentLeft = std::min(contentLeft, static_cast<int>(p.x - s.width * a.x * sx));
    contentRight = std::max(contentRight, static_cast<int>(p.x + s.width * (1 - a.x) * sx));
}

bool GWScrollingRegion::onTouchBegan(engine::Touch* touch) {
    engine::Node* parent = getParent();
    if (parent == nullptr || !engine::isVisibleInTree(*this)) return false;
    const engine::Vec2 point = touch->getLocation();
    if (isNodeSpacePointClipped(this, point)) return false;
    // The bounding box is in the parent's coordinates, so the point has to be converted before the
    // test.
    const engine::Vec2 inParent = parent->convertToNodeSpace(point);
    if (!getBoundingBox().containsPoint(inParent)) return false;
    touching = true;
    // Equal points make the first difference zero, so touching coasting content stops it.
    currentTouch = previousTouch = inParent;
    return true;
}

float GWScrollingRegion::enforceBounds(float dt, float friction) {
    outOfBounds = false;
    const float maxStep = dt * BOUNDS_CORRECTION_SPEED;
    const engine::Size& size = getContentSize();
    const engine::Size screen = engine::Stage::getInstance().getWinSize();
    engine::Vec2 position = content->getPosition();

    // Along one axis: `low` and `high` are the content's ends, `restLow` and `restHigh` where they
    // may lie at most and at least.
    auto correct = [&](float low, float high, float restLow, float restHigh, float& coordinate, float& speed,
                       float halfScreen) {
        float gap = 0;
        // Example: width 300, content from 0 to 500 and a right margin of 20 give restHigh 280. At
        // position -250 the high end lies at 250, a gap of 30; with dt 1/60 the step is at most
        // about 16.7, so closing it takes two frames.
        if (high + coordinate < restHigh) {
            gap = restHigh - (high + coordinate);
            coordinate += std::min(gap, maxStep);
        } else if (low + coordinate > restLow) {
            gap = low + coordinate - restLow;
            coordinate -= std::min(gap, maxStep);
        } else {
            return;
        }
        outOfBounds = true;
        if (gap > halfScreen) speed /= 2;
    };
    // An axis whose content does not exceed the region is not corrected at all.
    if (contentRight - contentLeft > size.width)
        correct(static_cast<float>(contentLeft), static_cast<float>(contentRight), static_cast<float>(marginLeft),
                size.width - static_cast<float>(marginRight), position.x, velocity.x, screen.width / 2);
    if (contentTop - contentBottom > size.height)
        correct(static_cast<float>(contentBottom), static_cast<float>(contentTop), static_cast<float>(marginBottom),
                size.height - static_cast<float>(marginTop), position.y, velocity.y, screen.height / 2);
    content->setPosition(position);
    return outOfBounds ? friction * 10 : friction;
}

void GWScrollingRegion::update(float dt) {
    const engine::Size& size = getContentSize();
    // Out of bounds, a finger does not drive the content: the correction runs first, and the drag
    // takes hold once a pass has found both axes within bounds.
    if (touching && !outOfBounds) {
        velocity = currentTouch - previousTouch;
    } else {
        const engine::Size screen = engine::Stage::getInstance().getWinSize();
        // On a 320 x 480 screen with dt 1/60 this is 1.5 * 10 / 60 = 0.25 points per frame taken
        // off the speed, or 2.5 while out of bounds.
        float friction = dt * (screen.height / screen.width) * 10;
        friction = enforceBounds(dt, friction);
        velocity.x = slowDown(velocity.x, friction);
        velocity.y = slowDown(velocity.y, friction);
    }
    // Moved on after the speed is taken, so the next frame sees only new movement and a finger
    // held still gives zero.
    previousTouch = currentTouch;
    // Must come after the speed is set and before the move, or a locked axis would still drift.
    if (horizontalLocked || contentRight - contentLeft <= size.width) velocity.x = 0;
    if (verticalLocked || contentTop - contentBottom <= size.height) velocity.y = 0;
    content->setPosition(content->getPosition() + velocity);
}
