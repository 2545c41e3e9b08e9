// The splash screen's four pictures and their fixed timeline; reports the end to its controller.
#pragma once

#include "framework/GWView.h"

namespace engine {
class Sprite;
}

class SplashScreen;

class SplashScreenView : public GWView {
public:
    // Seconds from the view's first frame to onSplashScreenEnd: the logo's 1.25 s rise and fade-in,
    // 0.25 s hold, 0.625 s fade-out, 0.625 s and 0.25 s waits.
    static constexpr float DURATION = 3.0f;

    // The picture files no other screen shows: shown once a launch, they are not read ahead again.
    static constexpr const char* SPLASH = "DMCsplash.png";
    static constexpr const char* SPLASH_LOGO = "DMCsplashLogo.png";

    static SplashScreenView* create();
    bool init() override;

    void setParentSplashScreen(SplashScreen* parent) { parentSplashScreen = parent; }
    void onSplashScreenEnd();

private:
    SplashScreen* parentSplashScreen = nullptr;
    engine::Sprite* splash = nullptr;
    engine::Sprite* splashLogo = nullptr;
    engine::Sprite* background = nullptr;
    engine::Sprite* gameLogo = nullptr;
};
