/*
 * Tables of 9 rows and 11 columns are built at 1100 by 900, and the tests compare the resulting
 * cell sizes, cell centres, titles and backgrounds with hand-worked numbers. A shown title takes
 * one row or column away from the cells, so the titles decide most of the geometry. The tables
 * never enter a scene and no frame runs, so each setter must have done its layout by the time it
 * returns.
 */
#include "engine/host/Stage.h"
#include "widgets/OVLabel.h"
#include "widgets/OVTable.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;

// Without titles a cell is exactly 100 by 100, which keeps the expected numbers simple. The result
// is null when the table refuses its arguments, so callers check it first.
OVTable* makeTable(const std::string& top, const std::string& side) {
    OVTable* table =
        OVTable::create(9, 11, 1100, 900, top, side, OVTable::DEFAULT_TEXT_COLOUR, OVTable::DEFAULT_BACKGROUND_COLOUR,
                        OVTable::DEFAULT_FONT_STYLE, OVTable::DEFAULT_FONT_SIZE);
    if (table != nullptr) table->setAnchorPoint(Vec2(0, 0));
    return table;
}

// The centre of a cell in the table background's space: its background is centred on its position.
Vec2 centreOf(const OVTableCell* cell) {
    // The bounding box is in the cell's own space, so adding the cell's position carries its
    // middle over to the space the cells share.
    const engine::Rect box = cell->getBackground()->getBoundingBox();
    return cell->getPosition() + Vec2(box.getMidX(), box.getMidY());
}

class GridTable : public ::testing::Test {
protected:
    void SetUp() override { engine::Stage::getInstance().reset(); }
};

}  // namespace

