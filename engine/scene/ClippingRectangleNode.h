// Clips its children to a rectangle in its own space with the scissor test
// (the rectangle's world box, in framebuffer pixels). Inside another
// rectangular clip the two intersect. Rotation is not honoured beyond the
// box. Does not clip the node's own drawing.
#pragma once

#include "engine/base/PictureChanges.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create();
    static ClippingRectangleNode* create(const Rect& region);
    bool init() override;
    bool init(const Rect& region);

    void setClippingRegion(const Rect& region) { PictureChanges::assign(region_, region); }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingEnabled(bool enabled) { PictureChanges::assign(enabled_, enabled); }
    bool isClippingEnabled() const { return enabled_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Rect region_;
    bool enabled_ = true;
};

}  // namespace engine
