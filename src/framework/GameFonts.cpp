/*
 * Each call asks the framework for its game module afresh, so the answers change from the defaults
 * to the game's own as soon as startGame has registered one.
 */
#include "framework/GameFonts.h"

#include "framework/GWModuleFramework.h"
#include "platform/GWScreenSize.h"

namespace {

const GWModuleGame* game() { return GWModuleFramework::sharedFramework()->getGameModule(); }

}  // namespace

namespace GameFonts {

std::string headerFont() { return game() ? game()->getHeaderFont() : GWModuleGame::DEFAULT_HEADER_FONT; }

std::string defaultFont() { return game() ? game()->getDefaultFont() : GWModuleGame::DEFAULT_DEFAULT_FONT; }

std::string buttonFont() { return game() ? game()->getButtonFont() : GWModuleGame::DEFAULT_BUTTON_FONT; }

float fontSizeMultiplier() { return game() ? game()->getFontSizeMultiplier() : 1.0f; }

int scaledFontSize(float size) {
    // The product is cut, not rounded: 15 times 1.25 is 18.75, and dynamicFontSize receives 18.
    return GWHelperFunctions::dynamicFontSize(static_cast<int>(size * fontSizeMultiplier()));
}

}  // namespace GameFonts
