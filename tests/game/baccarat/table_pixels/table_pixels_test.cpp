// Pixel probes of the table where the picture is what matters: the chosen zone lights up, the
// winner tag lands on the winning hand, and the drawing chart's cells are red for hit and green for
// stand. Drawn on a real 1024 x 768 offscreen window.
#include "TableFixture.h"
#include "baccarat/BaccaratThirdCardTable.h"
#include "engine/gl/OffscreenFixture.h"
#include "engine/scene/Sprite.h"
#include "shell/GWUserData.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopupOptions.h"
#include "shell/HeaderPopupShop.h"
#include "shell/RedeemPopup.h"
#include "widgets/GWDramaticSprite.h"
#include "widgets/OVTable.h"

#include <functional>
#include <vector>

using namespace Baccarat;
using namespace cards;

namespace {

class TablePixels : public TableFixture {
protected:
    static void SetUpTestSuite() {
        TableFixture::SetUpTestSuite();
        engine::HostOptions options;
        options.windowWidth = static_cast<int>(WIDTH);
        options.windowHeight = static_cast<int>(HEIGHT);
        options.headless = true;
        host = std::make_unique<engine::SdlHost>(options);
        ASSERT_TRUE(host->open());
    }
    static void TearDownTestSuite() { host.reset(); }

    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_TRUE(host && engine::gl::isAvailable());
        stage().setRenderer(&host->renderer());
    }

    static int brightness(engine::Color4B c) { return c.r + c.g + c.b; }
    static bool near(engine::Color4B a, engine::Color4B b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    }
    static engine::Color4B at(engine::Vec2 point) {
        return readPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    static std::unique_ptr<engine::SdlHost> host;
};

std::unique_ptr<engine::SdlHost> TablePixels::host;

}  // namespace

TEST_F(TablePixels, TheChosenZoneLightsUpAndTheOthersDoNot) {
    ASSERT_NE(openTable(10, 500), nullptr);
    // A point of felt inside each zone, between the hand row and the notes.
    auto feltOf = [&](int zone) {
        const engine::Rect box = table->getZoneHighlight(zone)->getBoundingBox();
        return engine::Vec2(box.getMidX(), 0.43f * HEIGHT);
    };
    frames(1);
    int before[GameplayScene::NUMBER_OF_ZONES];
    for (int zone = 0; zone < GameplayScene::NUMBER_OF_ZONES; ++zone)
        before[zone] = brightness(at(feltOf(zone)));
    tap(table->getZoneButton(BET_ZONE_TIE));
    frames(1);
    EXPECT_GT(brightness(at(feltOf(BET_ZONE_TIE))), before[BET_ZONE_TIE] + 15);
    EXPECT_NEAR(brightness(at(feltOf(BET_ZONE_PLAYER))), before[BET_ZONE_PLAYER], 6);
    EXPECT_NEAR(brightness(at(feltOf(BET_ZONE_BANKER))), before[BET_ZONE_BANKER], 6);
}

TEST_F(TablePixels, TheWinnerTagLandsOnTheWinningHandOnly) {
    ASSERT_NE(openTable(10, 500), nullptr);
    chooseZoneAndChip(BET_ZONE_BANKER, 0);
    stackShoe({KING, NINE, FIVE, NINE});
    const engine::Vec2 banker = table->getBankerHand()->getPosition();
    const engine::Vec2 player = table->getPlayerHand()->getPosition();
    deal();
    playUntilResult();
    frames(90);  // the tag's entrance and echo are over
    ASSERT_TRUE(table->getWinnerTag()->isVisible());
    const engine::Color4B tag = at(banker);
    // The tag's plate is a deep red; a card's face (what lies under the player's tag place) is light.
    EXPECT_GT(tag.r, tag.g + 40) << tag;
    EXPECT_GT(brightness(at(player)), 500) << at(player);
}

TEST_F(TablePixels, ChartCellsAreRedWhereTheBankerHitsAndGreenWhereHeStands) {
    ASSERT_NE(openTable(10, 500), nullptr);
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(600, 480);
    ASSERT_NE(chart, nullptr);
    chart->setAnchorPoint(engine::Vec2(0, 0));
    chart->setPosition(200, 100);
    table->addChild(chart, 1000);
    frames(1);
    const OVTable* grid = chart->getTable();
    for (int score = 0; score <= 7; ++score) {
        for (int card = 0; card <= 9; ++card) {
            const OVTableCell* cell = grid->getCell(8 - score, card + 1);
            // Off the letter, inside the cell: a quarter of the way in from its lower-left corner.
            const engine::Size size = cell->getContentSize();
            const engine::Vec2 probe = cell->getParent()->convertToWorldSpace(
                cell->getPosition() + engine::Vec2(-size.width / 4, -size.height / 4));
            const engine::Color4B seen = at(probe);
            const bool hit = bankerDraws(score, card);
            EXPECT_TRUE(near(seen, hit ? engine::Color4B(255, 128, 128, 255) : engine::Color4B(128, 255, 128, 255)))
                << "banker " << score << ", card " << card << ": " << seen;
        }
    }
}

namespace {

// Heights of the bands of blank (near-white, right across) rows of the frame, top first.
std::vector<int> blankBands(int width, int height) {
    std::vector<std::uint8_t> frame(static_cast<std::size_t>(width) * height * 4);
    engine::gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, frame.data());
    std::vector<int> bands;
    int run = 0;
    for (int y = height - 1; y >= 0; --y) {
        bool blank = true;
        for (int x = width / 20; blank && x < width - width / 20; ++x) {
            const std::uint8_t* p = &frame[(static_cast<std::size_t>(y) * width + x) * 4];
            blank = p[0] >= 230 && p[1] >= 230 && p[2] >= 230;
        }
        if (blank) {
            ++run;
        } else if (run > 0) {
            bands.push_back(run);
            run = 0;
        }
    }
    return bands;
}

}  // namespace

TEST_F(TablePixels, HeaderPopupsLeaveAsMuchWhiteBelowTheirContentAsAbove) {
    struct Case {
        const char* name;
        std::function<HeaderPopup*()> open;
    };
    const Case cases[] = {
        {"options", [] { return HeaderPopupOptions::create(); }},
        {"redeem", [] { return RedeemPopup::createWithCode("WELCOME"); }},
        {"store", [] { return HeaderPopupShop::create(0); }},
        {"store with only the share row left",
         [] {
             GWUserData* data = GWUserData::sharedUserData();
             data->fblike = data->tfollow = data->gpfollow = true;
             return HeaderPopupShop::create(0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(openTable(10, 500), nullptr);
        HeaderPopup* popup = c.open();
        ASSERT_TRUE(HeaderBar::getCurrentInstance()->openPopup(popup));
        frames(2);
        const std::vector<int> bands = blankBands(static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
        ASSERT_GE(bands.size(), 2u);
        // The first band lies between the title's frame and the content, the last between the content
        // and the bottom trim.
        EXPECT_NEAR(bands.back(), bands.front(), 8)
            << "above " << bands.front() << ", below " << bands.back();
        popup->onCloseButtonPressed();
        frames(1);
    }
}
