// Clips its children to the shape of a stencil node through the stencil
// buffer: children show where the stencil drew (or, inverted, where it did
// not). The stencil is drawn with the clipping node's transform; by default
// every fragment it covers counts, with an alpha threshold below 1 only those
// more opaque than it. Nested clipping nodes intersect, up to 8 levels. Does
// not draw the stencil visibly.
#pragma once

#include "engine/base/PictureChanges.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool init(Node* stencil);

    // The stencil takes part in the life cycle (its actions run) but is not a child.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { PictureChanges::assign(inverted_, inverted); }
    bool isInverted() const { return inverted_; }
    // 0..1; 1 (the default) tests no alpha.
    void setAlphaThreshold(float threshold) { PictureChanges::assign(alphaThreshold_, threshold); }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace engine
