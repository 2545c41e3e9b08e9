/*
 * Tests an image button on a running stage: which picture it shows, how large its hit area is and
 * when a touch becomes a click. The fixture writes three solid pictures, builds one button from
 * them and records its touch events and clicks. Tests press, move and release in design points,
 * step a frame after each so the stage can act on it, then compare the shown picture, the event
 * list and the click count.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageButton.h"
#include "engine/ui/ScrollView.h"
#include "picture_files.h"
#include "stage_driver.h"

#include <vector>

namespace {

using engine::ImageButton;
using engine::Size;
using engine::TouchEventType;
using engine::Vec2;

// A 100 x 40 button centred at (200, 200): it covers x 150..250, y 180..220.
class ImageButtonTest : public testing_support::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The path of each picture serves as its identity in shownFile(). The disabled one is half
        // the size of the others, so stretching it to the button gives a scale that can be told
        // from 1.
        normal = pictures.write("normal.png", 100, 40, 200, 0, 0);
        pressed = pictures.write("pressed.png", 100, 40, 0, 200, 0);
        disabled = pictures.write("disabled.png", 50, 20, 90, 90, 90);
        button = ImageButton::create(normal, pressed, disabled);
        ASSERT_NE(button, nullptr);
        button->setPosition(Vec2(200, 200));
        button->addTouchEventListener([this](engine::Ref*, TouchEventType type) { events.push_back(type); });
        button->addClickEventListener([this](engine::Ref* sender) {
            EXPECT_EQ(sender, button);
            ++clicks;
        });
        scene->addChild(button);
    }
    // Gives an empty string when there is no picture or texture, so a comparison fails instead of
    // following a null pointer.
    std::string shownFile() const {
        engine::Sprite* shown = button->getShownPicture();
        return shown && shown->getTexture() ? shown->getTexture()->getPath() : "";
    }
    void tap(float x, float y) {
        began(x, y);
        frames(1);
        ended(x, y);
        frames(1);
    }

    testing_support::PictureFolder pictures;
    std::string normal, pressed, disabled;
    ImageButton* button = nullptr;
    std::vector<TouchEventType> events;
    int clicks = 0;
};

TEST_F(ImageButtonTest, TakesItsSizeFromTheNormalPictureAndRefusesMissingOnes) {
    EXPECT_EQ(button->getContentSize(), Size(100, 40));
    EXPECT_EQ(button->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(ImageButton::create("/no/such/picture.png"), nullptr);
    // One missing picture refuses the whole button, even though the normal one loads.
    EXPECT_EQ(ImageButton::create(normal, "/no/such/pressed.png"), nullptr);
    // A failed load must leave the earlier picture in place, which the path check below confirms.
    EXPECT_FALSE(button->loadTextureNormal("/no/such/picture.png"));
    EXPECT_EQ(shownFile(), normal);
}

TEST_F(ImageButtonTest, PicturesMayComeFromTexturesOrBeAbsent) {
    // Four bytes for each pixel: 30 * 10 * 4 = 1200.
    std::vector<std::uint8_t> pixels(30 * 10 * 4, 255);
    engine::Texture2D* texture = engine::Texture2D::createWithPixels(pixels.data(), 30, 10);
    ImageButton* fromTexture = ImageButton::createWithTextures(texture);
    ASSERT_NE(fromTexture, nullptr);
    EXPECT_EQ(fromTexture->getContentSize(), Size(30, 10));
    EXPECT_EQ(fromTexture->getShownPicture()->getTexture(), texture);

    // No picture at all: the size set is the hit area.
    ImageButton* bare = ImageButton::create("");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getContentSize(), Size(0, 0));
    EXPECT_EQ(bare->getShownPicture(), nullptr);
    bare->setContentSize(Size(40, 40));
    bare->setPosition(Vec2(500, 500));
    int bareClicks = 0;
    bare->addClickEventListener([&](engine::Ref*) { ++bareClicks; });
    scene->addChild(bare);
    // The 40 x 40 hit area centred at (500, 500) spans 480..520 on both axes, so this point is
    // inside it.
    tap(515, 485);
    EXPECT_EQ(bareClicks, 1);
}

TEST_F(ImageButtonTest, ClickShowsThePressedPictureWhileHeld) {
    began(200, 200);
    frames(1);
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(shownFile(), pressed);
    // Released 10 points away from the press but still on the button, which counts as a click. No
    // move was sent, so the event list holds just Began and Ended.
    ended(210, 210);
    frames(1);
    EXPECT_EQ(shownFile(), normal);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
}

TEST_F(ImageButtonTest, ReleasingOutsideCancelsTheClick) {
    began(200, 200);
    frames(1);
    // x 300 lies beyond the right edge at 250, so the highlight goes while the touch is still
    // being followed.
    moved(300, 200);
    frames(1);
    EXPECT_FALSE(button->isHighlighted());
    moved(240, 200);  // back inside: pressed again
    frames(1);
    EXPECT_TRUE(button->isHighlighted());
    moved(300, 300);
    frames(1);
    ended(300, 300);
    frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(events.back(), TouchEventType::Canceled);
}

TEST_F(ImageButtonTest, SwallowsTouchesInsideAndLetsOthersThrough) {
    int behind = 0;
    auto* listener = engine::TouchListener::create();
    // Returning false counts the touch without claiming it. The backdrop sits at z order -1,
    // behind the button, so the count rises only when the button lets a touch pass.
    listener->onTouchBegan = [&](engine::Touch*) {
        ++behind;
        return false;
    };
    auto* backdrop = engine::Node::create();
    scene->addChild(backdrop, -1);
    engine::EventDispatcher::getInstance().addListener(listener, backdrop);

    struct Case {
        const char* name;
        Vec2 point;
        bool enabled;
        bool visible;
        int clicks;
        int behind;
    };
    const Case cases[] = {
        {"inside", Vec2(160, 185), true, true, 1, 0},
        {"outside", Vec2(140, 185), true, true, 0, 1},
        {"disabled", Vec2(200, 200), false, true, 0, 1},
        {"hidden", Vec2(200, 200), true, false, 0, 1},
    };
    for (const Case& c : cases) {
        clicks = behind = 0;
        // Both flags are set on every round, so the disabled state of one case does not leak into
        // the next.
        button->setEnabled(c.enabled);
        button->setVisible(c.visible);
        tap(c.point.x, c.point.y);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        EXPECT_EQ(behind, c.behind) << c.name;
    }
}

TEST_F(ImageButtonTest, DisabledShowsTheDisabledPictureStretchedToTheButton) {
    button->setEnabled(false);
    EXPECT_EQ(shownFile(), disabled);
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 2.0f);  // 50 x 20 picture on a 100 x 40 button
    button->setEnabled(true);
    EXPECT_EQ(shownFile(), normal);
}

TEST_F(ImageButtonTest, SettingTheSizeStretchesPictureAndHitArea) {
    button->setContentSize(Size(200, 80));  // now x 100..300, y 160..240
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleY(), 2.0f);
    // The centre of the 200 x 80 button in its own coordinates.
    EXPECT_EQ(button->getShownPicture()->getPosition(), Vec2(100, 40));
    // This point is outside the first area (x from 150, y from 180), so the click proves that the
    // hit area grew along with the picture.
    tap(110, 165);
    EXPECT_EQ(clicks, 1);
    // A new picture keeps the size that was set.
    ASSERT_TRUE(button->loadTextureNormal(disabled));
    EXPECT_EQ(button->getContentSize(), Size(200, 80));
    EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 4.0f);
}

TEST_F(ImageButtonTest, OpacityAndColourReachThePictures) {
    button->setOpacity(128);
    button->setColor(engine::Color3B(100, 100, 100));
    EXPECT_EQ(button->getShownPicture()->getDisplayedOpacity(), 128);
    EXPECT_EQ(button->getShownPicture()->getDisplayedColor(), engine::Color3B(100, 100, 100));
}

TEST_F(ImageButtonTest, InsideAScrollViewOnlyItsVisiblePartCanBePressed) {
    // The button hangs half out of a 200 x 200 view at (100, 300): x 200..300 shows, x 300..400 is clipped.
    auto* view = engine::ScrollView::create();
    view->setContentSize(Size(200, 200));
    view->setPosition(Vec2(100, 300));
    scene->addChild(view);
    button->removeFromParent(false);
    // The position now counts from the view's content: 100 + 200 puts the centre at x 300, and 300
    // + 100 puts it at y 400, the height tapped below.
    button->setPosition(Vec2(200, 100));
    view->addChild(button);
    button->setContentSize(Size(200, 40));
    struct Case {
        float x;
        bool clipping;
        int clicks;
    };
    // The same point, x 350, is tried with clipping on and off: it is the clip that blocks the
    // press, not the view's bounds alone.
    for (const Case c : {Case{350, true, 0}, Case{250, true, 1}, Case{350, false, 1}}) {
        clicks = 0;
        view->setClippingEnabled(c.clipping);
        tap(c.x, 400);
        EXPECT_EQ(clicks, c.clicks) << c.x << (c.clipping ? " clipped" : " unclipped");
    }
}

TEST_F(ImageButtonTest, PressedActionZoomsThePressedPicture) {
    struct Case {
        bool pressedAction;
        float zoom;
        float heldScale;
    };
    // With the pressed action on, the held scale is 1 + zoom, here 1 + 0.1 = 1.1. With it off the
    // zoom has no effect.
    for (const Case c : {Case{false, 0.1f, 1.0f}, Case{true, 0.1f, 1.1f}, Case{true, 0.0f, 1.0f}}) {
        button->setPressedActionEnabled(c.pressedAction);
        button->setZoomScale(c.zoom);
        began(200, 200);
        frames(1);
        EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), c.heldScale);
        ended(200, 200);
        frames(1);
        EXPECT_FLOAT_EQ(button->getShownPicture()->getScaleX(), 1.0f);
    }
}

}  // namespace
