/*
 * Checks the chart that shows whether the banker hits or stands for each third card the player can
 * draw. The chart is built at a given size and its inner table is read back cell by cell. Every
 * score and card pair is compared with bankerDraws, a few cells are pinned to literal texts and
 * colours, and the last test resizes the chart and reads the table's size and rectangle.
 */
#include "baccarat/BaccaratRules.h"
#include "baccarat/BaccaratThirdCardTable.h"
#include "engine/host/Stage.h"
#include "widgets/OVTable.h"

#include <gtest/gtest.h>

using namespace Baccarat;

namespace {

class ThirdCardChart : public ::testing::Test {
protected:
    // The stage is a shared singleton, so it is reset before each test to keep state from the
    // previous one out.
    void SetUp() override { engine::Stage::getInstance().reset(); }
};

}  // namespace

TEST_F(ThirdCardChart, EveryCellAgreesWithTheBankersDrawingRule) {
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(600, 480);
    ASSERT_NE(chart, nullptr);
    OVTable* table = chart->getTable();
    EXPECT_EQ(chart->numberOfRows(), 9);
    EXPECT_EQ(chart->numberOfColumns(), 11);
    EXPECT_EQ(table->getCell(0, 0)->getText(), "");
    for (int card = 0; card <= 9; ++card)
        EXPECT_EQ(table->getCell(0, card + 1)->getText(), std::to_string(card));
    for (int score = 7; score >= 0; --score) {
        // Scores run downwards from 7 under the header row: score 7 is row 1 and score 0 is row 8.
        const int row = 8 - score;
        EXPECT_EQ(table->getCell(row, 0)->getText(), std::to_string(score));
        for (int card = 0; card <= 9; ++card) {
            SCOPED_TRACE("banker " + std::to_string(score) + ", card " + std::to_string(card));
            const OVTableCell* cell = table->getCell(row, card + 1);
            const bool hit = bankerDraws(score, card);
            EXPECT_EQ(cell->getText(), hit ? "H" : "S");
            EXPECT_EQ(cell->getBackgroundColour(), hit ? BaccaratThirdCardTable::HIT_BACKGROUND_COLOUR
                                                       : BaccaratThirdCardTable::STAND_BACKGROUND_COLOUR);
            EXPECT_EQ(cell->getTextColour(), engine::Color4B(0, 0, 0, 255));
        }
    }
}

TEST_F(ThirdCardChart, NamedCellsReadAsThePlayerSeesThem) {
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(600, 480);
    ASSERT_NE(chart, nullptr);
    // Banker 3 against an 8 stands on light green; banker 6 against a 7 hits on light red.
    const OVTableCell* standing = chart->getTable()->getCell(8 - 3, 8 + 1);
    EXPECT_EQ(standing->getText(), "S");
    EXPECT_EQ(standing->getBackgroundColour(), engine::Color4B(128, 255, 128, 255));
    // Row 8 - 6 = 2 is banker 6, and column 7 + 1 = 8 is card 7, because column 0 holds the
    // scores.
    const OVTableCell* hitting = chart->getTable()->getCell(8 - 6, 7 + 1);
    EXPECT_EQ(hitting->getText(), "H");
    EXPECT_EQ(hitting->getBackgroundColour(), engine::Color4B(255, 128, 128, 255));
    EXPECT_EQ(chart->getTable()->getHorizontalAxisText(), "Player's Third Card");
    EXPECT_EQ(chart->getTable()->getVerticalAxisText(), "Banker's Score");
}

TEST_F(ThirdCardChart, SizeAndAnchorCarryToTheGridAndNegativeSizesAreRefused) {
    EXPECT_EQ(BaccaratThirdCardTable::create(-1, 10), nullptr);
    BaccaratThirdCardTable* chart = BaccaratThirdCardTable::create(engine::Size(600, 480));
    ASSERT_NE(chart, nullptr);
    chart->setAnchorPoint(engine::Vec2(0.5f, 1));
    EXPECT_TRUE(chart->setContentSize(300, 240));
    // A refused size must leave the earlier one in force, so the width below is still 300 and not
    // -1.
    EXPECT_FALSE(chart->setContentSize(-1, 240));
    EXPECT_FLOAT_EQ(chart->getContentSize().width, 300);
    EXPECT_FLOAT_EQ(chart->getTable()->getContentSize().height, 240);
    // The grid's background covers the chart's own rectangle.
    const engine::Rect box = chart->getTable()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 0);
    EXPECT_FLOAT_EQ(box.getMaxY(), 240);
}
