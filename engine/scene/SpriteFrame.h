// A named piece of a texture: the texture and a pixel rectangle in it (origin
// top-left, y down, as image editors and sheet packers give it). A frame that
// stands for a picture file (the whole file, or the file's piece of an atlas
// page) carries that file's resolved path, so a sprite drawn from it repeats,
// crops and is found by that file as if it had loaded the file itself. An
// atlas piece decodes its page (through TextureCache) when asked for it and
// does not hold it: the sprites showing the page do, so a page no sprite shows
// can be evicted. Does not parse sheet files (SpriteFrameCache does).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

class SpriteFrame : public Ref {
public:
    // Null for a null texture or an empty rectangle.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels);
    // A piece (or all) of a texture standing for the picture file at picturePath.
    static SpriteFrame* createPicture(Texture2D* texture, const Rect& rectInPixels, const std::string& picturePath);
    // The picture's piece of an atlas page that is decoded (through TextureCache) when asked
    // for its texture and not cached already. Null for an empty rectangle.
    static SpriteFrame* createAtlasPiece(const std::string& pagePath, const Rect& rectInPixels,
                                         const std::string& picturePath);
    bool init(Texture2D* texture, const Rect& rectInPixels);
    bool init(const std::string& pagePath, const Rect& rectInPixels, const std::string& picturePath);

    // Null when an atlas page cannot be decoded (it is not tried again). A page just decoded is
    // held only by the cache: retain it to keep it past the frame's fade-end eviction.
    Texture2D* getTexture() const;
    const Rect& getRect() const { return rect_; }
    // The resolved path of the picture file the frame shows; "" for a plain sheet piece.
    const std::string& getPicturePath() const { return picturePath_; }
    bool isPicture() const { return !picturePath_.empty(); }
    // An atlas piece's page; "" for other frames and once the page failed to decode.
    const std::string& getPagePath() const { return pagePath_; }

private:
    RefPtr<Texture2D> texture_;     // of a plain frame
    mutable std::string pagePath_;  // of an atlas piece, until its page fails to decode
    Rect rect_;
    std::string picturePath_;
};

}  // namespace engine
