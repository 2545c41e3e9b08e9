/*
 * Keeps one colour layer lined up with the node's own rectangle and passes colour changes on to
 * it. A subclass first has a layer created or adopted; until then, size and anchor changes reach
 * only the node, and the colour methods must not be called, as they use the layer unchecked.
 */
#include "widgets/OVBackgroundNode.h"

using engine::Color3B;
using engine::Color4B;

bool OVBackgroundNode::initBackground(const Color4B& colour) {
    return adoptBackground(engine::ColorLayer::create(colour, 0, 0));
}

bool OVBackgroundNode::adoptBackground(engine::ColorLayer* layer) {
    if (layer == nullptr) return false;
    background = layer;
    background->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Makes the layer's position refer to its anchor point, which the placement in setContentSize
    // and setAnchorPoint relies on.
    background->setIgnoreAnchorForPosition(false);
    addChild(background);
    return true;
}

bool OVBackgroundNode::setContentSize(float width, float height) {
    if (width < 0 || height < 0) return false;
    if (background == nullptr) {
        engine::Node::setContentSize(engine::Size(width, height));
        return true;
    }
    background->setContentSize(engine::Size(width, height));
    engine::Node::setContentSize(engine::Size(width, height));
    const engine::Vec2& anchor = getAnchorPoint();
    // With a shared anchor of 0.5, a 200 x 100 layer placed at (100, 50) covers exactly 0 to 200
    // by 0 to 100.
    background->setPosition(width * anchor.x, height * anchor.y);
    // Runs last so that subclasses lay out against the new size.
    updateLayout();
    return true;
}

void OVBackgroundNode::setAnchorPoint(const engine::Vec2& anchor) {
    if (background == nullptr) {
        engine::Node::setAnchorPoint(anchor);
        return;
    }
    background->setAnchorPoint(anchor);
    const engine::Size& size = getContentSize();
    background->setPosition(size.width * anchor.x, size.height * anchor.y);
    engine::Node::setAnchorPoint(anchor);
}

Color4B OVBackgroundNode::getBackgroundColour() const { return {background->getColor(), background->getOpacity()}; }

std::uint8_t OVBackgroundNode::getBackgroundOpacity() const { return background->getOpacity(); }

void OVBackgroundNode::setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    background->setColor(Color3B(r, g, b));
}

void OVBackgroundNode::setBackgroundColour(const Color3B& colour) { background->setColor(colour); }

void OVBackgroundNode::setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    setBackgroundColour(Color4B(r, g, b, a));
}

void OVBackgroundNode::setBackgroundColour(const Color3B& colour, std::uint8_t a) {
    setBackgroundColour(Color4B(colour, a));
}

void OVBackgroundNode::setBackgroundColour(const Color4B& colour) {
    // The three-part colour carries no alpha, so opacity is set separately; the overloads without
    // alpha leave it unchanged.
    background->setColor(Color3B(colour));
    background->setOpacity(colour.a);
}

void OVBackgroundNode::setBackgroundOpacity(std::uint8_t a) { background->setOpacity(a); }
