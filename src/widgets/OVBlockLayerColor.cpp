/*
 * A colour layer that keeps touches from listeners behind it while it is in a scene. Entering the
 * scene registers a touch and a wheel listener, and leaving removes and drops both, so each stay
 * gets fresh ones. Both put their decision to blocks, which looks at visibility, the
 * block-everything flag and the layer's rectangle.
 */
#include "widgets/OVBlockLayerColor.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"

OVBlockLayerColor* OVBlockLayerColor::create(const engine::Color4B& colour, float width, float height) {
    return create(colour, width, height, true);
}

OVBlockLayerColor* OVBlockLayerColor::create(const engine::Color4B& colour, float width, float height,
                                             bool blocksEverything) {
    return engine::createAutoreleased<OVBlockLayerColor>(colour, width, height, blocksEverything);
}

bool OVBlockLayerColor::init(const engine::Color4B& colour, float width, float height, bool blocksEverything) {
    blocksAll = blocksEverything;
    return engine::ColorLayer::init(colour, width, height);
}

void OVBlockLayerColor::onEnter() {
    engine::ColorLayer::onEnter();
    // Listeners still held mean registration was already done; a second pair would answer the same
    // input twice.
    if (touchListener) return;
    touchListener = engine::TouchListener::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    engine::EventDispatcher::getInstance().addListener(touchListener.get(), this);
    wheelListener = engine::WheelListener::create();
    wheelListener->onWheel = [this](const engine::Vec2& point, const engine::Vec2&) { return blocks(point); };
    engine::EventDispatcher::getInstance().addListener(wheelListener.get(), this);
}

void OVBlockLayerColor::onExit() {
    // The callbacks capture this, so they must not stay registered after the layer has left.
    if (touchListener) {
        engine::EventDispatcher::getInstance().removeListener(touchListener.get());
        touchListener = nullptr;
    }
    if (wheelListener) {
        engine::EventDispatcher::getInstance().removeListener(wheelListener.get());
        wheelListener = nullptr;
    }
    engine::ColorLayer::onExit();
}

// Returning true claims the touch, and since the listener swallows, it goes no further.
bool OVBlockLayerColor::onTouchBegan(engine::Touch* touch) { return blocks(touch->getLocation()); }

bool OVBlockLayerColor::blocks(const engine::Vec2& worldPoint) const {
    // Only the layer's own visibility flag is asked, and it outranks blocksAll.
    if (!isVisible()) return false;
    if (blocksAll) return true;
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    const engine::Size& size = getContentSize();
    // The edges count as inside: on a 200 x 100 layer (200, 100) is blocked and (201, 50) is let
    // through.
    return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}
