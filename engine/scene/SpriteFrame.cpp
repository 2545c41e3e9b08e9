#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels) {
    return createAutoreleased<SpriteFrame>(texture, rectInPixels);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture || rectInPixels.size.width <= 0 || rectInPixels.size.height <= 0) return false;
    texture_ = texture;
    rect_ = rectInPixels;
    return true;
}

}  // namespace engine
