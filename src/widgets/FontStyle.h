// The three weights of the game's text font, shared by the widgets that pick a font by style.
#pragma once

enum eFontStyle : int {
    FONT_STYLE_REGULAR = 0,
    FONT_STYLE_SEMIBOLD = 1,
    FONT_STYLE_BOLD = 2,
};

// The text font's file for each style, regular to bold.
inline constexpr const char* FONT_STYLE_FILE_NAMES[FONT_STYLE_BOLD + 1] = {
    "fonts/OpenSans-Regular.ttf", "fonts/OpenSans-Semibold.ttf", "fonts/OpenSans-Bold.ttf"};

// Styles above bold (and below regular) fall back to regular.
inline eFontStyle validFontStyle(int style) {
    return style >= FONT_STYLE_REGULAR && style <= FONT_STYLE_BOLD ? static_cast<eFontStyle>(style)
                                                                   : FONT_STYLE_REGULAR;
}
