// One road of the scoreboard drawn as a grid of ROAD_ROWS rows: a light panel, its lines and the
// marks in their cells. Every mark carries a letter or a shape besides its colour, so the road also
// reads without colours: bead plate discs with P, B or T; big-road rings with the winner's letter
// and a slash with a count for ties; derived roads with red marks filled and blue marks hollow (the
// cockroach pig leans red marks one way and blue the other). A road longer than the panel shows its
// newest columns.
#pragma once

#include "baccarat/ScoreboardRoads.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
}

namespace Baccarat {

class RoadPanel : public engine::Node {
public:
    enum class eDerivedStyle { BIG_EYE_BOY, SMALL_ROAD, COCKROACH_PIG };

    static RoadPanel* create(int columns, float cell);
    using engine::Node::init;
    bool init(int columns, float cell);

    void drawBeadPlate(const ScoreboardRoads& roads);
    void drawBigRoad(const ScoreboardRoads& roads);
    void drawDerivedRoad(const std::vector<std::vector<eRoadColour>>& runs, eDerivedStyle style);

    int getColumns() const { return columns; }
    // Marks drawn, and the first road column shown in the panel's first column.
    int getMarkCount() const { return markCount; }
    int getFirstColumn() const { return firstColumn; }

private:
    engine::Vec2 centreOf(int column, int row) const;
    // The first column to show for a road whose last mark is in `lastColumn`, keeping one empty
    // column to its right when the road has run past the panel.
    void scrollTo(int lastColumn, bool spareColumn);
    // Places the runs on the grid and scrolls to their newest column.
    template <class Run> std::vector<std::vector<GridCell>> placeAndScroll(const std::vector<Run>& runs);
    bool shown(int column) const { return column >= firstColumn && column < firstColumn + columns; }
    void letter(const char* key, const engine::Vec2& at, float size, const engine::Color4B& colour);
    void slash(const engine::Vec2& at, float length, float thickness, float degrees, const engine::Color4B& colour);
    void ring(const engine::Vec2& at, float radius, float width, const engine::Color4F& colour);

    int columns = 0;
    float cell = 0;
    int firstColumn = 0;
    int markCount = 0;
    engine::DrawNode* discs = nullptr;
    engine::Node* overlay = nullptr;  // slashes and letters, above the discs
};

}  // namespace Baccarat
