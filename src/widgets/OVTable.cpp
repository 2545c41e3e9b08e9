/*
 * Builds the grid and its two titles as children of one background and divides the table's size
 * among them. init makes the titles first, then the cells row by row, and sets the content size
 * last, when the things to be placed exist. The cell lists are filled only there, which lets
 * getCell and updateLayout index them by the stored counts. A title change runs updateLayout
 * again, because an empty title alters how many rows or columns share the space.
 */
#include "widgets/OVTable.h"

#include "platform/OVUtilities.h"
#include "widgets/OVLabel.h"

using engine::Color4B;

const Color4B OVTable::DEFAULT_TEXT_COLOUR = OVTableCell::DEFAULT_TEXT_COLOUR;
const Color4B OVTable::DEFAULT_BACKGROUND_COLOUR = OVTableCell::DEFAULT_BACKGROUND_COLOUR;
// Copies the address of the array, not its entries, so both names refer to the same three files.
const char* const* const OVTable::DEFAULT_FONT_FILE_NAMES = OVTableCell::DEFAULT_FONT_FILE_NAMES;

namespace {

// Titles are bold whatever style the table was given, as no style is passed in. Null is handed
// back before any property is set, and init turns it into a failure.
OVLabel* createAxisLabel(const std::string& text, float fontSize, const Color4B& colour) {
    OVLabel* label =
        OVLabel::createWithTTF(text, OVTableCell::DEFAULT_FONT_FILE_NAMES[FONT_STYLE_BOLD], static_cast<int>(fontSize),
                               engine::Size(), engine::TextHAlign::Center, engine::TextVAlign::Top);
    if (label == nullptr) return nullptr;
    // With the anchor in the middle, a position given by updateLayout is the centre of the title.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0, 0);
    label->setTextColor(colour);
    return label;
}

}  // namespace

OVTable* OVTable::create(int rows, int columns, float width, float height, const std::string& horizontalAxisText,
                         const std::string& verticalAxisText, const Color4B& textColour,
                         const Color4B& backgroundColour, eFontStyle fontStyle, float fontSize) {
    return engine::createAutoreleased<OVTable>(rows, columns, width, height, horizontalAxisText, verticalAxisText,
                                               textColour, backgroundColour, fontStyle, fontSize);
}

bool OVTable::init(int rowCount, int columnCount, float width, float height, const std::string& horizontalAxisText,
                   const std::string& verticalAxisText, const Color4B& textColour, const Color4B& backgroundColour,
                   eFontStyle style, float size) {
    if (!engine::Node::init()) return false;
    // Zero passes: a table with no rows has no cell lists, and getCell answers null for any index.
    if (rowCount < 0 || columnCount < 0 || width < 0 || height < 0) return false;
    rows = rowCount;
    columns = columnCount;
    // The scaled size is what gets stored, so getFontSize does not answer the argument given to
    // create.
    fontSize = tableFontSize(size);
    fontStyle = validFontStyle(style);
    if (!initBackground(backgroundColour)) return false;

    horizontalAxisLabel = createAxisLabel(horizontalAxisText, fontSize, textColour);
    verticalAxisLabel = createAxisLabel(verticalAxisText, fontSize, textColour);
    if (horizontalAxisLabel == nullptr || verticalAxisLabel == nullptr) return false;
    verticalAxisLabel->setRotation(-90);
    background->addChild(horizontalAxisLabel);
    background->addChild(verticalAxisLabel);

    // One empty list per row comes first and the loop appends to each, so 2 rows and 3 columns end
    // as cells[0][0] to cells[1][2].
    cells.assign(static_cast<std::size_t>(rows), {});
    for (auto& row : cells) {
        for (int c = 0; c < columns; ++c) {
            OVTableCell* cell =
                OVTableCell::create("", OVTableCell::DEFAULT_TEXT_COLOUR, OVTableCell::DEFAULT_BACKGROUND_COLOUR,
                                    OVTableCell::DEFAULT_FONT_STYLE, OVTableCell::DEFAULT_FONT_SIZE);
            if (cell == nullptr) return false;
            background->addChild(cell);
            row.push_back(cell);
        }
    }
    return setContentSize(width, height);
}

OVTableCell* OVTable::getCell(int row, int column) const {
    // Tested while still signed, because -1 cast to std::size_t would become a huge index.
    if (row < 0 || row >= rows || column < 0 || column >= columns) return nullptr;
    return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

const std::string& OVTable::getHorizontalAxisText() const { return horizontalAxisLabel->getString(); }

const std::string& OVTable::getVerticalAxisText() const { return verticalAxisLabel->getString(); }

void OVTable::setHorizontalAxisText(const std::string& text) {
    horizontalAxisLabel->setString(OVUtilities::trimString(text));
    updateLayout();
}

void OVTable::setVerticalAxisText(const std::string& text) {
    verticalAxisLabel->setString(OVUtilities::trimString(text));
    updateLayout();
}

void OVTable::updateLayout() {
    // Without the titles there is nothing to place yet, and the text getters below would
    // dereference null.
    if (horizontalAxisLabel == nullptr) return;
    const engine::Size& size = getContentSize();
    const int a = getVerticalAxisText().empty() ? 0 : 1;
    const int b = getHorizontalAxisText().empty() ? 0 : 1;
    const float w = size.width / static_cast<float>(columns + a);
    const float h = size.height / static_cast<float>(rows + b);

    horizontalAxisLabel->setVisible(b == 1);
    if (b == 1) horizontalAxisLabel->setPosition(size.width / 2 + static_cast<float>(a) * w, size.height - h / 2);
    verticalAxisLabel->setVisible(a == 1);
    if (a == 1) verticalAxisLabel->setPosition(w / 2, size.height / 2 - static_cast<float>(b) * h);

    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            OVTableCell* cell = cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            cell->setContentSize(w, h);
            // Positions are cell centres, with y growing upwards while rows count downwards. For
            // 400 by 300, 2 rows, 3 columns and both titles, w and h are 100: cell (0, 0) lands at
            // (150, 150) and cell (1, 2) at (350, 50).
            cell->setPosition(static_cast<float>(c + a) * w + w / 2,
                              size.height - (static_cast<float>(r + b) * h + h / 2));
        }
    }
}
