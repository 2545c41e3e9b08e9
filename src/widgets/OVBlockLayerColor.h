// A colour layer that swallows touches while it is in a scene and visible: all of them (a full-screen
// overlay that makes everything under it unpressable) or only those landing on its own rectangle (a
// panel background). Children of the layer, such as the buttons of a panel, are asked first. Mouse
// wheel scrolls it blocks the same way, so a list behind a popup does not move.
#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/ColorLayer.h"

class OVBlockLayerColor : public engine::ColorLayer {
public:
    // A layer that blocks everything.
    static OVBlockLayerColor* create(const engine::Color4B& colour, float width, float height);
    // Null when the colour layer cannot initialise.
    static OVBlockLayerColor* create(const engine::Color4B& colour, float width, float height, bool blocksEverything);
    using engine::ColorLayer::init;
    bool init(const engine::Color4B& colour, float width, float height, bool blocksEverything);

    void onEnter() override;
    void onExit() override;
    // Whether the layer claims (and so swallows) this touch.
    virtual bool onTouchBegan(engine::Touch* touch);

    bool blocksEverything() const { return blocksAll; }

private:
    bool blocks(const engine::Vec2& worldPoint) const;

    bool blocksAll = true;
    engine::RefPtr<engine::TouchListener> touchListener;
    engine::RefPtr<engine::WheelListener> wheelListener;
};
