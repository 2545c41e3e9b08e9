/*
 * Draws its stencil node into a mask and then itself and its children through that mask. The
 * stencil is held apart from the children, so the enter, exit and cleanup calls are passed on to
 * it here by hand.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/base/PictureChanges.h"
#include "engine/render/Renderer.h"

namespace engine {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }
ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil_ == stencil) return;
    PictureChanges::note();
    // A running node's old stencil exits while stencil_ still holds it, and the new one enters at
    // once, as onEnter() has already passed for this node.
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!stencil_) {
        // Without a stencil nothing passes, unless inverted (then all does).
        if (inverted_) Node::visit(renderer, parentToWorld);
        return;
    }
    // The stencil is placed in this node's space, so it gets the combined transform, while
    // Node::visit() below takes the parent's.
    const AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    // A threshold of 1 or more selects the plain mask, without an alpha test.
    if (alphaThreshold_ < 1.0f)
        renderer.beginStencilMaskWithAlphaTest(inverted_, alphaThreshold_);
    else
        renderer.beginStencilMask(inverted_);
    stencil_->visit(renderer, nodeToWorld);
    // Ends the mask drawing; what follows is clipped until endStencil().
    renderer.endStencilMask();
    Node::visit(renderer, parentToWorld);
    renderer.endStencil();
}

}  // namespace engine
