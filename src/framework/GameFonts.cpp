/*
 * Looks up the game module anew on every font query, so a module registered later takes effect
 * from the next call, and registers the fallback faces with the engine.
 */
#include "framework/GameFonts.h"

#include "engine/text/FontFallbacks.h"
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

// The fraction is dropped before the screen scaling: size 15 with multiplier 1.5 gives 22.5, so
// dynamicFontSize receives 22.
int scaledFontSize(float size) {
    return GWHelperFunctions::dynamicFontSize(static_cast<int>(size * fontSizeMultiplier()));
}

void installFontFallbacks() {
    engine::FontFallbacks::setDefault({CJK_REGULAR_FONT});
    // These faces are keyed by bare file name, without the fonts/ folder, and list the bold
    // fallback ahead of the regular one.
    for (const char* font : {"OpenSans-Semibold.ttf", "OpenSans-Bold.ttf", "OpenSans-ExtraBold.ttf",
                             "Lobster-Regular.ttf", "Pricedown.ttf", "faktos.ttf"})
        engine::FontFallbacks::set(font, {CJK_BOLD_FONT, CJK_REGULAR_FONT});
}

}  // namespace GameFonts
