/*
 * Builds a sprite that animates itself in and, after an optional delay, out. The create functions
 * differ mainly in the initialiser they hand to build, which sets the scale, starts the entrance
 * and schedules the exit. The entrance records the current scale as baseScale and fadeOut later
 * doubles it, so the scale must be set before the entrance starts.
 */
#include "widgets/GWDramaticSprite.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr float EASE_RATE = 2.f;

}  // namespace

template <class Init> GWDramaticSprite* GWDramaticSprite::build(Init&& init, float fadeDelay, float scale) {
    GWDramaticSprite* sprite = engine::createAutoreleasedWith<GWDramaticSprite>(init);
    if (sprite == nullptr) return nullptr;
    sprite->setScale(scale);
    sprite->dramaticEffect();
    // Queued after dramaticEffect, whose stopAllActions would cancel it; a later replay cancels a
    // pending fade in the same way. The delay counts from the start of the entrance, so a delay of
    // 3 leaves 2.5 seconds after the sprite has landed.
    if (fadeDelay > 0)
        sprite->runAction(engine::Sequence::create(
            {engine::DelayTime::create(fadeDelay), engine::CallFunc::create([sprite] { sprite->fadeOut(); })}));
    return sprite;
}

GWDramaticSprite* GWDramaticSprite::create(const std::string& fileName, float fadeDelay, float scale) {
    return build([&](GWDramaticSprite& s) { return s.initWithFile(fileName); }, fadeDelay, scale);
}

GWDramaticSprite* GWDramaticSprite::create(const std::string& fileName, const engine::Rect& rect, float fadeDelay) {
    return build([&](GWDramaticSprite& s) { return s.initWithFile(fileName, rect); }, fadeDelay, 1.f);
}

GWDramaticSprite* GWDramaticSprite::createWithTexture(engine::Texture2D* texture, float fadeDelay) {
    return build([&](GWDramaticSprite& s) { return texture && s.initWithTexture(texture); }, fadeDelay, 1.f);
}

GWDramaticSprite* GWDramaticSprite::createWithTexture(engine::Texture2D* texture, const engine::Rect& rect,
                                                      float fadeDelay) {
    return build([&](GWDramaticSprite& s) { return texture && s.initWithTexture(texture, rect); }, fadeDelay, 1.f);
}

GWDramaticSprite* GWDramaticSprite::createWithSpriteFrame(engine::SpriteFrame* frame, float fadeDelay) {
    return build([&](GWDramaticSprite& s) { return frame && s.initWithSpriteFrame(frame); }, fadeDelay, 1.f);
}

GWDramaticSprite* GWDramaticSprite::createWithSpriteFrameName(const std::string& name, float fadeDelay) {
    return createWithSpriteFrame(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name), fadeDelay);
}

void GWDramaticSprite::dramaticEffect() {
    // Read before the scale is doubled below: a sprite at 0.5 starts at 1 and shrinks back to 0.5.
    baseScale = getScale();
    stopAllActions();
    setOpacity(0);
    setScale(2 * baseScale);
    removeAllChildren(true);

    const engine::Size size = getContentSize();
    // The echo is a child and so follows the sprite's own scale: at scale 1 it covers the sprite
    // exactly.
    echo = engine::Sprite::createWithSpriteFrame(getSpriteFrame().get());
    if (echo) {
        echo->setPosition(size.width / 2, size.height / 2);
        echo->setOpacity(0);
        echo->setScale(1.f);
        addChild(echo);
    }

    runAction(engine::FadeIn::create(ENTRANCE_DURATION));
    runAction(engine::EaseIn::create(engine::ScaleTo::create(ENTRANCE_DURATION, baseScale), EASE_RATE));
    if (echo == nullptr) return;
    // Two sequences run side by side on the echo. It waits unseen for 0.5 seconds, jumps to full
    // opacity, then fades out by 1 second while the other sequence grows it from 1 to 2.
    echo->runAction(
        engine::Sequence::create({engine::DelayTime::create(ENTRANCE_DURATION), engine::SetOpacity::create(255),
                                  engine::EaseOut::create(engine::FadeOut::create(ENTRANCE_DURATION), EASE_RATE)}));
    echo->runAction(engine::Sequence::create(
        {engine::DelayTime::create(ENTRANCE_DURATION),
         engine::EaseOut::create(engine::ScaleTo::create(ENTRANCE_DURATION, 2.f), EASE_RATE)}));
}

void GWDramaticSprite::fadeOut() {
    runAction(engine::EaseOut::create(engine::ScaleTo::create(FADE_OUT_DURATION, 2 * baseScale), EASE_RATE));
    // Removal is the last step of the sequence, so the sprite leaves its parent only once it is
    // fully transparent.
    runAction(engine::Sequence::create({engine::EaseOut::create(engine::FadeOut::create(FADE_OUT_DURATION), EASE_RATE),
                                        engine::RemoveSelf::create(true)}));
}
