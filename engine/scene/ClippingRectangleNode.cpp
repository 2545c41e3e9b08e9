/*
 * Wraps the ordinary visit of the node in a scissor push and pop, or leaves it unclipped when
 * clipping is disabled.
 */
#include "engine/scene/ClippingRectangleNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingRectangleNode* ClippingRectangleNode::create() { return createAutoreleased<ClippingRectangleNode>(); }
ClippingRectangleNode* ClippingRectangleNode::create(const Rect& region) {
    return createAutoreleased<ClippingRectangleNode>(region);
}

bool ClippingRectangleNode::init() { return init(Rect()); }

bool ClippingRectangleNode::init(const Rect& region) {
    if (!Node::init()) return false;
    region_ = region;
    return true;
}

void ClippingRectangleNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!enabled_) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // The region goes through the full world transform; a 100 by 100 square turned by 45 degrees
    // clips to a box about 141 wide. Each push needs the pop below.
    renderer.pushScissor(nodeToWorld.apply(region_));
    Node::visit(renderer, parentToWorld);
    renderer.popScissor();
}

}  // namespace engine
