// A fixed grid of text cells on a colour background, with an optional title along the top (the
// horizontal axis text) and one turned a quarter turn down the left side (the vertical axis
// text). Each title takes one row or column of cell size while its text is not empty. The grid's
// shape is fixed at creation; the table's text colour, style and size reach only the titles.
#pragma once

#include "widgets/OVTableCell.h"

#include <string>
#include <vector>

class OVTable : public OVBackgroundNode {
public:
    static const engine::Color4B DEFAULT_TEXT_COLOUR;
    static const engine::Color4B DEFAULT_BACKGROUND_COLOUR;
    static constexpr eFontStyle DEFAULT_FONT_STYLE = OVTableCell::DEFAULT_FONT_STYLE;
    static constexpr float DEFAULT_FONT_SIZE = OVTableCell::DEFAULT_FONT_SIZE;
    static const char* const* const DEFAULT_FONT_FILE_NAMES;

    // Null for negative counts or sizes.
    static OVTable* create(int rows, int columns, float width, float height, const std::string& horizontalAxisText,
                           const std::string& verticalAxisText, const engine::Color4B& textColour,
                           const engine::Color4B& backgroundColour, eFontStyle fontStyle, float fontSize);
    using engine::Node::init;
    virtual bool init(int rows, int columns, float width, float height, const std::string& horizontalAxisText,
                      const std::string& verticalAxisText, const engine::Color4B& textColour,
                      const engine::Color4B& backgroundColour, eFontStyle fontStyle, float fontSize);

    int numberOfRows() const { return rows; }
    int numberOfColumns() const { return columns; }
    // Null when either index is outside the grid.
    OVTableCell* getCell(int row, int column) const;

    const std::string& getHorizontalAxisText() const;
    const std::string& getVerticalAxisText() const;
    OVLabel* getHorizontalAxisLabel() const { return horizontalAxisLabel; }
    OVLabel* getVerticalAxisLabel() const { return verticalAxisLabel; }
    // Trimmed of blanks and line breaks; an empty title is hidden and gives its row or column back.
    void setHorizontalAxisText(const std::string& text);
    void setVerticalAxisText(const std::string& text);

    float getFontSize() const { return fontSize; }
    eFontStyle getFontStyle() const { return fontStyle; }

    // Cell size W / (columns + a) by H / (rows + b), a and b being 1 while the side and top
    // titles show; row 0 is the top row.
    void updateLayout() override;

private:
    int rows = 0;
    int columns = 0;
    std::vector<std::vector<OVTableCell*>> cells;
    OVLabel* horizontalAxisLabel = nullptr;
    OVLabel* verticalAxisLabel = nullptr;
    float fontSize = DEFAULT_FONT_SIZE;
    eFontStyle fontStyle = DEFAULT_FONT_STYLE;
};
