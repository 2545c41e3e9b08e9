/*
 * Builds and resizes a grid that shows when the banker hits or stands. init creates the grid,
 * writes the headings into row 0 and column 0 and fills the other cells from TABLE_DATA. Node and
 * grid have to agree on size and anchor, so setContentSize and setAnchorPoint pass each accepted
 * change to both.
 */
#include "baccarat/BaccaratThirdCardTable.h"

#include "platform/LocalizedString.h"
#include "widgets/OVTable.h"

namespace Baccarat {

const engine::Color4B BaccaratThirdCardTable::HIT_TEXT_COLOUR(0, 0, 0, 255);
const engine::Color4B BaccaratThirdCardTable::STAND_TEXT_COLOUR(0, 0, 0, 255);
const engine::Color4B BaccaratThirdCardTable::HIT_BACKGROUND_COLOUR(255, 128, 128, 255);
const engine::Color4B BaccaratThirdCardTable::STAND_BACKGROUND_COLOUR(128, 255, 128, 255);

BaccaratThirdCardTable* BaccaratThirdCardTable::create(float width, float height) {
    return engine::createAutoreleased<BaccaratThirdCardTable>(width, height);
}

BaccaratThirdCardTable* BaccaratThirdCardTable::create(const engine::Size& size) {
    return create(size.width, size.height);
}

bool BaccaratThirdCardTable::init(float width, float height) {
    if (!engine::Node::init() || width < 0 || height < 0) return false;
    table =
        OVTable::create(NUMBER_OF_ROWS + 1, NUMBER_OF_COLUMNS + 1, width, height, LocalizedString(".PlayerThirdCard"),
                        LocalizedString(".BankerScore"), OVTable::DEFAULT_TEXT_COLOUR,
                        OVTable::DEFAULT_BACKGROUND_COLOUR, OVTable::DEFAULT_FONT_STYLE, OVTable::DEFAULT_FONT_SIZE);
    if (table == nullptr) return false;
    addChild(table);

    for (int c = 1; c <= NUMBER_OF_COLUMNS; ++c)
        table->getCell(0, c)->setText(static_cast<char>('0' + c - 1));
    for (int r = 1; r <= NUMBER_OF_ROWS; ++r) {
        // Rows run down from the highest score: row 1 is labelled 8 - 1 = 7 and row 8 is labelled
        // 0.
        table->getCell(r, 0)->setText(static_cast<char>('0' + NUMBER_OF_ROWS - r));
        for (int c = 1; c <= NUMBER_OF_COLUMNS; ++c) {
            // Headings take index 0, hence the - 1: score 6 is row 2 and third card 6 is column 7,
            // giving index 10 + 6 = 16, an H.
            const char mark = TABLE_DATA[(r - 1) * NUMBER_OF_COLUMNS + (c - 1)];
            const bool hit = mark == HIT_CHAR;
            OVTableCell* cell = table->getCell(r, c);
            cell->setText(mark);
            cell->setTextColour(hit ? HIT_TEXT_COLOUR : STAND_TEXT_COLOUR);
            cell->setBackgroundColour(hit ? HIT_BACKGROUND_COLOUR : STAND_BACKGROUND_COLOUR);
        }
    }
    // The qualified call stores the size without resizing the grid again through the override.
    engine::Node::setContentSize(table->getContentSize());
    return true;
}

// Valid only after init has succeeded, since the count comes from the grid.
int BaccaratThirdCardTable::numberOfRows() const { return table->numberOfRows(); }

int BaccaratThirdCardTable::numberOfColumns() const { return table->numberOfColumns(); }

bool BaccaratThirdCardTable::setContentSize(float width, float height) {
    if (width < 0 || height < 0) return false;
    if (table == nullptr) {
        engine::Node::setContentSize(engine::Size(width, height));
        return true;
    }
    table->setContentSize(width, height);
    engine::Node::setContentSize(table->getContentSize());
    const engine::Vec2& anchor = getAnchorPoint();
    table->setPosition(width * anchor.x, height * anchor.y);
    return true;
}

void BaccaratThirdCardTable::setAnchorPoint(const engine::Vec2& anchor) {
    if (table != nullptr) {
        table->setAnchorPoint(anchor);
        const engine::Size& size = getContentSize();
        // With the same anchor on both, this offset lays the grid over the node's own area: at
        // width 300 and anchor 0.5 it sits at 150 and spans 0 to 300.
        table->setPosition(size.width * anchor.x, size.height * anchor.y);
    }
    engine::Node::setAnchorPoint(anchor);
}

}  // namespace Baccarat
