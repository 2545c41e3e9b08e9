// A named piece of a texture: the texture and a pixel rectangle in it (origin
// top-left, y down, as image editors and sheet packers give it). Does not
// parse sheet files; the game's sheet reader makes frames and caches them.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // Null for a null texture or an empty rectangle.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels);
    bool init(Texture2D* texture, const Rect& rectInPixels);

    Texture2D* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
};

}  // namespace engine
