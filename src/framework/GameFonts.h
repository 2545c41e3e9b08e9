// The game module's fonts and font-size multiplier as screens and widgets use them, falling back to
// the module base's defaults while no game module is registered (galleries, tests).
#pragma once

#include <string>

namespace GameFonts {

std::string headerFont();
std::string defaultFont();
std::string buttonFont();
float fontSizeMultiplier();
// dynamicFontSize of size times the multiplier, cut to an integer first.
int scaledFontSize(float size);

// The fonts that draw what the game's faces lack (Chinese above all): Noto Sans SC, bold beside
// the heavier faces. Call before the first label opens its font.
inline constexpr const char* CJK_REGULAR_FONT = "fonts/NotoSansSC-Regular.otf";
inline constexpr const char* CJK_BOLD_FONT = "fonts/NotoSansSC-Bold.otf";
void installFontFallbacks();

}  // namespace GameFonts
