/*
 * Shows a picture, or a pixel rectangle of it, as one or more textured quads. The setters for
 * texture, frame, rectangle and flips end in rebuildPieces(), which cuts the rectangle into quads
 * in node space; draw() takes them through worldQuads(), which keeps the transformed corners until
 * something changes. texture_ and picture_ must be set before the rectangle, because the cutting
 * reads the picture's place in the texture from them. SpriteAnimation steps a sprite through
 * frames by way of setSpriteFrame().
 */
#include "engine/scene/Sprite.h"

#include "engine/base/PictureChanges.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/platform/Log.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {

namespace {

// A repeat beyond this many quads per sprite is drawn stretched instead.
constexpr std::size_t kMaxRepeatQuads = 16384;

struct Span {
    float from, to;    // in rectangle pixels, from the rectangle's start
    float tFrom, tTo;  // texture coordinates 0..1
};

// Splits [start, start + length) at multiples of the texture extent.
std::vector<Span> splitAtTextureEdges(float start, float length, float extent) {
    std::vector<Span> spans;
    // With start 50, length 100 and extent 64 the cuts fall at 64 and 128: spans 0 to 14, 14 to 78
    // and 78 to 100, with coordinates 50/64 to 1, 0 to 1 and 0 to 22/64.
    float at = start;
    const float end = start + length;
    while (at < end) {
        // Rounding down also places negative starts: at -10 with extent 64 the tile is -1, and the
        // first span runs up to 0 with coordinates 54/64 to 1.
        const float tile = std::floor(at / extent);
        const float next = std::min((tile + 1) * extent, end);
        // Large floats can round the next edge back onto the current position; without this stop
        // the loop would not end.
        if (next <= at) break;
        spans.push_back({at - start, next - start, (at - tile * extent) / extent, (next - tile * extent) / extent});
        at = next;
    }
    return spans;
}

// The texture's whole pixel rectangle; empty without a texture.
Rect wholeTexture(const Texture2D* texture) { return texture ? texture->getPixelRect() : Rect(); }

}  // namespace

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }
Sprite* Sprite::create(const std::string& fileName) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithFile(fileName); });
}
Sprite* Sprite::createOrEmpty(const std::string& fileName) {
    if (Sprite* sprite = create(fileName)) return sprite;
    return create();
}
Sprite* Sprite::create(const std::string& fileName, const Rect& rectInPixels) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithFile(fileName, rectInPixels); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture); });
}
Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithTexture(texture, rectInPixels); });
}
Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createAutoreleasedWith<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}
Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance().getSpriteFrameByName(frameName));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance().getPictureFrame(fileName));
}

bool Sprite::initWithFile(const std::string& fileName, const Rect& rectInPixels) {
    // The picture is set first, since the rectangle is measured in its pixels and cut from its
    // region.
    if (!initWithFile(fileName)) return false;
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholeTexture(texture)); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rectInPixels) {
    if (!texture || !init()) return false;
    texture_ = texture;
    picture_ = nullptr;
    setTextureRect(rectInPixels);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture() || !init()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    texture_ = texture;
    // With no picture the whole texture is the region. A null texture gives an empty rectangle, so
    // no quads are left.
    picture_ = nullptr;
    setTextureRect(wholeTexture(texture));
}

bool Sprite::setTexture(const std::string& fileName) {
    SpriteFrame* picture = SpriteFrameCache::getInstance().getPictureFrame(fileName);
    if (!picture) return false;
    setSpriteFrame(picture);
    return true;
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    rect_ = rectInPixels;
    setContentSize(rectInPixels.size);
    rebuildPieces();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A page's texture is looked up in the texture cache: once.
    Texture2D* texture = frame ? frame->getTexture() : nullptr;
    if (!texture) return;
    texture_ = texture;
    // A picture frame's rectangle becomes the region, and the sprite's own rectangle starts at 0,0
    // within it: a 32x32 frame at 100,40 gives 0,0 32x32. A plain frame's rectangle keeps its
    // place in the texture, since the region is then the whole texture.
    if (frame->isPicture()) {
        picture_ = frame;
        setTextureRect(Rect(Vec2(), frame->getRect().size));
    } else {
        picture_ = nullptr;
        setTextureRect(frame->getRect());
    }
}

RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return nullptr;
    if (!picture_) return RefPtr<SpriteFrame>(SpriteFrame::create(texture_.get(), rect_));
    const Rect region = pictureRegion();
    const Rect whole(Vec2(), region.size);
    // A repeat has no single piece to show: the picture itself stands in.
    if (rect_ == whole || rect_.getMinX() < 0 || rect_.getMinY() < 0 || rect_.getMaxX() > whole.getMaxX() ||
        rect_.getMaxY() > whole.getMaxY())
        return picture_;
    // From picture pixels to texture pixels: a region at 100,40 and a rectangle at 8,8 give a
    // piece at 108,48. It carries the picture's path, so a sprite made from it takes this piece as
    // its region.
    const Rect piece(region.origin.x + rect_.origin.x, region.origin.y + rect_.origin.y, rect_.size.width,
                     rect_.size.height);
    return RefPtr<SpriteFrame>(SpriteFrame::createPicture(texture_.get(), piece, picture_->getPicturePath()));
}

const std::string& Sprite::getPictureFile() const {
    // Returned by reference, so the empty answer must outlive the call.
    static const std::string none;
    if (picture_) return picture_->getPicturePath();
    return texture_ ? texture_->getPath() : none;
}

Rect Sprite::pictureRegion() const { return picture_ ? picture_->getRect() : wholeTexture(texture_.get()); }

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setShaderProgram(ShaderProgram* program) {
    if (program_.get() != program) PictureChanges::note();
    program_ = program;
    // Drawn from a page: the texture is not the picture's own file.
    if (!program || !picture_ || texture_->getPath() == picture_->getPicturePath()) return;
    SpriteFrame* own = SpriteFrameCache::getInstance().getPictureFileFrame(picture_->getPicturePath());
    // If the picture's own file cannot be loaded, the sprite stays on its page with the new
    // program.
    if (!own) return;
    // The rectangle is in the picture's own pixels, so it carries over unchanged; the quads are
    // built again because their coordinates were those of the page.
    const Rect rect = rect_;
    texture_ = own->getTexture();
    picture_ = own;
    setTextureRect(rect);
}

void Sprite::setFlippedX(bool flipped) {
    flippedX_ = flipped;
    rebuildPieces();
}

void Sprite::setFlippedY(bool flipped) {
    flippedY_ = flipped;
    rebuildPieces();
}

