/*
 * Draws one scoreboard road as coloured shapes on a gridded panel. init() builds the fixed layers
 * once; a draw method then finds the grid cell of each mark, sets firstColumn so that the newest
 * columns fit, and skips cells outside that window. shown() and centreOf() both read firstColumn,
 * so scrolling has to come before the first mark. Circles go into the shared discs node, letters
 * and slashes into overlay above it. Nothing here empties those nodes or resets markCount, so a
 * second draw call adds to what the first one left.
 */
#include "baccarat/RoadPanel.h"

#include "baccarat/RoadColours.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "platform/LocalizedString.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <cmath>

namespace Baccarat {

namespace {

using engine::Color4B;
using engine::Color4F;
using engine::Vec2;

constexpr const char* LETTER_FONT = "fonts/OpenSans-Bold.ttf";
constexpr unsigned DISC_SEGMENTS = 28;
// Has to stay opaque and equal to the panel layer's colour, because ring() paints the hole of a
// hollow mark with it.
const Color4B PANEL(253, 251, 246, 255);
const Color4B GRID_LINE(212, 208, 200, 255);
const Color4B PANEL_EDGE(150, 140, 125, 255);

}  // namespace

RoadPanel* RoadPanel::create(int columns, float cell) { return engine::createAutoreleased<RoadPanel>(columns, cell); }

bool RoadPanel::init(int columnCount, float cellSize) {
    if (!Node::init() || columnCount < 1 || cellSize <= 0) return false;
    columns = columnCount;
    cell = cellSize;
    const float width = cell * static_cast<float>(columns), height = cell * ROAD_ROWS;
    setContentSize(engine::Size(width, height));
    // Whole and at least 1, so the lines survive small cells: a cell of 40 gives 1.4, rounded to
    // 1, and a cell of 60 gives 2.1, rounded to 2.
    const float line = std::max(1.0f, std::round(cell * 0.035f));
    engine::ColorLayer* edge = engine::ColorLayer::create(PANEL_EDGE, width + 2 * line, height + 2 * line);
    engine::ColorLayer* panel = engine::ColorLayer::create(PANEL, width, height);
    discs = engine::DrawNode::create();
    overlay = engine::Node::create();
    if (edge == nullptr || panel == nullptr || discs == nullptr || overlay == nullptr) return false;
    // The edge is one line larger than the panel on every side and starts that far outside the
    // origin, so the frame lies beyond the content size and cell positions need no offset.
    edge->setPosition(-line, -line);
    addChild(edge);
    addChild(panel);
    // Only inner boundaries get a rule, centred on the boundary; the edge layer frames the
    // outside. A rule that cannot be made is left out without failing init().
    for (int c = 1; c < columns; ++c) {
        if (engine::ColorLayer* rule = engine::ColorLayer::create(GRID_LINE, line, height)) {
            rule->setPosition(cell * static_cast<float>(c) - line / 2, 0);
            addChild(rule);
        }
    }
    for (int r = 1; r < ROAD_ROWS; ++r) {
        if (engine::ColorLayer* rule = engine::ColorLayer::create(GRID_LINE, width, line)) {
            rule->setPosition(0, cell * static_cast<float>(r) - line / 2);
            addChild(rule);
        }
    }
    // Added after the panel and the rules so that marks cover the grid, with overlay last so that
    // letters stay readable on filled discs.
    addChild(discs);
    addChild(overlay);
    return true;
}

// Row 0 is the top row while y grows upwards, hence the subtraction from ROAD_ROWS. With a cell of
// 40 and firstColumn 4, column 6 has its centre at x = 2.5 * 40 = 100.
Vec2 RoadPanel::centreOf(int column, int row) const {
    return Vec2((static_cast<float>(column - firstColumn) + 0.5f) * cell,
                (static_cast<float>(ROAD_ROWS - row) - 0.5f) * cell);
}

// With 12 columns, a last mark in column 10 and a spare column need 12, so firstColumn stays 0. A
// last mark in column 14 needs 16, so columns 4 to 15 are shown and 15 is empty.
void RoadPanel::scrollTo(int lastColumn, bool spareColumn) {
    const int needed = lastColumn + 1 + (spareColumn ? 1 : 0);
    firstColumn = std::max(0, needed - columns);
}

// The scroll follows the largest column of any cell, not the last run's, so it holds even if an
// earlier run reaches further right. Without runs it returns to column 0 and asks for no spare
// column.
template <class Run> std::vector<std::vector<GridCell>> RoadPanel::placeAndScroll(const std::vector<Run>& runs) {
    std::vector<int> lengths;
    for (const Run& run : runs)
        lengths.push_back(static_cast<int>(run.size()));
    const auto placed = placeRuns(lengths);
    int last = 0;
    for (const auto& cells : placed)
        for (const GridCell& place : cells)
            last = std::max(last, place.column);
    scrollTo(last, !placed.empty());
    return placed;
}

// A label that cannot be made leaves its mark without a letter; the caller still counts the mark.
void RoadPanel::letter(const char* key, const Vec2& at, float size, const Color4B& colour) {
    OVLabel* label = OVLabel::createWithTTF(LocalizedString(key), LETTER_FONT, size, engine::Size(),
                                            engine::TextHAlign::Center, engine::TextVAlign::Center);
    if (label == nullptr) return;
    label->setTextColor(colour);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(at);
    overlay->addChild(label);
}

void RoadPanel::slash(const Vec2& at, float length, float thickness, float degrees, const Color4B& colour) {
    engine::ColorLayer* bar = engine::ColorLayer::create(colour, length, thickness);
    if (bar == nullptr) return;
    // The anchor must count for the position here, otherwise the bar would not be centred on the
    // cell.
    bar->setIgnoreAnchorForPosition(false);
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    bar->setPosition(at);
    bar->setRotation(degrees);
    overlay->addChild(bar);
}

// A full disc with a smaller panel-coloured one on top, so the hole also hides the grid beneath
// it. The width must stay below the radius: the big road's 0.42 and 0.12 of a cell leave a hole of
// radius 0.30.
void RoadPanel::ring(const Vec2& at, float radius, float width, const Color4F& colour) {
    discs->drawSolidCircle(at, radius, DISC_SEGMENTS, colour);
    discs->drawSolidCircle(at, radius - width, DISC_SEGMENTS, Color4F(PANEL));
}

void RoadPanel::drawBeadPlate(const ScoreboardRoads& roads) {
    const auto& results = roads.results();
    // The empty case is taken apart because the last index would be -1.
    scrollTo(results.empty() ? 0 : ScoreboardRoads::beadCell(static_cast<int>(results.size()) - 1).column, false);
    for (int i = 0; i < static_cast<int>(results.size()); ++i) {
        const GridCell place = ScoreboardRoads::beadCell(i);
        if (!shown(place.column)) continue;
        const HandResult& result = results[static_cast<std::size_t>(i)];
        const Vec2 at = centreOf(place.column, place.row);
        // The disc is drawn before the pair dots, which share its node and overlap its rim.
        discs->drawSolidCircle(at, cell * 0.43f, DISC_SEGMENTS, Color4F(zoneColour(result.outcome)));
        letter(roadLetterKey(result.outcome), at, cell * 0.5f, Color4B::WHITE);
        // Pairs: a banker dot at the top left, a player dot at the bottom right, each with a white rim.
        if (result.bankerPair) {
            const Vec2 dot(at.x - cell * 0.3f, at.y + cell * 0.3f);
            discs->drawSolidCircle(dot, cell * 0.13f, DISC_SEGMENTS, Color4F(Color4B::WHITE));
            discs->drawSolidCircle(dot, cell * 0.09f, DISC_SEGMENTS, Color4F(zoneColour(BET_ZONE_BANKER)));
        }
        if (result.playerPair) {
            const Vec2 dot(at.x + cell * 0.3f, at.y - cell * 0.3f);
            discs->drawSolidCircle(dot, cell * 0.13f, DISC_SEGMENTS, Color4F(Color4B::WHITE));
            discs->drawSolidCircle(dot, cell * 0.09f, DISC_SEGMENTS, Color4F(zoneColour(BET_ZONE_PLAYER)));
        }
        // One count per visible result; pair dots add nothing, and results scrolled out of view
        // were skipped above.
        ++markCount;
    }
}

void RoadPanel::drawBigRoad(const ScoreboardRoads& roads) {
    const auto placed = placeAndScroll(roads.bigRoad());
    const Color4B tie = zoneColour(BET_ZONE_TIE);
    // Turned by 45 degrees, a bar of 0.95 cell spans about 0.67 cell each way and stays inside its
    // cell. A single tie is the slash alone; from two on, the number is pinned by its top right
    // corner to the cell's.
    const auto tieSlash = [this, &tie](const Vec2& at, int ties) {
        slash(at, cell * 0.95f, std::max(2.0f, cell * 0.1f), -45, tie);
        if (ties > 1) {
            OVLabel* count = OVLabel::createWithTTF(std::to_string(ties), LETTER_FONT, cell * 0.36f);
            if (count == nullptr) return;
            count->setTextColor(tie);
            count->enableOutline(Color4B::WHITE, std::max(1.0f, cell * 0.05f));
            count->setAnchorPoint(Vec2(1, 1));
            count->setPosition(at.x + cell * 0.5f, at.y + cell * 0.52f);
            overlay->addChild(count);
        }
    };
    // Ties before any winner have no ring to cross, so the slash stands alone in the first cell
    // and counts as one mark, however many ties there are. Once a run exists, only the ties stored
    // in its marks are drawn.
    if (placed.empty() && roads.leadingTies() > 0) {
        tieSlash(centreOf(0, 0), roads.leadingTies());
        ++markCount;
    }
    for (std::size_t r = 0; r < placed.size(); ++r) {
        for (std::size_t i = 0; i < placed[r].size(); ++i) {
            const GridCell place = placed[r][i];
            if (!shown(place.column)) continue;
            // Relies on the placed cells having the same run and mark order as bigRoad().
            const BigRoadMark& mark = roads.bigRoad()[r][i];
            const Vec2 at = centreOf(place.column, place.row);
            ring(at, cell * 0.42f, cell * 0.12f, Color4F(zoneColour(mark.winner)));
            letter(roadLetterKey(mark.winner), at, cell * 0.36f, zoneColour(mark.winner));
            if (mark.ties > 0) tieSlash(at, mark.ties);
            ++markCount;
        }
    }
}

void RoadPanel::drawDerivedRoad(const std::vector<std::vector<eRoadColour>>& runs, eDerivedStyle style) {
    const auto placed = placeAndScroll(runs);
    for (std::size_t r = 0; r < placed.size(); ++r) {
        for (std::size_t i = 0; i < placed[r].size(); ++i) {
            const GridCell place = placed[r][i];
            if (!shown(place.column)) continue;
            const bool red = runs[r][i] == eRoadColour::RED;
            const Color4B colour = roadColour(runs[r][i]);
            const Vec2 at = centreOf(place.column, place.row);
            switch (style) {
                case eDerivedStyle::BIG_EYE_BOY:
                case eDerivedStyle::SMALL_ROAD: {
                    // Both roads share one shape and differ only in size. The hollow ring is at
                    // least 1.5 thick: a cell of 10 would give just 1.4.
                    const float radius = cell * (style == eDerivedStyle::BIG_EYE_BOY ? 0.42f : 0.34f);
                    if (red)
                        discs->drawSolidCircle(at, radius, DISC_SEGMENTS, Color4F(colour));
                    else
                        ring(at, radius, std::max(1.5f, cell * 0.14f), Color4F(colour));
                    break;
                }
                case eDerivedStyle::COCKROACH_PIG:
                    // Both colours are solid bars here, so the opposite angles are what tells them
                    // apart without colour.
                    slash(at, cell * 0.95f, std::max(2.0f, cell * 0.16f), red ? 45 : -45, colour);
                    break;
            }
            ++markCount;
        }
    }
}

}  // namespace Baccarat
