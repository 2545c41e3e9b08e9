/*
 * The layer gives the shared dispatcher a key listener along with itself, and each release then
 * passes through the virtual onKeyReleased, so a subclass can act on a key before the parent scene
 * gets it.
 */
#include "framework/GWLayer.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "framework/GWScene.h"

GWLayer* GWLayer::create() { return engine::createAutoreleased<GWLayer>(); }

bool GWLayer::init() {
    if (!engine::Layer::init()) return false;
    engine::KeyListener* listener = engine::KeyListener::create();
    if (listener == nullptr) return false;
    listener->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    return engine::EventDispatcher::getInstance().addListener(listener, this);
}

void GWLayer::onKeyReleased(int keyCode) {
    if (auto* scene = dynamic_cast<GWScene*>(getParent())) scene->onKeyReleased(keyCode);
}
