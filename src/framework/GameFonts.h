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

}  // namespace GameFonts
