/*
 * The tests step time in exact eighths of a second and read scale, opacity and parent at chosen
 * frames of a sprite's life. An entrance shrinks it to its base scale, an echo child then flashes
 * and grows away, and a positive fade delay finally makes it grow, fade and leave its parent.
 */
#include "engine/render/Texture2D.h"
#include "support/StageFixture.h"
#include "widgets/GWDramaticSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps of an eighth of a second add up exactly.
constexpr float STEP = 0.125f;

class DramaticSpriteTest : public StageFixture {
protected:
    engine::Texture2D* picture() {
        // The picture is 40 by 20, which puts the echo's expected centre at (20, 10).
        const std::vector<unsigned char> pixels(40 * 20 * 4, 255);
        return engine::Texture2D::createWithPixels(pixels.data(), 40, 20);
    }
};

TEST_F(DramaticSpriteTest, EntranceSlamsDownToTheBaseScaleAndThrowsOffAFadingEcho) {
    engine::Scene* scene = runScene();
    GWDramaticSprite* tag = GWDramaticSprite::createWithTexture(picture(), -1);
    ASSERT_NE(tag, nullptr);
    // The scale must be set before the effect starts, because the effect takes the current scale
    // as its base and begins at twice that: 0.5 gives a start of 1.0.
    tag->setScale(0.5f);
    tag->dramaticEffect();
    scene->addChild(tag);
    EXPECT_FLOAT_EQ(tag->getBaseScale(), 0.5f);
    EXPECT_FLOAT_EQ(tag->getScale(), 1.0f);
    EXPECT_EQ(tag->getOpacity(), 0);
    // The reference keeps the echo alive after the replay has detached it, so its parent can still
    // be read at the end.
    engine::RefPtr<engine::Sprite> echo = tag->getEcho();
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->getParent(), static_cast<engine::Node*>(tag));
    EXPECT_EQ(echo->getPosition(), engine::Vec2(20, 10));
    EXPECT_EQ(echo->getOpacity(), 0);

    // One starting frame and four steps of 0.125 make the half second.
    frames(5, STEP);  // the half-second entrance is over (actions start a frame after the node runs)
    EXPECT_FLOAT_EQ(tag->getScale(), 0.5f);
    EXPECT_EQ(tag->getOpacity(), 255);
    frames(1, STEP);  // the echo flashed on and is fading and growing
    EXPECT_GT(echo->getOpacity(), 0);
    EXPECT_LT(echo->getOpacity(), 255);
    EXPECT_GT(echo->getScale(), 1.0f);
    EXPECT_LT(echo->getScale(), 2.0f);
    frames(4, STEP);
    EXPECT_EQ(echo->getOpacity(), 0);
    EXPECT_FLOAT_EQ(echo->getScale(), 2.0f);

    // A replay starts from the current scale and drops the old echo.
    tag->dramaticEffect();
    // The single child is the new echo, so replays do not pile echoes up.
    EXPECT_EQ(tag->getChildrenCount(), 1u);
    EXPECT_EQ(echo->getParent(), nullptr);
    EXPECT_FLOAT_EQ(tag->getBaseScale(), 0.5f);
}

TEST_F(DramaticSpriteTest, FadeDelayDecidesWhetherTheSpriteLeaves) {
    const struct {
        // Zero and negative delays both mean that the sprite stays.
        float fadeDelay;
        bool stays;
    } cases[] = {{-1, true}, {0, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fadeDelay);
        engine::Scene* scene = runScene();
        // A fading sprite removes itself, so this reference keeps it readable afterwards.
        engine::RefPtr<GWDramaticSprite> tag = GWDramaticSprite::createWithTexture(picture(), c.fadeDelay);
        scene->addChild(tag.get());
        frames(20, STEP);  // 2.5 s: the fade has begun when there is one
        if (!c.stays) {
            EXPECT_GT(tag->getScale(), 1.0f);
            EXPECT_LT(tag->getOpacity(), 255);
        }
        // Five seconds have now passed in total, enough for the two-second delay and the fade.
        frames(20, STEP);
        EXPECT_EQ(tag->getParent() == scene, c.stays);
        EXPECT_FLOAT_EQ(tag->getScale(), c.stays ? 1.0f : 2.0f);
        stage().reset();
    }
}

TEST_F(DramaticSpriteTest, MissingPicturesGiveNoSprite) {
    EXPECT_EQ(GWDramaticSprite::create("no_such_picture.png", -1, 1), nullptr);
    EXPECT_EQ(GWDramaticSprite::createWithTexture(nullptr, -1), nullptr);
    EXPECT_EQ(GWDramaticSprite::createWithSpriteFrameName("no such frame", -1), nullptr);
}

}  // namespace
