/*
 * Reads an animation collection file into an owned list and hands out copies of its entries. The
 * shared line reader checks the header and produces the entries, and addAnimation() decides which
 * ones are kept. The first default-constructed collection registers itself as the shared instance,
 * and that includes one built while reading a file.
 */
#include "toolkit/SpriteAnimationCollection.h"

#include "toolkit/DefinitionLines.h"
#include "toolkit/FileReader.h"

SpriteAnimationCollection* SpriteAnimationCollection::instance = nullptr;

SpriteAnimationCollection::SpriteAnimationCollection() {
    if (instance == nullptr) instance = this;
}

// Only the animations are copied; which collection is the shared instance does not change.
SpriteAnimationCollection& SpriteAnimationCollection::operator=(const SpriteAnimationCollection& other) {
    animations = other.animations;
    return *this;
}

SpriteAnimationCollection::~SpriteAnimationCollection() {
    if (instance == this) instance = nullptr;
}

SpriteAnimation* SpriteAnimationCollection::getNewInstanceOfAnimation(int index) const {
    const SpriteAnimation* stored = getAnimation(index);
    return stored ? stored->clone() : nullptr;
}

SpriteAnimation* SpriteAnimationCollection::getNewInstanceOfAnimation(TextArg name) const {
    // An unknown name gives index -1, for which the look-up returns null.
    return getNewInstanceOfAnimation(indexOfAnimation(name));
}

bool SpriteAnimationCollection::addAnimation(SpriteAnimation* animation) {
    if (animation == nullptr || !SpriteAnimationTypes::isValid(animation->getType()) ||
        animation->numberOfSpriteFrames() < 1)
        return false;
    // Ownership passes only here, so after a false result the caller still owns the animation.
    animations.add(std::unique_ptr<SpriteAnimation>(animation));
    return true;
}

std::unique_ptr<SpriteAnimationCollection> SpriteAnimationCollection::readFrom(FileReader& reader) {
    return DefinitionLines::readCollection<SpriteAnimationCollection>(
        reader, ANIMATION_COLLECTION_HEADER, ANIMATION_COLLECTION_VERSION, SpriteAnimation::readFrom,
        [](SpriteAnimationCollection& collection, SpriteAnimation* animation) {
            // A refused entry still belongs to this callback and would leak without the delete.
            if (!collection.addAnimation(animation)) delete animation;
        });
}

std::unique_ptr<SpriteAnimationCollection> SpriteAnimationCollection::readFrom(TextArg fileName) {
    if (fileName.isNull() || *fileName.get() == '\0') return nullptr;
    FileReader reader(fileName);
    return readFrom(reader);
}