void Sprite::rebuildPieces() {
    PictureChanges::note();
    pieces_.clear();
    // The corners kept by worldQuads() belong to the old pieces, and neither the transform nor the
    // colour would show the change.
    quadsValid_ = false;
    if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return;
    // Repeats tile the picture, which may be a piece of an atlas page.
    const Rect region = pictureRegion();
    std::vector<Span> columns = splitAtTextureEdges(rect_.origin.x, rect_.size.width, region.size.width);
    std::vector<Span> rows = splitAtTextureEdges(rect_.origin.y, rect_.size.height, region.size.height);
    // 128 columns by 128 rows is exactly the limit and still tiles; beyond it a single span per
    // axis stretches one copy over the rectangle.
    if (columns.size() * rows.size() > kMaxRepeatQuads) {
        logWarningf("SPRITE", "repeat of %.0fx%.0f over a %.0fx%.0f texture drawn stretched", rect_.size.width,
                    rect_.size.height, region.size.width, region.size.height);
        columns = {{0, rect_.size.width, 0, 1}};
        rows = {{0, rect_.size.height, 0, 1}};
    }
    // From the picture's 0..1 to the texture's.
    const auto textureW = static_cast<float>(texture_->getPixelsWide());
    const auto textureH = static_cast<float>(texture_->getPixelsHigh());
    // A region 50 wide at 100 in a texture 200 wide maps 0.5 to (100 + 25) / 200 = 0.625.
    const auto u = [&](float t) { return (region.origin.x + t * region.size.width) / textureW; };
    const auto v = [&](float t) { return (region.origin.y + t * region.size.height) / textureH; };
    const float w = rect_.size.width, h = rect_.size.height;
    // Render targets hold their rows bottom first.
    const bool flipY = flippedY_ != texture_->isRenderTarget();
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            // Texture rows run downwards, node y upwards.
            float x0 = column.from, x1 = column.to, y0 = h - row.to, y1 = h - row.from;
            QuadTexCoords uv{u(column.tFrom), v(row.tTo), u(column.tTo), v(row.tFrom)};
            if (flippedX_) {
                // In a width of 100, a column from 0 to 30 moves to 70 to 100. Its content is
                // mirrored too, by swapping the coordinates.
                x0 = w - column.to;
                x1 = w - column.from;
                std::swap(uv.left, uv.right);
            }
            // The tile moves to the mirrored place and its content turns with it, so a partial
            // tile changes ends. For a flipped sprite showing a render target the two turns cancel
            // and this is skipped.
            if (flipY) {
                y0 = row.from;
                y1 = row.to;
                std::swap(uv.bottom, uv.top);
            }
            pieces_.push_back({Rect(x0, y0, x1 - x0, y1 - y0), uv});
        }
    }
}

const std::vector<Vertex>& Sprite::worldQuads(const AffineTransform& nodeToWorld, const Color4B& color) {
    // A sprite that neither moved nor changed colour reuses its corners; rebuildPieces() clears
    // the flag when the pieces change. The blend and the program are not compared, as draw()
    // passes them on each time.
    if (quadsValid_ && nodeToWorld == quadsWorld_ && color == quadsColor_) return worldQuads_;
    worldQuads_.resize(pieces_.size() * 4);
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        makeQuad(nodeToWorld, pieces_[i].rect, color, &worldQuads_[i * 4], pieces_[i].uv);
    quadsWorld_ = nodeToWorld;
    quadsColor_ = color;
    quadsValid_ = true;
    return worldQuads_;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (pieces_.empty()) return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    // The built-in program scales by the vertex alpha, and both stock blends by the source alpha: a
    // sprite faded out to 0 adds nothing, so it is not drawn (nor its texture uploaded for it).
    if (color.a == 0 && !program_ && blend_.src == BlendFunc::ALPHA.src) return;
    const std::vector<Vertex>& quads = worldQuads(nodeToWorld, color);
    renderer.drawQuads(texture_.get(), program_.get(), blend_, quads.data(), pieces_.size());
}

SpriteAnimation* SpriteAnimation::create(const std::vector<SpriteFrame*>& frames) {
    return createAutoreleased<SpriteAnimation>(frames);
}

bool SpriteAnimation::init(const std::vector<SpriteFrame*>& frames) {
    if (frames.empty()) return false;
    for (SpriteFrame* frame : frames) {
        if (!frame) return false;
        frames_.emplace_back(frame);
    }
    return true;
}

void SpriteAnimation::showFrame(Node& target, std::size_t index) {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    // setSpriteFrame() also sets the content size, so frames of different sizes resize the sprite.
    // An index past the end changes nothing.
    if (sprite && index < frames_.size()) sprite->setSpriteFrame(frames_[index].get());
}

RefPtr<Ref> SpriteAnimation::currentFrame(Node& target) const {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    if (!sprite) return nullptr;
    return sprite->getSpriteFrame();
}

void SpriteAnimation::restoreFrame(Node& target, Ref* frame) const {
    auto* sprite = dynamic_cast<Sprite*>(&target);
    auto* spriteFrame = dynamic_cast<SpriteFrame*>(frame);
    // A null frame, as currentFrame() gives for a sprite with no texture, fails the cast and
    // leaves the sprite as it is.
    if (sprite && spriteFrame) sprite->setSpriteFrame(spriteFrame);
}

}  // namespace engine
