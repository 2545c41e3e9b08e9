/*
 * Splits a colour with alpha into the node's colour and opacity, so that both cascade, and joins
 * the displayed values again in draw. The shorter init overloads end in the one taking a width and
 * height.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/host/Stage.h"
#include "engine/render/Quad.h"

namespace engine {

ColorLayer* ColorLayer::create() { return createAutoreleased<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Color4B& color) { return createAutoreleased<ColorLayer>(color); }

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    return createAutoreleased<ColorLayer>(color, width, height);
}

bool ColorLayer::init() { return init(Color4B::TRANSPARENT); }

bool ColorLayer::init(const Color4B& color) {
    const Size win = Stage::getInstance().getWinSize();
    return init(color, win.width, win.height);
}

bool ColorLayer::init(const Color4B& color, float width, float height) {
    // Layer::init gives the layer the window's size, so the requested size has to be set after it.
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color));
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size& size = getContentSize();
    Vertex quad[4];
    // The alpha is the cascaded one: a layer of alpha 128 whose parent passes down 128 is drawn
    // with 64.
    makeQuad(nodeToWorld, Rect(0, 0, size.width, size.height), Color4B(getDisplayedColor(), getDisplayedOpacity()),
             quad);
    renderer.drawQuad(nullptr, nullptr, BlendFunc::ALPHA, quad);
}

}  // namespace engine
