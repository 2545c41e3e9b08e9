// A pay table filled from paylines: the font size is the largest that fits
// every row, the third row is highlighted and the rest dimmed.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "widgets/GWPayTable.h"

#include <vector>

namespace gallery {

engine::Scene* buildPayTableScreen() {
    addArtFolder("fonts");
    engine::Scene* scene = makeScene(engine::Color4B(14, 60, 36, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const engine::Size size(win.width * 0.8f, win.height * 0.6f);

    engine::ColorLayer* panel = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 120));
    panel->setContentSize(engine::Size(size.width + 40, size.height + 40));
    panel->setPosition(win.width * 0.5f - size.width * 0.5f - 20, win.height * 0.5f - size.height * 0.5f - 20);
    scene->addChild(panel);

    GWPayTable* table = GWPayTable::create();
    if (!table) return scene;
    table->setContentSize(size);
    table->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    table->setPosition(win.width * 0.5f, win.height * 0.5f);
    table->setHighlightColour(engine::Color3B(255, 214, 90));
    struct Row {
        const char* name;
        int amounts[5];
    };
    const Row rows[] = {
        {"Royal Flush", {250, 500, 750, 1000, 4000}}, {"Straight Flush", {50, 100, 150, 200, 250}},
        {"Four of a Kind", {25, 50, 75, 100, 125}},   {"Full House", {9, 18, 27, 36, 45}},
        {"Flush", {6, 12, 18, 24, 30}},               {"Straight", {4, 8, 12, 16, 20}},
        {"Three of a Kind", {3, 6, 9, 12, 15}},       {"Two Pair", {2, 4, 6, 8, 10}},
    };
    std::vector<GWPayTablePayline> paylines;
    for (const Row& row : rows)
        paylines.emplace_back(row.name, row.amounts);
    // The fit is vertical only: the cap keeps four-digit amounts inside their columns.
    table->setPaylines(paylines, size.width * 0.12f, 0.5f, 36, "OpenSans-Bold.ttf");
    table->highlightOnlyOption(2);
    scene->addChild(table);
    return scene;
}

}  // namespace gallery
