// A card drawn on real GL: its face, its back, and the narrowed card halfway
// through the turn, probed at a few pixels of the frame.
#include "engine/gl/OffscreenFixture.h"

#include "cards/Card.h"
#include "engine/files/FileUtils.h"

namespace {

// 160 design points over the 64-pixel frame: a card (100 x 140 points) centred at (80, 80).
constexpr float kPoints = 160;
constexpr float kPixelsPerPoint = OffscreenFixture::kSize / kPoints;

bool isCream(const engine::Color4B& c) { return c.r > 200 && c.g > 195 && c.b > 180; }
bool isBurgundy(const engine::Color4B& c) { return c.r > c.g + 40 && c.r > c.b + 20 && c.r < 200; }

class CardPixels : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({"CardResources/Medium"});
        useDesignSize(kPoints);
        card = Card::create(CARD_VALUE_TWO, CARD_SUIT_CLUBS);
        card->setPosition(80, 80);
        scene_->addChild(card);
    }
    // The pixel under a design point.
    engine::Color4B at(float x, float y) const {
        return pixel(static_cast<int>(x * kPixelsPerPoint), static_cast<int>(y * kPixelsPerPoint));
    }

    Card* card = nullptr;
};

TEST_F(CardPixels, FaceUpShowsTheCreamFaceAndFaceDownTheBurgundyBack) {
    drawFrame();
    EXPECT_TRUE(isCream(at(80, 80))) << at(80, 80);
    EXPECT_TRUE(isCream(at(55, 80))) << at(55, 80);
    EXPECT_TRUE(near(at(20, 80), kBlack)) << at(20, 80);

    card->showFace(false, true);
    for (int i = 0; i < 30; ++i)
        drawFrame();
    EXPECT_TRUE(isBurgundy(at(80, 80))) << at(80, 80);
    EXPECT_TRUE(isBurgundy(at(55, 80))) << at(55, 80);
    EXPECT_TRUE(near(at(20, 80), kBlack)) << at(20, 80);
}

TEST_F(CardPixels, HalfwayThroughTheFirstHalfTheCardIsHalfAsWide) {
    card->showFace(false, true);
    drawFrame();        // the turn starts at elapsed 0
    drawFrame(0.075f);  // half of the 0.15 s first half
    EXPECT_TRUE(isCream(at(80, 80))) << at(80, 80);
    EXPECT_TRUE(isCream(at(60, 80))) << at(60, 80);       // inside the quarter width
    EXPECT_TRUE(near(at(40, 80), kBlack)) << at(40, 80);  // outside it, inside the full card
}

}  // namespace
