/*
 * Draws nodes into a texture that a child sprite then shows in the scene. begin() makes the
 * texture the GL renderer's target and end() takes it off again, with drawing_ marking the time
 * between; render() wraps both around one visit of a node.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/PictureChanges.h"
#include "engine/host/Stage.h"
#include "engine/render/GLRenderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) { return createAutoreleased<RenderTexture>(width, height); }

bool RenderTexture::init(int width, int height) {
    if (!Node::init()) return false;
    texture_ = Texture2D::createRenderTarget(width, height);
    if (!texture_) return false;
    sprite_ = Sprite::createWithTexture(texture_.get());
    if (!sprite_) return false;
    sprite_->setAnchorPoint(Vec2(0, 0));
    addChild(sprite_);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Renderer* RenderTexture::begin(bool clear, const Color4F& clearColor) {
    // Already between begin() and end(): the same renderer comes back with no second push and no
    // clear, so one end() closes both.
    if (drawing_) return drawing_;
    auto* renderer = dynamic_cast<GLRenderer*>(Stage::getInstance().getRenderer());
    if (!renderer || !renderer->pushTarget(texture_.get(), getContentSize())) return nullptr;
    if (clear) renderer->clearTarget(clearColor);
    drawing_ = renderer;
    return renderer;
}

void RenderTexture::end() {
    // Whatever was drawn into the target shows where its sprite is drawn.
    if (drawing_) PictureChanges::note();
    // Popped only if begin() pushed, so a stray end() cannot take off another node's target.
    if (drawing_) drawing_->popTarget();
    drawing_ = nullptr;
}

bool RenderTexture::render(Node* content, bool clear, const Color4F& clearColor) {
    if (!content) return false;
    Renderer* renderer = begin(clear, clearColor);
    if (!renderer) return false;
    content->visit(*renderer, AffineTransform::identity());
    end();
    return true;
}

}  // namespace engine
