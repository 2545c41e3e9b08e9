/*
 * Checks the arithmetic that places a window and its frame inside a screen's usable area, and the
 * text form in which a placement is kept. One function picks the default size and position,
 * another adjusts a remembered placement to the present screen, and a format and parse pair turns
 * it into text and back. Positions and sizes are those of the window's content, so the frame's
 * borders must be added on each side before comparing with the screen.
 */
#include "engine/host/WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

using engine::Rect;
using engine::Size;
using engine::WindowFrame;
using engine::WindowPlacement;

const Size DESIGN(1024, 768);
// The frame takes 22 pixels above and 5 below, 27 of height in all, and 1 on each side.
const WindowFrame OPENBOX{1, 22, 1, 5};

TEST(WindowPlacement, TheDefaultIsTheLargestFourByThreeWhoseFramedWindowFitsCappedAtTheDesignSize) {
    const struct {
        const char* screen;
        Rect usable;
        int width, height;
    } cases[] = {
        {"1280x800, no panel: 768 + 27 fits", Rect(0, 0, 1280, 800), 1024, 768},
        {"1280x800 under a 30-pixel panel", Rect(0, 30, 1280, 770), 991, 743},
        {"1366x768 laptop", Rect(0, 0, 1366, 768), 988, 741},
        {"1024x600 netbook", Rect(0, 0, 1024, 600), 764, 573},
        {"4K", Rect(0, 0, 3840, 2160), 1024, 768},
    };
    // The height left after the frame decides these rows. With 770 usable, 770 - 27 = 743, and 743
    // * 4 / 3 = 990.67 rounds to 991. With 800 usable, 773 would fit, so the cap of 768 applies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        const WindowPlacement placed = engine::defaultPlacement(c.usable, OPENBOX, DESIGN);
        EXPECT_EQ(placed.width, c.width);
        EXPECT_EQ(placed.height, c.height);
        // Centred, and the frame inside the usable area.
        EXPECT_GE(placed.y - OPENBOX.top, c.usable.origin.y);
        EXPECT_LE(placed.y + placed.height + OPENBOX.bottom, c.usable.getMaxY());
        EXPECT_GE(placed.x - OPENBOX.left, c.usable.origin.x);
        EXPECT_LE(placed.x + placed.width + OPENBOX.right, c.usable.getMaxX());
        EXPECT_FALSE(placed.fullscreen);
    }
}

TEST(WindowPlacement, ARememberedPlaceIsKeptWhereItFitsAndBroughtBackWhereItDoesNot) {
    const Rect screen(0, 0, 1280, 800);
    const WindowPlacement kept{100, 50, 800, 600, true};
    // A placement that fits comes back whole, its fullscreen flag included.
    EXPECT_EQ(engine::fitInto(kept, screen, OPENBOX), kept);
    // Left on a display that is gone: moved back in.
    const WindowPlacement away = engine::fitInto({3000, -400, 800, 600, false}, screen, OPENBOX);
    // Each axis moves only as far as it must: x stops at the right edge, 1280 - 1 - 800 = 479, and
    // y at the top, just under the 22-pixel title.
    EXPECT_EQ(away.x, 1280 - 1 - 800);
    EXPECT_EQ(away.y, 22);
    // Larger than this screen: shrunk to what fits, keeping its shape.
    const WindowPlacement large = engine::fitInto({0, 0, 1600, 1200, false}, screen, OPENBOX);
    // 800 - 27 = 773 high, and 773 * 4 / 3 rounds to 1031. The design size is no cap here: 1031 is
    // wider than 1024.
    EXPECT_EQ(large.height, 773);
    EXPECT_EQ(large.width, 1031);
}

TEST(WindowPlacement, TheFileRoundTripsAndAnythingIncompleteOrTinyIsIgnored) {
    // The negative x must survive, since reading and writing do not fit the window to a screen.
    const WindowPlacement placement{-10, 40, 900, 675, true};
    const std::string text = engine::formatWindowPlacement(placement);
    EXPECT_EQ(text, "x=-10\ny=40\nwidth=900\nheight=675\nfullscreen=1\n");
    EXPECT_EQ(engine::parseWindowPlacement(text), placement);
    // In order: nothing at all, no fullscreen line, a width of 9, and a y that is not a number.
    // One bad field discards the whole placement.
    for (const char* bad : {"", "x=1\ny=2\nwidth=900\nheight=675\n", "x=1\ny=2\nwidth=9\nheight=675\nfullscreen=0\n",
                            "x=1\ny=two\nwidth=900\nheight=675\nfullscreen=0\n"})
        EXPECT_EQ(engine::parseWindowPlacement(bad), std::nullopt) << bad;
}

}  // namespace
