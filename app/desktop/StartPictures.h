// The headless run with a screenshot folder and no script: plays the start of the game in fixed
// frames and writes one picture of the splash and one of the main menu, timed against the splash's
// fixed length and the scene fade.
#pragma once

#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "engine/platform/ApplicationDelegate.h"
#include "framework/SplashScreenView.h"

#include <string>

namespace desktop {

// Frame times (seconds from launch) of the two pictures: the maker's logo risen into place, then the
// menu half a second after the fade into it has ended.
constexpr float SPLASH_PICTURE_TIME = 1.4f;
constexpr float MENU_PICTURE_TIME = SplashScreenView::DURATION + engine::Stage::TRANSITION_DURATION + 0.5f;

// Launches the application, writes DIR/splash.png and DIR/main-menu.png, then moves the application
// to the background as a quit would. The process exit code: 0, or 1 when the launch or a write failed.
int writeStartPictures(engine::SdlHost& host, engine::ApplicationDelegate& application, const std::string& dir);

}  // namespace desktop
