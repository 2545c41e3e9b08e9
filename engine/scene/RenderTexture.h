// An offscreen picture: nodes are drawn into its texture (a framebuffer
// object with its own stencil), and a child sprite shows the result. Its size
// is in points, one pixel each. Needs the GL renderer; with any other renderer
// drawing into it does nothing and reports false.
#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class GLRenderer;
class Renderer;

class RenderTexture : public Node {
public:
    // Null for a size below 1.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    // Starts drawing into the texture (cleared to `clearColor` when `clear`
    // is set): visit nodes with the returned renderer and the identity as
    // parent transform (the texture's bottom-left corner), then call end().
    // Null when there is nothing to draw into.
    Renderer* begin(bool clear = true, const Color4F& clearColor = Color4F(0, 0, 0, 0));
    void end();
    // begin, `content`'s visit, end. False when there is nothing to draw into.
    bool render(Node* content, bool clear = true, const Color4F& clearColor = Color4F(0, 0, 0, 0));

    Texture2D* getTexture() const { return texture_.get(); }
    // The child that shows the texture, anchored at the bottom-left corner.
    Sprite* getSprite() const { return sprite_; }

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    GLRenderer* drawing_ = nullptr;
};

}  // namespace engine