TEST_F(GridTable, CellsShareTheSizeLessOneRowAndColumnPerShownTitle) {
    struct Case {
        const char* name;
        std::string top, side;
        float cellWidth, cellHeight;
        // These count from the top while the scene counts y from the bottom, hence the subtraction
        // from 900 in the checks. With both titles, row 8 has its centre at 9.5 cells down: one
        // header row, eight rows and a half.
        Vec2 first, last;  // centres of cells (0, 0) and (8, 10), in cell units from the top-left
    };
    // The side title adds a twelfth column and the top title a tenth row, so the cells shrink to
    // about 91.67 by 90.
    const float w = 1100.f / 12, h = 900.f / 10;
    const Case cases[] = {
        {"both titles", "Across", "Down", w, h, {1.5f, 1.5f}, {11.5f, 9.5f}},
        {"no titles", "", "", 100, 100, {0.5f, 0.5f}, {10.5f, 8.5f}},
        {"a title of blanks only", "  \n ", "Down", w, 100, {1.5f, 0.5f}, {11.5f, 8.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OVTable* table = makeTable(c.top, c.side);
        ASSERT_NE(table, nullptr);
        // Setting the same title a second time must not take another row from the cells.
        table->setHorizontalAxisText(c.top);
        const OVTableCell* first = table->getCell(0, 0);
        const OVTableCell* last = table->getCell(8, 10);
        EXPECT_FLOAT_EQ(first->getContentSize().width, c.cellWidth);
        EXPECT_FLOAT_EQ(first->getContentSize().height, c.cellHeight);
        EXPECT_NEAR(centreOf(first).x, c.first.x * c.cellWidth, 1e-3);
        EXPECT_NEAR(centreOf(first).y, 900 - c.first.y * c.cellHeight, 1e-3);
        EXPECT_NEAR(centreOf(last).x, c.last.x * c.cellWidth, 1e-3);
        EXPECT_NEAR(centreOf(last).y, 900 - c.last.y * c.cellHeight, 1e-3);
        // A title of blanks and line breaks is treated like an empty one: its label stays hidden
        // and no row is reserved.
        EXPECT_EQ(table->getHorizontalAxisLabel()->isVisible(), !c.top.empty() && c.top != "  \n ");
        EXPECT_EQ(table->getVerticalAxisLabel()->isVisible(), !c.side.empty());
    }
}

TEST_F(GridTable, TitlesCentreOnTheCellsPastTheHeaderRowAndColumn) {
    OVTable* table = makeTable("Across", "Down");
    ASSERT_NE(table, nullptr);
    const float w = 1100.f / 12, h = 900.f / 10;
    EXPECT_FLOAT_EQ(table->getHorizontalAxisLabel()->getPositionX(), 550 + w);
    // The header row is 90 high, so its middle lies 45 below the top edge, at y 855.
    EXPECT_FLOAT_EQ(table->getHorizontalAxisLabel()->getPositionY(), 900 - h / 2);
    EXPECT_FLOAT_EQ(table->getVerticalAxisLabel()->getPositionX(), w / 2);
    EXPECT_FLOAT_EQ(table->getVerticalAxisLabel()->getPositionY(), 450 - h);
    EXPECT_FLOAT_EQ(table->getVerticalAxisLabel()->getRotation(), -90);
}

TEST_F(GridTable, RefusesNegativeShapesAndIndicesOutsideTheGrid) {
    EXPECT_EQ(OVTable::create(-1, 11, 100, 100, "", "", OVTable::DEFAULT_TEXT_COLOUR,
                              OVTable::DEFAULT_BACKGROUND_COLOUR, OVTable::DEFAULT_FONT_STYLE, 30),
              nullptr);
    EXPECT_EQ(OVTable::create(9, 11, 100, -1, "", "", OVTable::DEFAULT_TEXT_COLOUR, OVTable::DEFAULT_BACKGROUND_COLOUR,
                              OVTable::DEFAULT_FONT_STYLE, 30),
              nullptr);
    OVTable* table = makeTable("", "");
    ASSERT_NE(table, nullptr);
    // Rows run from 0 to 8 and columns from 0 to 10. The refused indices are the nearest ones
    // outside, and the last valid cell is checked after them.
    EXPECT_EQ(table->getCell(9, 0), nullptr);
    EXPECT_EQ(table->getCell(0, -1), nullptr);
    EXPECT_EQ(table->getCell(0, 11), nullptr);
    EXPECT_NE(table->getCell(8, 10), nullptr);
    // A negative size is refused as a whole and the old size stays in force.
    EXPECT_FALSE(table->setContentSize(-5, 10));
    EXPECT_FLOAT_EQ(table->getContentSize().width, 1100);
}

TEST_F(GridTable, BackgroundCoversTheTableForAnyAnchor) {
    OVTable* table = makeTable("", "");
    ASSERT_NE(table, nullptr);
    for (Vec2 anchor : {Vec2(0, 0), Vec2(0.5f, 1), Vec2(1, 0.5f)}) {
        // Moving the anchor shifts the table against its position but not its inner space, so the
        // background must still span from 0 to 1100 and 0 to 900.
        table->setAnchorPoint(anchor);
        const engine::Rect box = table->getBackground()->getBoundingBox();
        EXPECT_FLOAT_EQ(box.getMinX(), 0);
        EXPECT_FLOAT_EQ(box.getMinY(), 0);
        EXPECT_FLOAT_EQ(box.size.width, 1100);
        EXPECT_FLOAT_EQ(box.size.height, 900);
    }
}

TEST_F(GridTable, ACellKeepsItsTextCentredAndItsColourWhenTheTextChanges) {
    OVTable* table = makeTable("", "");
    ASSERT_NE(table, nullptr);
    OVTableCell* cell = table->getCell(3, 4);
    // The colour is set once, before the texts, so that each later text change has a chance to
    // lose it.
    cell->setBackgroundColour(engine::Color4B(255, 128, 128, 255));
    for (const char* text : {"H", "A much longer text", ""}) {
        cell->setText(text);
        EXPECT_EQ(cell->getText(), text);
        const OVLabel* label = cell->getLabel();
        // The cell is 100 by 100, so the label belongs at 50, 50 however long the text is, and
        // even when it is empty.
        EXPECT_FLOAT_EQ(label->getPositionX(), 50);
        EXPECT_FLOAT_EQ(label->getPositionY(), 50);
        EXPECT_EQ(cell->getBackgroundColour(), engine::Color4B(255, 128, 128, 255));
    }
    // A single character takes its own overload and replaces the whole text.
    cell->setText('S');
    EXPECT_EQ(cell->getText(), "S");
}
