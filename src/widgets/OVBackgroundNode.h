// A node drawn as one colour layer that covers its own rectangle: the grid table and its cells.
// It keeps the layer's anchor and place in step with the node's, and owns the colour operations.
// Subclasses lay out their content in updateLayout(), which every resize runs.
#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Node.h"

class OVBackgroundNode : public engine::Node {
public:
    using engine::Node::setContentSize;
    void setContentSize(const engine::Size& size) override { setContentSize(size.width, size.height); }
    // Refuses negative sizes. Otherwise sizes the layer, takes its size and lays out again.
    virtual bool setContentSize(float width, float height);
    void setAnchorPoint(const engine::Vec2& anchor) override;

    virtual void updateLayout() {}

    engine::Color4B getBackgroundColour() const;
    std::uint8_t getBackgroundOpacity() const;
    void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setBackgroundColour(const engine::Color3B& colour);
    void setBackgroundColour(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
    void setBackgroundColour(const engine::Color3B& colour, std::uint8_t a);
    void setBackgroundColour(const engine::Color4B& colour);
    void setBackgroundOpacity(std::uint8_t a);

    engine::ColorLayer* getBackground() const { return background; }

protected:
    // Creates a 0 x 0 layer of the colour and adopts it.
    bool initBackground(const engine::Color4B& colour);
    // Centres the layer on its anchor, takes the anchor into account and adds it; false for null.
    bool adoptBackground(engine::ColorLayer* layer);

    engine::ColorLayer* background = nullptr;
};
