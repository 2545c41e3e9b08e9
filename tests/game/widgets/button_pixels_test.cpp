// Buttons on real GL: a button half inside a clipping region shows and reacts only in the region's
// window; its pressed picture replaces the normal one while held; a disabled one is drawn grey.
#include "engine/gl/OffscreenFixture.h"

#include "support/Touches.h"
#include "widgets/GWButton.h"
#include "widgets/GWClippingRegion.h"

namespace {

using engine::Size;
using engine::Vec2;

class ButtonPixels : public OffscreenFixture {
protected:
    static engine::Texture2D* plain(engine::Color4B colour) { return twoColours(32, 16, colour, colour, true); }

    // The design size equals the 64-pixel frame.
    void touch(engine::TouchPhase phase, Vec2 at) {
        sendTouch(phase, at);
        drawFrame();
    }
};

TEST_F(ButtonPixels, ClippedButtonShowsAndReactsOnlyInsideItsRegion) {
    // The region covers y 16..48; the button covers y 40..56, so its top half is clipped away.
    GWClippingRegion* region = GWClippingRegion::create(Vec2(16, 16), Size(32, 32));
    scene_->addChild(region);
    int releases = 0;
    GWButton* button = GWButton::create(engine::CallFunc::create([&] { ++releases; }), plain(kRed), plain(kGreen));
    button->setPosition(16, 32);  // region space: the button's centre at (32, 48) on screen
    region->addChild(button);

    drawFrame();
    EXPECT_TRUE(near(pixel(32, 44), kRed)) << pixel(32, 44);
    EXPECT_TRUE(near(pixel(32, 52), kBlack)) << pixel(32, 52);

    // A touch on the clipped half does nothing; one on the visible half shows the pressed picture.
    touch(engine::TouchPhase::Began, Vec2(32, 52));
    EXPECT_TRUE(near(pixel(32, 44), kRed)) << pixel(32, 44);
    touch(engine::TouchPhase::Ended, Vec2(32, 52));
    touch(engine::TouchPhase::Began, Vec2(32, 44));
    EXPECT_TRUE(near(pixel(32, 44), kGreen)) << pixel(32, 44);
    EXPECT_TRUE(near(pixel(32, 52), kBlack)) << pixel(32, 52);
    touch(engine::TouchPhase::Ended, Vec2(32, 44));
    EXPECT_TRUE(near(pixel(32, 44), kRed)) << pixel(32, 44);
    EXPECT_EQ(releases, 1);

    button->setEnabled(false);
    drawFrame();
    EXPECT_TRUE(near(pixel(32, 44), engine::Color4B(100, 0, 0, 255))) << pixel(32, 44);
}

}  // namespace
