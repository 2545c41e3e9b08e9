// The headless run with a screenshot folder and no script: plays the start of the game in fixed
// frames and writes one picture of the splash and one of the main menu. Knows no scene by type;
// it only times the pictures against the splash's fixed length.
#pragma once

#include "engine/host/SdlHost.h"
#include "engine/platform/ApplicationDelegate.h"

#include <string>

namespace desktop {

// Frame times (seconds from launch) of the two pictures: the maker's logo in place, then the menu
// after the scene manager's fade has ended.
constexpr float SPLASH_PICTURE_TIME = 1.4f;
constexpr float MENU_PICTURE_TIME = 4.5f;

// Launches the application, writes DIR/splash.png and DIR/main-menu.png, then moves the application
// to the background as a quit would. The process exit code: 0, or 1 when the launch or a write failed.
int writeStartPictures(engine::SdlHost& host, engine::ApplicationDelegate& application, const std::string& dir);

}  // namespace desktop
