// Sprites rotated, flipped, tinted, fading, scaled and repeating.
#include "Pictures.h"
#include "Screens.h"

#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"

namespace gallery {

namespace {

// A sprite that turns at a steady rate.
class SpinningSprite : public engine::Sprite {
public:
    static SpinningSprite* create(engine::Texture2D* texture, float degreesPerSecond) {
        return engine::createAutoreleased<SpinningSprite>(texture, degreesPerSecond);
    }
    using engine::Sprite::init;
    // Returns before scheduling when the texture is refused, so a sprite that failed to initialise
    // gets no updates. Without scheduleUpdate the sprite would stay still, since update is what
    // turns it.
    bool init(engine::Texture2D* texture, float degreesPerSecond) {
        if (!initWithTexture(texture)) return false;
        speed_ = degreesPerSecond;
        scheduleUpdate();
        return true;
    }
    // Scaling by dt ties the turn to elapsed time and not to the number of frames: at 45 degrees
    // per second a frame of 1/60 s adds 0.75 degrees, and a full turn takes 8 seconds.
    void update(float dt) override { setRotation(getRotation() + speed_ * dt); }

private:
    // Degrees per second, as handed to init; zero means no turning.
    float speed_ = 0;
};

}  // namespace

engine::Scene* buildSpritesScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(30, 30, 40, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const float row1 = win.height * 0.7f, row2 = win.height * 0.3f;
    // Sixths of the width give five columns with one step left free at each side; a width of 1024
    // puts them about 171 apart.
    const float step = win.width / 6;
    // Eight of the nine sprites share this texture. Flip, tint, opacity and scale are set on the
    // sprite, so one variant does not alter the others.
    engine::Texture2D* badge = badgeTexture();

    engine::Sprite* plain = engine::Sprite::createWithTexture(badge);
    plain->setPosition(step, row1);
    scene->addChild(plain);

    engine::Sprite* rotated = engine::Sprite::createWithTexture(badge);
    rotated->setPosition(step * 2, row1);
    rotated->setRotation(30);
    scene->addChild(rotated);

    engine::Sprite* flippedX = engine::Sprite::createWithTexture(badge);
    flippedX->setPosition(step * 3, row1);
    flippedX->setFlippedX(true);
    scene->addChild(flippedX);

    engine::Sprite* flippedY = engine::Sprite::createWithTexture(badge);
    flippedY->setPosition(step * 4, row1);
    flippedY->setFlippedY(true);
    scene->addChild(flippedY);

    engine::Sprite* tinted = engine::Sprite::createWithTexture(badge);
    tinted->setPosition(step * 5, row1);
    tinted->setColor(engine::Color3B(120, 255, 120));
    scene->addChild(tinted);

    SpinningSprite* spinning = SpinningSprite::create(badge, 45);
    spinning->setPosition(step, row2);
    scene->addChild(spinning);

    engine::Sprite* fading = engine::Sprite::createWithTexture(badge);
    fading->setPosition(step * 2, row2);
    // The second fade ends at 255, where the first one starts, so the two-second cycle repeats
    // without a jump in opacity.
    fading->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeTo::create(1.0f, 60), engine::FadeTo::create(1.0f, 255)})));
    scene->addChild(fading);

    engine::Sprite* scaled = engine::Sprite::createWithTexture(badge);
    scaled->setPosition(step * 3, row2);
    scaled->setScale(1.5f);
    scaled->setOpacity(160);
    scene->addChild(scaled);

    // Three and a half checker widths across, two high: the picture repeats.
    engine::Sprite* repeated = engine::Sprite::createWithTexture(checkerTexture(), engine::Rect(0, 0, 224, 128));
    // The picture is 224 wide, so it is centred between columns to stay clear of the scaled badge
    // and the right edge. At a width of 1024 it spans roughly 673 to 897.
    repeated->setPosition(step * 4.6f, row2);
    scene->addChild(repeated);
    return scene;
}

}  // namespace gallery
