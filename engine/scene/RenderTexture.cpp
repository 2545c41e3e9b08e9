#include "engine/scene/RenderTexture.h"

#include "engine/host/Stage.h"
#include "engine/render/GLRenderer.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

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

bool RenderTexture::render(Node* content, bool clear, const Color4F& clearColor) {
    auto* renderer = dynamic_cast<GLRenderer*>(Stage::getInstance().getRenderer());
    if (!content || !renderer || !renderer->pushTarget(texture_.get(), getContentSize())) return false;
    if (clear) renderer->clearTarget(clearColor);
    content->visit(*renderer, AffineTransform::identity());
    renderer->popTarget();
    return true;
}

} // namespace engine
