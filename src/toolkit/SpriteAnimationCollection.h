// The named animations of an animation collection file, owned here. Users
// take their own copy (getNewInstanceOfAnimation) so each plays on a sprite
// of its own. The first default-constructed collection becomes the shared
// instance; a destroyed instance is never handed out.
#pragma once

#include <memory>
#include <string>

#include "toolkit/OwnedNamedList.h"
#include "toolkit/SpriteAnimation.h"
#include "toolkit/TextArg.h"

class FileReader;

class SpriteAnimationCollection {
public:
    static constexpr const char* ANIMATION_COLLECTION_HEADER = "Animation Collection Definition File";
    static constexpr float ANIMATION_COLLECTION_VERSION = 2.0f;

    SpriteAnimationCollection();
    SpriteAnimationCollection(const SpriteAnimationCollection& other) : animations(other.animations) {}
    SpriteAnimationCollection& operator=(const SpriteAnimationCollection& other);
    virtual ~SpriteAnimationCollection();

    int numberOfAnimations() const { return animations.size(); }
    bool hasAnimation(const SpriteAnimation* animation) const { return indexOfAnimation(animation) >= 0; }
    bool hasAnimation(TextArg name) const { return indexOfAnimation(name) >= 0; }
    int indexOfAnimation(const SpriteAnimation* animation) const { return animations.indexOf(animation); }
    int indexOfAnimation(TextArg name) const { return animations.indexOf(name); }
    SpriteAnimation* getAnimation(int index) const { return animations.get(index); }
    SpriteAnimation* getAnimation(TextArg name) const { return animations.get(name); }
    // A copy the caller owns, or null.
    SpriteAnimation* getNewInstanceOfAnimation(int index) const;
    SpriteAnimation* getNewInstanceOfAnimation(TextArg name) const;
    // Takes ownership of an animation with a valid type and a frame.
    bool addAnimation(SpriteAnimation* animation);
    bool removeAnimation(int index) { return animations.remove(index); }
    bool removeAnimation(const SpriteAnimation* animation) { return animations.remove(indexOfAnimation(animation)); }
    bool removeAnimation(TextArg name) { return animations.remove(indexOfAnimation(name)); }
    void clearAnimations() { animations.clear(); }

    bool operator==(const SpriteAnimationCollection& other) const { return animations.matches(other.animations); }
    bool operator!=(const SpriteAnimationCollection& other) const { return !(*this == other); }

    // The collection of a file, or null for a bad header or an unreadable
    // file. Reading stops at the first entry that cannot be completed; the
    // entries before it are kept, and the stop is reported on standard output.
    static std::unique_ptr<SpriteAnimationCollection> readFrom(FileReader& reader);
    static std::unique_ptr<SpriteAnimationCollection> readFrom(TextArg fileName);

    static SpriteAnimationCollection* getInstance() { return instance; }
    void updateInstance() { instance = this; }

private:
    static SpriteAnimationCollection* instance;
    OwnedNamedList<SpriteAnimation> animations;
};
