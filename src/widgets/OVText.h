// The text styles, fonts, sizes and colours of the general widget set.
#pragma once

#include <string>

#include "engine/base/Color.h"

namespace OVText {

enum FontStyle { Regular = 0, SemiBold = 1, Bold = 2, ExtraBold = 3 };

extern const char* const fontStyleNames[4];
extern const char* const fontFileNames[4];

constexpr int defaultFontStyle = Regular;
extern const char* const defaultFontStyleName;
extern const char* const defaultFontFileName;

constexpr int defaultFontSize = 30;
constexpr int fontSizeTiny = 16;
constexpr int fontSizeSmall = 22;
constexpr int fontSizeMedium = 26;
constexpr int fontSizeLarge = 30;
constexpr int fontSizeExtraLarge = 40;
constexpr int fontSizeHuge = 52;
constexpr int defaultTextOutlineSize = 2;

extern const engine::Color4B regularTextColour;
extern const engine::Color4B defaultTextColour;
extern const engine::Color4B alternateTextColour;
extern const engine::Color4B defaultTextOutlineColour;
extern const engine::Color4B defaultBackgroundColour;

bool isValid(int style);
// The style's name, or "Invalid".
const char* toString(int style);
// Null for an invalid style.
const char* getFontFileName(int style);
// A style name in any letter case, trimmed; -1 for anything else or null.
int parseFrom(const char* text);
int parseFrom(const std::string& text);
const char* getFontFileNameFromStyle(const char* text);

}  // namespace OVText
