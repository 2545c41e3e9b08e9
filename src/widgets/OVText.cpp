/*
 * Maps text styles, passed as plain ints, to names and font files and back. Both tables are
 * indexed by the style, so they must keep the enum's order and length, and isValid checks a
 * caller's value before it is used as an index. parseFrom answers -1 for an unknown name, which
 * getFontFileName answers with null, so getFontFileNameFromStyle needs no check of its own.
 */
#include "widgets/OVText.h"

#include "platform/OVUtilities.h"

namespace OVText {

const char* const fontStyleNames[4] = {"Regular", "SemiBold", "Bold", "ExtraBold"};
const char* const fontFileNames[4] = {"OpenSans-Regular.ttf", "OpenSans-Semibold.ttf", "OpenSans-Bold.ttf",
                                      "OpenSans-ExtraBold.ttf"};
const char* const defaultFontStyleName = fontStyleNames[defaultFontStyle];
const char* const defaultFontFileName = fontFileNames[defaultFontStyle];

const engine::Color4B regularTextColour(0, 0, 0, 255);
const engine::Color4B defaultTextColour(0, 0, 0, 255);
const engine::Color4B alternateTextColour(255, 255, 255, 255);
const engine::Color4B defaultTextOutlineColour(255, 255, 255, 255);
const engine::Color4B defaultBackgroundColour(0, 0, 0, 0);

bool isValid(int style) { return style >= Regular && style <= ExtraBold; }

const char* toString(int style) { return isValid(style) ? fontStyleNames[style] : "Invalid"; }

const char* getFontFileName(int style) { return isValid(style) ? fontFileNames[style] : nullptr; }

int parseFrom(const std::string& text) {
    // Trimmed once before the loop: " bold " becomes "bold", matches "Bold" and gives 2.
    const std::string name = OVUtilities::trimString(text);
    for (int style = Regular; style <= ExtraBold; ++style)
        if (OVUtilities::compareStringsIgnoreCase(name, fontStyleNames[style]) == 0) return style;
    return -1;
}

int parseFrom(const char* text) { return text == nullptr ? -1 : parseFrom(std::string(text)); }

const char* getFontFileNameFromStyle(const char* text) { return getFontFileName(parseFrom(text)); }

}  // namespace OVText
