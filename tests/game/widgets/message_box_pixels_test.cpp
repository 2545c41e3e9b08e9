// A message box on real GL: the overlay dims the whole scene by half, the white panel sits on it
// across the full width, and closing the box gives the scene its own colours back.
#include "engine/gl/OffscreenFixture.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/ColorLayer.h"
#include "widgets/GWMessageBox.h"

namespace {

class MessageBoxPixels : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        // 768 points over the 64-pixel frame: the game's art and fonts at their Large size.
        useDesignSize(768);
        engine::FileUtils::getInstance().setSearchPaths({"GameResources/Large/", "FrameworkResources/Large/"});
        scene_->addChild(engine::ColorLayer::create(kWhite));
    }
    void TearDown() override {
        OffscreenFixture::TearDown();
        engine::FileUtils::getInstance().reset();
    }
};

TEST_F(MessageBoxPixels, TheOverlayDimsEverythingAroundThePanel) {
    const engine::Color4B dimmed(127, 127, 127, 255);
    // Above the top frame, below the bottom frame and right of the corner logo.
    const int outside[][2] = {{32, 60}, {60, 4}, {2, 62}};
    const int panel[2] = {2, 32};

    drawFrame();
    for (const auto& at : outside)
        EXPECT_TRUE(near(pixel(at[0], at[1]), kWhite)) << pixel(at[0], at[1]);

    GWMessageBox* box = GWMessageBox::show("Daily Bonus!", "A free ticket.", nullptr);
    ASSERT_NE(box, nullptr);
    drawFrame();
    drawFrame();
    for (const auto& at : outside)
        EXPECT_TRUE(near(pixel(at[0], at[1]), dimmed)) << at[0] << "," << at[1] << " " << pixel(at[0], at[1]);
    EXPECT_TRUE(near(pixel(panel[0], panel[1]), kWhite)) << pixel(panel[0], panel[1]);

    box->close();
    drawFrame();
    for (const auto& at : outside)
        EXPECT_TRUE(near(pixel(at[0], at[1]), kWhite)) << pixel(at[0], at[1]);
}

}  // namespace
