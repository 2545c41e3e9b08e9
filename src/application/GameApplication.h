// The application object the engine calls at launch and when the game moves to the background and
// back. It holds no state: what it starts (the deals client, the framework and its modules, the
// scenes) lives on its own. The library-load entry that creates it lives in the platform glue.
#pragma once

#include "engine/platform/ApplicationDelegate.h"

class GameApplication : public engine::ApplicationDelegate {
public:
    static constexpr const char* PACKAGE_ID = "com.dunmoor.baccarat";
    // The title of the drawing surface made when the host has none yet.
    static constexpr const char* SURFACE_TITLE = "Game";

    // The single application, created on the first call (at library load on the phone).
    static GameApplication* getInstance();

    // Deals client first, then the surface, the language and the font fallbacks, the framework, the game
    // module, the splash, and last the player data. False when no surface can be had.
    bool applicationDidFinishLaunching() override;
    // Saves the player data, stops the frame loop, pauses every sound and the music.
    void applicationDidEnterBackground() override;
    // Restarts the frame loop, resumes the sounds, then the daily-ticket and redeem-queue checks.
    void applicationWillEnterForeground() override;

private:
    GameApplication() = default;
};
