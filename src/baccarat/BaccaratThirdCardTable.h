// The banker's drawing chart of the rules popup: a 9 x 11 grid table whose first row holds the
// player's third card 0 to 9, whose first column holds the banker's score 7 down to 0, and whose
// other cells read H (hit, light red) or S (stand, light green). The chart is data; the rule the
// table plays by lives in BaccaratRules.
#pragma once

#include "engine/scene/Node.h"

class OVTable;

namespace Baccarat {

class BaccaratThirdCardTable : public engine::Node {
public:
    static constexpr int NUMBER_OF_COLUMNS = 10;
    static constexpr int NUMBER_OF_ROWS = 8;
    static constexpr char HIT_CHAR = 'H';
    static constexpr char STAND_CHAR = 'S';
    static const engine::Color4B HIT_TEXT_COLOUR;
    static const engine::Color4B STAND_TEXT_COLOUR;
    static const engine::Color4B HIT_BACKGROUND_COLOUR;
    static const engine::Color4B STAND_BACKGROUND_COLOUR;
    // One row per banker score from 7 down to 0, one column per player's third card 0 to 9.
    static constexpr const char* TABLE_DATA = "SSSSSSSSSS"
                                              "SSSSSSHHSS"
                                              "SSSSHHHHSS"
                                              "SSHHHHHHSS"
                                              "HHHHHHHHSH"
                                              "HHHHHHHHHH"
                                              "HHHHHHHHHH"
                                              "HHHHHHHHHH";

    // Null for a negative width or height.
    static BaccaratThirdCardTable* create(float width, float height);
    static BaccaratThirdCardTable* create(const engine::Size& size);
    using engine::Node::init;
    virtual bool init(float width, float height);

    OVTable* getTable() const { return table; }
    // The grid's own counts, the titles' row and column included: 9 and 11.
    int numberOfRows() const;
    int numberOfColumns() const;

    using engine::Node::setContentSize;
    void setContentSize(const engine::Size& size) override { setContentSize(size.width, size.height); }
    // Refuses negative sizes; resizes the grid and takes its size.
    virtual bool setContentSize(float width, float height);
    void setAnchorPoint(const engine::Vec2& anchor) override;

private:
    OVTable* table = nullptr;
};

}  // namespace Baccarat
