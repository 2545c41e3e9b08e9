// A rectangular node that shows its subtree only inside its own rectangle (its position and content
// size), and the shared touch rule of clipped interfaces: a point outside an enclosing region counts
// as clipped, so buttons and scrolling regions ignore it.
#pragma once

#include "engine/scene/ClippingRectangleNode.h"

class GWClippingRegion : public engine::ClippingRectangleNode {
public:
    static GWClippingRegion* create(const engine::Vec2& position, const engine::Size& size);
    using engine::ClippingRectangleNode::init;
    virtual bool init(const engine::Vec2& position, const engine::Size& size);

    // The clipped rectangle follows the content size.
    void setContentSize(const engine::Size& size) override;

    // Whether the touch location `point` (screen coordinates) is hidden from `node` by a clipping
    // region (or any other rectangular clip) around it.
    static bool isNodeSpacePointClipped(const engine::Node* node, const engine::Vec2& point);
};
