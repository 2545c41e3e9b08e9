// The desktop game: the phone's GameApplication in a resizable window through the engine's SDL host.
// Every host flag works, the script player included; --assets DIR names the asset folder (as
// ENGINE_ASSET_PATH=DIR does; by default the one beside the program); --data-dir DIR moves the save
// folder (as ENGINE_WRITABLE_PATH=DIR does); --redeem CODE hands a redeem code over the way the phone's
// platform does, so the game redeems it once the main menu is up; --language CODE plays in that language
// whatever the system's. Headless with a --screenshot folder and no script, it writes the splash and the
// main menu. A headless run that names no data folder plays in a throwaway one, never the player's save.
// --verbose (or ENGINE_VERBOSE=1) prints the diagnostic lines.
#include "AssetCheck.h"
#include "GamePrints.h"
#include "StartPictures.h"
#include "TablePrints.h"
#include "ThrowawayDataFolder.h"

#include "application/GameApplication.h"
#include "deals/OVDeals.h"
#include "engine/files/FileUtils.h"
#include "engine/host/HostOptions.h"
#include "engine/host/ScreenshotTarget.h"
#include "engine/host/SdlHost.h"
#include "engine/host/Stage.h"
#include "platform/LanguageChoice.h"
#include "shell/GWForegroundChecks.h"
#include "shell/GWUserData.h"

#include <string>

namespace {

constexpr const char* WINDOW_TITLE = "Baccarat";
constexpr const char* ASSETS_FLAG = "--assets";
constexpr const char* DATA_DIR_FLAG = "--data-dir";
// The window's icon, drawn by the build beside the desktop icons.
constexpr const char* WINDOW_ICON = "icons/app-128.png";
constexpr const char* REDEEM_FLAG = "--redeem";
constexpr const char* LANGUAGE_FLAG = "--language";

}  // namespace

int main(int argc, char** argv) {
    engine::HostOptions::addProgramFlag(ASSETS_FLAG, true,
                                        "DIR  the folder of the game's pictures, sounds, fonts and texts");
    engine::HostOptions::addProgramFlag(DATA_DIR_FLAG, true, "DIR  the folder of the save and the other game files");
    engine::HostOptions::addProgramFlag(REDEEM_FLAG, true, "CODE  redeem a promotional code once the main menu is up");
    engine::HostOptions::addProgramFlag(LANGUAGE_FLAG, true,
                                        "CODE  play in this language (en, zh-Hans) instead of the system's");
    engine::HostOptions::setProgramVersion(GAME_VERSION);
    engine::HostOptions options;
    int exitCode = 0;
    if (!engine::HostOptions::parseCommandLine(argc, argv, options, exitCode)) return exitCode;
    const std::optional<bool> toFolder = engine::screenshotsIntoFolder("baccarat", options.screenshot);
    if (!toFolder) return 2;
    // Before any window: a game without its assets would show a black one.
    if (!desktop::prepareAssets(options.programFlag(ASSETS_FLAG))) return 1;
    if (const auto dataDir = options.programFlag(DATA_DIR_FLAG))
        engine::FileUtils::getInstance().setWritablePath(*dataDir);
    if (const auto language = options.programFlag(LANGUAGE_FLAG)) LanguageChoice::force(*language);
    // Declared before the host, so the folder outlives everything that writes into it.
    desktop::ThrowawayDataFolder throwaway;
    if (options.headless && !desktop::dataFolderNamed(options.hasProgramFlag(DATA_DIR_FLAG))) {
        if (!throwaway.make()) return 1;
        engine::FileUtils::getInstance().setWritablePath(throwaway.path());
    }

    engine::SdlHost host(options);
    if (!host.open(WINDOW_TITLE)) return 1;
    host.window().setIcon(engine::FileUtils::getInstance().fullPathForFilename(WINDOW_ICON));
    desktop::registerGamePrints();
    desktop::registerTablePrints();
    GWHelperFunctions::installGameChecks();
    // The phone's platform queues a handed-over code through the same call, with the same checks.
    if (const auto code = options.programFlag(REDEEM_FLAG)) GWUserData::sharedUserData()->addRedeemCodeToQueue(*code);
    // The platform asks for the shop's deals once it runs; here the first frame does.
    engine::Stage::getInstance().runOnMainThread([] { OVDeals::sharedDeals()->forceCheckForNewDeals(); });
    GameApplication* application = GameApplication::getInstance();
    if (options.script.empty() && options.headless && *toFolder)
        return desktop::writeStartPictures(host, *application, options.screenshot);
    return host.run(application);
}
