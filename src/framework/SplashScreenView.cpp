/*
 * Plays the splash as a set of engine actions started together in init, with no per-frame code of
 * its own. Four centred pictures run separate sequences that share the same durations, which is
 * what keeps the two fades in step. The splash logo's sequence is the longest and carries the
 * callback that tells the controller the splash is over.
 */
#include "framework/SplashScreenView.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/host/Stage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/SplashScreen.h"

namespace {

constexpr float RISE = 1.25f;
constexpr float HOLD = 0.25f;
constexpr float FADE = 0.625f;
constexpr const char* BACKGROUND = "background.png";
constexpr const char* GAME_LOGO = "gameLogo.png";
constexpr float CROSS_FADE_START = RISE + HOLD;
// 1.25 + 0.25 + 0.625 + 0.625 + 0.25 = 3.0. These values are exact in binary floating point, so
// comparing with == is sound here; a duration such as 0.1 could break it by rounding.
static_assert(RISE + HOLD + FADE + FADE + HOLD == SplashScreenView::DURATION, "the logo's timeline ends the splash");

// A missing picture leaves an empty sprite, so the timeline (and the way to the menu) still runs.
engine::Sprite* picture(const char* fileName) {
    if (engine::Sprite* sprite = engine::Sprite::create(fileName)) return sprite;
    return engine::Sprite::create();
}

}  // namespace

SplashScreenView* SplashScreenView::create() { return engine::createAutoreleased<SplashScreenView>(); }

bool SplashScreenView::init() {
    if (!GWView::init()) return false;
    // The pictures (and atlas pages) decode side by side rather than one after the other.
    engine::SpriteFrameCache::getInstance().preloadPictures({SPLASH, SPLASH_LOGO, BACKGROUND, GAME_LOGO});
    const engine::Size window = engine::Stage::getInstance().getWinSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);

    splash = picture(SPLASH);
    splash->setPosition(centre);
    splash->setOpacity(255);
    addChild(splash);

    splashLogo = picture(SPLASH_LOGO);
    splashLogo->setPosition(window.width / 2, 0.45f * window.height);
    // Rises from 45 % of the window height to the middle, slowing towards the end, while the
    // fade-in started below takes the same 1.25 s.
    splashLogo->runAction(engine::EaseOut::create(engine::MoveTo::create(RISE, centre), 4));
    splashLogo->setOpacity(0);
    addChild(splashLogo);

    background = picture(BACKGROUND);
    background->setPosition(centre);
    background->setOpacity(0);
    // Order -1 draws it behind the splash, although it is added later, so it comes through as the
    // splash fades.
    addChild(background, -1);

    gameLogo = picture(GAME_LOGO);
    gameLogo->setPosition(centre);
    gameLogo->setOpacity(0);
    addChild(gameLogo);

    splash->runAction(engine::Sequence::create(
        {engine::DelayTime::create(RISE), engine::DelayTime::create(HOLD), engine::FadeOut::create(FADE)}));
    // Fades in until 1.25 s, holds until 1.5 s and fades out until 2.125 s. The two remaining
    // waits keep the invisible logo running to 3.0 s, leaving the game's logo 0.875 s at full
    // opacity before the callback.
    splashLogo->runAction(engine::Sequence::create({engine::FadeIn::create(RISE), engine::DelayTime::create(HOLD),
                                                    engine::FadeOut::create(FADE), engine::DelayTime::create(FADE),
                                                    engine::DelayTime::create(HOLD),
                                                    engine::CallFunc::create([this] { onSplashScreenEnd(); })}));
    background->runAction(
        engine::Sequence::create({engine::DelayTime::create(CROSS_FADE_START), engine::FadeIn::create(FADE)}));
    gameLogo->runAction(
        engine::Sequence::create({engine::DelayTime::create(CROSS_FADE_START), engine::FadeIn::create(FADE)}));
    return true;
}

void SplashScreenView::onSplashScreenEnd() {
    if (parentSplashScreen != nullptr) parentSplashScreen->onSplashScreenEnd();
}
