/*
 * Tests a world point against content rectangles and ancestor clips, converting it into each
 * node's own space first.
 */
#include "engine/ui/TouchClipping.h"

#include "engine/scene/ClippingRectangleNode.h"
#include "engine/ui/Widget.h"

namespace engine {

bool contentContainsWorldPoint(const Node& node, const Vec2& worldPoint) {
    const Vec2 local = node.convertToNodeSpace(worldPoint);
    const Size& size = node.getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

bool isPointClippedByAncestors(const Node& node, const Vec2& worldPoint) {
    // Starts at the parent because a node's own clipping hides its children, not itself. One clip
    // that excludes the point settles the answer; a clipping node that is switched off is passed
    // over.
    for (const Node* n = node.getParent(); n; n = n->getParent()) {
        if (const auto* rect = dynamic_cast<const ClippingRectangleNode*>(n)) {
            if (rect->isClippingEnabled() &&
                !rect->getClippingRegion().containsPoint(n->convertToNodeSpace(worldPoint)))
                return true;
        } else if (const auto* widget = dynamic_cast<const Widget*>(n)) {
            if (widget->clipsChildren() && !contentContainsWorldPoint(*widget, worldPoint)) return true;
        }
    }
    return false;
}

}  // namespace engine
