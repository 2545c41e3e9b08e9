// A named piece of a texture: the texture and a pixel rectangle in it (origin
// top-left, y down, as image editors and sheet packers give it). A frame that
// stands for a picture file (the whole file, or the file's piece of an atlas
// page) carries that file's resolved path, so a sprite drawn from it repeats,
// crops and is found by that file as if it had loaded the file itself. An
// atlas piece decodes its page on first use. Does not parse sheet files
// (SpriteFrameCache does).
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
    // The picture's piece of an atlas page that is decoded (through TextureCache) when first
    // asked for its texture. Null for an empty rectangle.
    static SpriteFrame* createAtlasPiece(const std::string& pagePath, const Rect& rectInPixels,
                                         const std::string& picturePath);
    bool init(Texture2D* texture, const Rect& rectInPixels);
    bool init(const std::string& pagePath, const Rect& rectInPixels, const std::string& picturePath);

    // Null when an atlas page cannot be decoded.
    Texture2D* getTexture() const;
    const Rect& getRect() const { return rect_; }
    // The resolved path of the picture file the frame shows; "" for a plain sheet piece.
    const std::string& getPicturePath() const { return picturePath_; }
    bool isPicture() const { return !picturePath_.empty(); }
    // An atlas piece's page until the first attempt to decode it, then "".
    const std::string& getPendingPagePath() const { return pagePath_; }

private:
    mutable RefPtr<Texture2D> texture_;
    mutable std::string pagePath_;  // an atlas piece's page until the first attempt to decode it
    Rect rect_;
    std::string picturePath_;
};

}  // namespace engine
