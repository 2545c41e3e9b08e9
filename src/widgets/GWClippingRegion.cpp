/*
 * Ties a clipping rectangle to the node's own size, so resizing the node also resizes the clip,
 * and tells whether an ancestor's clip hides a touch point.
 */
#include "widgets/GWClippingRegion.h"

#include "engine/ui/TouchClipping.h"

GWClippingRegion* GWClippingRegion::create(const engine::Vec2& position, const engine::Size& size) {
    return engine::createAutoreleased<GWClippingRegion>(position, size);
}

bool GWClippingRegion::init(const engine::Vec2& position, const engine::Size& size) {
    if (!engine::ClippingRectangleNode::init()) return false;
    setPosition(position);
    // Goes through the override below, which also sets the clipping region.
    setContentSize(size);
    return true;
}

void GWClippingRegion::setContentSize(const engine::Size& size) {
    engine::ClippingRectangleNode::setContentSize(size);
    setClippingRegion(engine::Rect(0, 0, size.width, size.height));
}

bool GWClippingRegion::isNodeSpacePointClipped(const engine::Node* node, const engine::Vec2& point) {
    return node != nullptr && engine::isPointClippedByAncestors(*node, point);
}
