#include "application/GameApplication.h"

#include "audio/AudioManager.h"
#include "baccarat/BaccaratModuleGame.h"
#include "deals/OVDeals.h"
#include "engine/files/FileUtils.h"
#include "engine/host/Stage.h"
#include "framework/GWModuleFramework.h"
#include "framework/GameFonts.h"
#include "framework/SplashScreen.h"
#include "platform/LanguageChoice.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWUserDataSave.h"
#include "shell/MainMenuScene.h"

GameApplication* GameApplication::getInstance() {
    static GameApplication* const application = new GameApplication();
    return application;
}

bool GameApplication::applicationDidFinishLaunching() {
    OVDeals::sharedDeals()->config(engine::FileUtils::getInstance().getWritablePath(), DEALS_PLATFORM_ANDROID,
                                   PACKAGE_ID);
    engine::Stage& stage = engine::Stage::getInstance();
    if (!stage.hasSurface() && !stage.createSurface(SURFACE_TITLE)) return false;
    // The language picks the texts and the lettered pictures' folders, so it comes before the first screen.
    LanguageChoice::apply();
    GameFonts::installFontFallbacks();
    SplashScreenScene::setNextScene([] { return MainMenuScene::create(true); });
    GWModuleFramework* framework = GWModuleFramework::sharedFramework();
    framework->startGame(Baccarat::BaccaratModuleGame::create(), true);
    // After the splash is handed over, so the menu it opens shows the loaded balance.
    loadUserData();
    // While the splash plays, the pictures of the screens after it decode on workers; asked for from
    // the second frame, so the first (the splash) waits for nothing it does not show.
    stage.runOnMainThread(
        [&stage, framework] { stage.runOnMainThread([framework] { framework->preloadScreenPictures(); }); });
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    saveUserData();
    engine::Stage::getInstance().stopAnimation();
    if (AudioManager* audio = AudioManager::getInstance()) audio->pauseAllSoundsAndMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Stage::getInstance().startAnimation();
    if (AudioManager* audio = AudioManager::getInstance()) audio->resumeAllSoundsAndMusic();
    GWHelperFunctions::checkForDailyTicket();
    GWHelperFunctions::checkRedeemCodeQueue();
}
