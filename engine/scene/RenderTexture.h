// An offscreen picture: nodes are drawn into its texture (a framebuffer
// object with its own stencil), and a child sprite shows the result. Its size
// is in points, one pixel each. Needs the GL renderer; with any other renderer
// drawing into it does nothing and reports false.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Null for a size below 1.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    // Draws `content` (with its own transform, from the texture's bottom-left
    // corner) into the texture, after clearing it to `clearColor` when
    // `clear` is set. False when there is nothing to draw into.
    bool render(Node* content, bool clear = true, const Color4F& clearColor = Color4F(0, 0, 0, 0));

    Texture2D* getTexture() const { return texture_.get(); }
    // The child that shows the texture, anchored at the bottom-left corner.
    Sprite* getSprite() const { return sprite_; }

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
};

} // namespace engine
