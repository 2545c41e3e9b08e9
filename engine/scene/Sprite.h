// A textured rectangle: the whole texture or a pixel rectangle of it (origin
// top-left). A rectangle larger than the texture repeats the image, drawn as
// several quads so sprites still batch. Tinted by the node colour, faded by
// its opacity, straight-alpha blended by default; flips touch texture
// coordinates only. Default anchor (0.5, 0.5). A picture named by its file is
// drawn from its atlas page when it has one (SpriteFrameCache::getPictureFrame)
// and behaves exactly as the file would: texture rectangles, repeats and the
// content size are in the picture's own pixels. Keeps its quads in world
// space and builds them again only when its world transform, displayed
// colour, picture or flips changed. Does not load sheet files.
#pragma once

#include "engine/actions/Animate.h"
#include "engine/base/PictureChanges.h"
#include "engine/render/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <vector>

namespace engine {

class Sprite : public Node {
public:
    // An empty sprite (no texture, draws nothing until given one).
    static Sprite* create();
    // Null when the image cannot be found or decoded.
    static Sprite* create(const std::string& fileName);
    // The rectangle is in the picture's pixels.
    static Sprite* create(const std::string& fileName, const Rect& rectInPixels);
    // The picture, or an empty sprite when it cannot be loaded, so a layout still has a node to place.
    static Sprite* createOrEmpty(const std::string& fileName);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rectInPixels);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithFile(const std::string& fileName, const Rect& rectInPixels);
    bool initWithTexture(Texture2D* texture);
    bool initWithTexture(Texture2D* texture, const Rect& rectInPixels);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole texture (null clears it).
    void setTexture(Texture2D* texture);
    // False, with nothing changed, when the file cannot be loaded.
    bool setTexture(const std::string& fileName);
    Texture2D* getTexture() const { return texture_.get(); }
    // Content size becomes the rectangle's size. In the pixels of the picture shown (its file,
    // or the whole texture when the sprite was not made from a picture).
    void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return rect_; }
    // A picture frame shows that picture whole; any other frame shows its piece of the texture.
    void setSpriteFrame(SpriteFrame* frame);
    // What the sprite shows now as a frame (null without a texture): a sprite made from it
    // looks the same, except that a repeat of a picture comes back as the picture once.
    RefPtr<SpriteFrame> getSpriteFrame() const;
    // The resolved path of the picture file shown, whether from its own file or an atlas
    // page; for other textures their file path ("" for textures made in code).
    const std::string& getPictureFile() const;
    // False when no frame of that name is cached.
    bool setSpriteFrame(const std::string& frameName);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend) { PictureChanges::assign(blend_, blend); }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // Null draws with the default program. A program of its own may sample beyond the
    // picture, so a picture on an atlas page is drawn from its own file from then on.
    void setShaderProgram(ShaderProgram* program);
    ShaderProgram* getShaderProgram() const { return program_.get(); }

    // Quads the sprite draws (more than one when the rectangle repeats the image).
    std::size_t getQuadCount() const { return pieces_.size(); }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    // One quad of the picture in node space, with its texture coordinates.
    struct Piece {
        Rect rect;
        QuadTexCoords uv;
    };
    void rebuildPieces();
    // The pieces through `nodeToWorld` in `color`, unless they are already.
    const std::vector<Vertex>& worldQuads(const AffineTransform& nodeToWorld, const Color4B& color);

    // The texture's pixels the picture occupies: its atlas piece, or the whole texture.
    Rect pictureRegion() const;

    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> picture_;  // the picture frame shown, if any
    RefPtr<ShaderProgram> program_;
    Rect rect_;
    BlendFunc blend_ = BlendFunc::ALPHA;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::vector<Piece> pieces_;
    // Four corners per piece, as last drawn.
    std::vector<Vertex> worldQuads_;
    AffineTransform quadsWorld_;
    Color4B quadsColor_;
    bool quadsValid_ = false;
};

// Frames shown one after another by the Animate action on a Sprite.
class SpriteAnimation : public Animation {
public:
    // Null when the list is empty or holds a null frame.
    static SpriteAnimation* create(const std::vector<SpriteFrame*>& frames);
    bool init(const std::vector<SpriteFrame*>& frames);

    std::size_t getFrameCount() const override { return frames_.size(); }
    // Does nothing on a target that is not a Sprite.
    void showFrame(Node& target, std::size_t index) override;
    // The sprite's texture and rectangle as a frame (null for other nodes or
    // a sprite without a texture).
    RefPtr<Ref> currentFrame(Node& target) const override;
    void restoreFrame(Node& target, Ref* frame) const override;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
