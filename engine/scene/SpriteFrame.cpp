/*
 * Holds a rectangle of a texture, in one of two forms. A plain frame is given the texture and
 * keeps a reference to it; an atlas piece is given only a page path and asks the texture cache for
 * the page on each getTexture(). A non-empty pagePath_ tells the two apart, which is why init()
 * refuses an empty one.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/render/TextureCache.h"
#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels) {
    return createAutoreleased<SpriteFrame>(texture, rectInPixels);
}

SpriteFrame* SpriteFrame::createPicture(Texture2D* texture, const Rect& rectInPixels, const std::string& picturePath) {
    SpriteFrame* frame = create(texture, rectInPixels);
    if (frame) frame->picturePath_ = picturePath;
    return frame;
}

SpriteFrame* SpriteFrame::createAtlasPiece(const std::string& pagePath, const Rect& rectInPixels,
                                           const std::string& picturePath) {
    return createAutoreleased<SpriteFrame>(pagePath, rectInPixels, picturePath);
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture || rectInPixels.size.width <= 0 || rectInPixels.size.height <= 0) return false;
    texture_ = texture;
    rect_ = rectInPixels;
    return true;
}

bool SpriteFrame::init(const std::string& pagePath, const Rect& rectInPixels, const std::string& picturePath) {
    if (pagePath.empty() || rectInPixels.size.width <= 0 || rectInPixels.size.height <= 0) return false;
    pagePath_ = pagePath;
    rect_ = rectInPixels;
    picturePath_ = picturePath;
    return true;
}

Texture2D* SpriteFrame::getTexture() const {
    if (pagePath_.empty()) return texture_.get();
    // The page is not held here: sprites showing it hold it, and the cache decodes it again once dropped.
    Texture2D* page = TextureCache::getInstance().addImage(pagePath_);
    if (!page) {
        // Logged before the path is cleared, as the message prints it. From then on the frame
        // returns texture_, which the atlas form of init() leaves null.
        logWarningf("SPRITE", "cannot decode the atlas page %s", pagePath_.c_str());
        pagePath_.clear();  // one attempt: a broken page is reported once
    }
    return page;
}

}  // namespace engine
