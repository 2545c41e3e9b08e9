// A sprite that makes an entrance: it starts twice its size and transparent, slams down to its size
// in half a second and throws off a fading, growing echo of itself. It can fade away (and remove
// itself) after a delay; a delay of 0 or less keeps it on screen.
#pragma once

#include "engine/scene/Sprite.h"

#include <string>

class GWDramaticSprite : public engine::Sprite {
public:
    static constexpr float ENTRANCE_DURATION = 0.5f;
    static constexpr float FADE_OUT_DURATION = 1.0f;

    // Null when the picture cannot be loaded.
    static GWDramaticSprite* create(const std::string& fileName, float fadeDelay, float scale);
    static GWDramaticSprite* create(const std::string& fileName, const engine::Rect& rect, float fadeDelay);
    static GWDramaticSprite* createWithTexture(engine::Texture2D* texture, float fadeDelay);
    static GWDramaticSprite* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect, float fadeDelay);
    static GWDramaticSprite* createWithSpriteFrame(engine::SpriteFrame* frame, float fadeDelay);
    static GWDramaticSprite* createWithSpriteFrameName(const std::string& name, float fadeDelay);

    // Plays the entrance from the current scale; a replay drops the previous echo first.
    void dramaticEffect();
    // Grows to twice the base scale while fading out, then leaves its parent.
    void fadeOut();

    float getBaseScale() const { return baseScale; }
    engine::Sprite* getEcho() const { return echo; }

private:
    template <class Init> static GWDramaticSprite* build(Init&& init, float fadeDelay, float scale);

    float baseScale = 1.f;
    engine::Sprite* echo = nullptr;
};
