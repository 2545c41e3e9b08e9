/*
 * Checks how a frame size becomes a resource class, a design size and scale factors. The first two
 * tests feed plain numbers to functions that take the size as arguments. The last one goes through
 * the shared Stage, where the class sticks for the rest of the process once it is found, so its
 * steps depend on their order and it cannot be repeated with another size.
 */
#include <gtest/gtest.h>

#include "engine/host/Stage.h"
#include "engine/render/NullRenderer.h"
#include "platform/GWScreenSize.h"
#include "platform/OVUtilities.h"

namespace {

using namespace GWHelperFunctions;

// The shorter side picks the class and the orientation turns the design size. For 1080 x 1920 the
// short side 1080 gives XLarge, and as the width is not the greater the design is 1536 x 2048. A
// square counts as portrait, so 768 x 768 designs for 768 x 1024.
TEST(ScreenSize, ClassAndDesignSizeFollowTheShortSide) {
    struct Case {
        float width, height;
        int expected;
        DesignSize design;
    };
    const Case cases[] = {
        {480, 320, RESOURCE_SIZE_SMALL, {480, 320}},      {320, 480, RESOURCE_SIZE_SMALL, {320, 480}},
        {1136, 640, RESOURCE_SIZE_MEDIUM, {960, 640}},    {1024, 768, RESOURCE_SIZE_LARGE, {1024, 768}},
        {768, 768, RESOURCE_SIZE_LARGE, {768, 1024}},     {2048, 1536, RESOURCE_SIZE_XLARGE, {2048, 1536}},
        {1080, 1920, RESOURCE_SIZE_XLARGE, {1536, 2048}},
    };
    for (const Case& c : cases) {
        const int resourceSize = classifyScreen(c.width, c.height);
        EXPECT_EQ(resourceSize, c.expected) << c.width << "x" << c.height;
        const DesignSize design = designSizeFor(resourceSize, c.width > c.height);
        EXPECT_EQ(design.width, c.design.width) << c.width << "x" << c.height;
        EXPECT_EQ(design.height, c.design.height) << c.width << "x" << c.height;
    }
    EXPECT_EQ(resourceFolderName(RESOURCE_SIZE_XLARGE), "XLarge");
    // A number outside the known classes gives an empty folder name.
    EXPECT_EQ(resourceFolderName(7), "");
}

TEST(ScreenSize, OnlyALandscapeFrameStretchesTheDesignAnyOtherLetterboxesIt) {
    struct Case {
        float width, height;
        DesignSize design;
        bool letterboxed;
    };
    // The design stays landscape here whatever the frame: 720 x 1280 gets the same 1024 x 768 as
    // 1280 x 720, but letterboxed. A square is letterboxed as well.
    const Case cases[] = {
        {1024, 768, {1024, 768}, false}, {1280, 720, {1024, 768}, false}, {1136, 640, {960, 640}, false},
        {720, 1280, {1024, 768}, true},  {768, 768, {1024, 768}, true},   {1080, 1920, {2048, 1536}, true},
        {320, 480, {480, 320}, true},
    };
    for (const Case& c : cases) {
        const DesignChoice choice = designChoiceFor(c.width, c.height);
        EXPECT_EQ(choice.size.width, c.design.width) << c.width << "x" << c.height;
        EXPECT_EQ(choice.size.height, c.design.height) << c.width << "x" << c.height;
        EXPECT_EQ(choice.letterboxed, c.letterboxed) << c.width << "x" << c.height;
    }
}

// The class is fixed by the first call that finds a surface: one process-wide run.
TEST(ScreenSize, FirstClassificationSetsTheDesignResolutionOnce) {
    engine::Stage& stage = engine::Stage::getInstance();
    // A frame size without a renderer is not enough: the class stays unknown, the folder defaults
    // to Small, and nothing is fixed yet, so the call after setRenderer can still find Medium.
    stage.setFrameSize(2048, 1536);
    EXPECT_EQ(getResourceSizeForScreen(), RESOURCE_SIZE_UNKNOWN) << "no surface yet";
    EXPECT_EQ(getResourcePathForScreen(), "Small");

    engine::NullRenderer renderer;
    stage.setRenderer(&renderer);
    stage.setFrameSize(1136, 640);
    EXPECT_EQ(getResourceSizeForScreen(), RESOURCE_SIZE_MEDIUM);
    EXPECT_EQ(stage.getDesignResolutionSize().width, 960);
    EXPECT_EQ(stage.getDesignResolutionSize().height, 640);
    EXPECT_EQ(stage.getResolutionPolicy(), engine::ResolutionPolicy::FixedHeight);
    EXPECT_EQ(getResourcePathForScreen(), "Medium");
    EXPECT_EQ(scaleForRetina(), 2.0f);
    EXPECT_TRUE(isUsingPhoneResolution());
    // The window is 1136 x 640 points: dynamicSize(15) = 15 * 640 / 768.
    EXPECT_FLOAT_EQ(dynamicSize(15), 12.5f);
    // 20 * 640 / 768 is 16.67, and the font size is cut to 16, not rounded to 17.
    EXPECT_EQ(dynamicFontSize(20), 16);
    EXPECT_NEAR(OVUtilities::scaleValue(100), 100 * 640 * 0.0013021f, 1e-3);

    // A larger frame would classify as XLarge, but the class found first stays.
    stage.setFrameSize(2048, 1536);
    EXPECT_EQ(getResourceSizeForScreen(), RESOURCE_SIZE_MEDIUM);
    // The stage is reset while the local renderer it was given is still alive.
    stage.reset();
}

}  // namespace
