/*
 * Lays out the popup once from a copied set of figures. init() stores the figures and marks the
 * favourable bets, works out one cell size from the window, then runs buildRoads(), buildCounts()
 * and buildOdds() from top to bottom. The builders read the stored figures and margin, so those
 * must be set first. Each builder gives up with false when a node it needs is null, and init()
 * then fails as well. Values per zone are indexed by the zone's enum value, while the boxes on
 * screen follow the order of ZONES.
 */
#include "baccarat/ScoreboardPopup.h"

#include "baccarat/RoadColours.h"
#include "baccarat/RoadPanel.h"
#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "framework/GameFonts.h"
#include "platform/GWNumberFormat.h"
#include "platform/LocalizedString.h"
#include "widgets/OVLabel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace Baccarat {

namespace {

using engine::Color4B;
using engine::Vec2;

constexpr const char* BOLD_FONT = "fonts/OpenSans-Bold.ttf";
constexpr float POPUP_HEIGHT = 0.8f;  // of the window
const Color4B INK(40, 36, 34, 255);
const Color4B MUTED(110, 102, 96, 255);
const Color4B BOX(244, 240, 232, 255);
const Color4B FAVOURABLE(24, 132, 58, 255);
// The odds boxes from left to right. This differs from the Player, Tie, Banker order of the
// figures' arrays, so buildOdds() must look values up by zone and not by box number.
constexpr eBetZone ZONES[] = {BET_ZONE_PLAYER, BET_ZONE_BANKER, BET_ZONE_TIE};

// The default anchor is the middle of the left edge, so a label's position is where its line of
// text begins, at mid height. Callers pass x = 1 to align right and y = 0 to stand the text on a
// line. The result can be null and has to be checked before use.
OVLabel* text(const std::string& words, float size, const Color4B& colour, bool bold = false,
              Vec2 anchor = Vec2(0, 0.5f)) {
    OVLabel* label = OVLabel::createWithTTF(words, bold ? BOLD_FONT : GameFonts::defaultFont(), size);
    if (label == nullptr) return nullptr;
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

// Takes a fraction, not a percentage: 0.4462 gives "44.62%", and with sign set 0.0125 gives
// "+1.25%". The L in the format has to stay as long as the value is a long double.
std::string percent(long double value, bool sign) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, sign ? "%+.2Lf%%" : "%.2Lf%%", value * 100);
    return buffer;
}

const char* zoneKey(eBetZone zone) {
    return zone == BET_ZONE_PLAYER ? ".ShoePlayer" : zone == BET_ZONE_BANKER ? ".ShoeBanker" : ".ShoeTie";
}

// A coloured disc with the zone's letter, the legend of the counts and the odds.
engine::Node* zoneBadge(eBetZone zone, float radius) {
    engine::Node* badge = engine::Node::create();
    engine::DrawNode* disc = engine::DrawNode::create();
    OVLabel* letter = text(LocalizedString(roadLetterKey(zone)), radius * 1.15f, Color4B::WHITE, true, Vec2(0.5f, 0.5f));
    // A badge is complete or null; callers treat null as a failure of the whole popup.
    if (badge == nullptr || disc == nullptr || letter == nullptr) return nullptr;
    badge->setContentSize(engine::Size(2 * radius, 2 * radius));
    disc->drawSolidCircle(Vec2(radius, radius), radius, 28, engine::Color4F(zoneColour(zone)));
    letter->setPosition(radius, radius);
    badge->addChild(disc);
    badge->addChild(letter);
    return badge;
}

}  // namespace

// The order of the list is a contract: callers index it with the numeric value of eBetZone, so it
// has to follow the enum and not the order on screen.
std::array<long double, 3> ScoreboardFigures::probabilities() const {
    return {probability(odds, BET_ZONE_PLAYER), probability(odds, BET_ZONE_TIE), probability(odds, BET_ZONE_BANKER)};
}

// Same order as probabilities(), since buildOdds() reads both lists with one index.
std::array<long double, 3> ScoreboardFigures::returns() const {
    return {expectedReturn(odds, BET_ZONE_PLAYER, stake), expectedReturn(odds, BET_ZONE_TIE, stake),
            expectedReturn(odds, BET_ZONE_BANKER, stake)};
}

ScoreboardPopup* ScoreboardPopup::create(const ScoreboardFigures& figures) {
    return engine::createAutoreleased<ScoreboardPopup>(figures);
}

bool ScoreboardPopup::init(const ScoreboardFigures& shown) {
    if (!HeaderPopup::init()) return false;
    // The copy comes before anything else because the builders read the member, not the argument.
    figures = shown;
    // The test is strict, so a bet that exactly breaks even is not marked. It uses the unrounded
    // return: 0.00004 is marked although percent() shows it as "+0.00%".
    const std::array<long double, 3> returns = figures.returns();
    for (std::size_t zone = 0; zone < returns.size(); ++zone)
        favourable[zone] = returns[zone] > 0;
    setTitle(LocalizedString(".Scoreboard"));

    const engine::Size window = engine::Stage::getInstance().getWinSize();
    const float height = POPUP_HEIGHT * window.height;
    setHeight(height);
    engine::Node* content = regionContent(0);
    if (content == nullptr) return false;

    // The title plate hangs into the body; the roads start below it.
    const float frameHeight = topFrame->getContentSize().height;
    const float plateHeight = nameZone->getContentSize().height;
    // Takes the larger of a quarter of the frame and the part of the plate that hangs lower than
    // that. With a frame of 100 and a plate of 130 it is max(25, 65 - 32.5) = 32.5; with a plate
    // of 100 it is max(25, 17.5) = 25.
    const float covered = std::max(0.25f * frameHeight, plateHeight / 2 - 0.325f * frameHeight);
    margin = 0.018f * window.height;
    const float caption = 0.032f * window.height;
    const float countsRow = 0.05f * window.height;
    const float oddsRow = 0.105f * window.height;
    const float top = height - covered - margin;
    // Six rows of the big road and three (half-size cells) of the derived roads share what is left.
    const float cell =
        std::min((top - 3 * caption - countsRow - oddsRow - 4 * margin) / 9, (window.width - 3 * margin) / 22);
    // The fixed rows are subtracted before the cells get their share, so a very low window can
    // leave nothing or less. Stopping here also keeps buildRoads() from dividing by a zero cell.
    if (cell <= 0 || !buildRoads(content, top, cell)) return false;
    // Two captions, nine cells and two margins lie above the strip of counts. The odds boxes start
    // one margin and one caption below it. When the height decides the cell size, the bottom of
    // the boxes ends up one margin above zero, which is the fourth margin in the cell formula.
    const float countsY = top - 2 * caption - 9 * cell - 2 * margin - countsRow / 2;
    return buildCounts(content, countsY) && buildOdds(content, countsY - countsRow / 2 - margin - caption, oddsRow);
}

bool ScoreboardPopup::buildRoads(engine::Node* content, float top, float cell) {
    const float width = engine::Stage::getInstance().getWinSize().width;
    const float room = width - 3 * margin;
    // The bead plate gets about 30% of the room but at least six columns; the big road takes the
    // whole columns that remain. A room of 30.5 cells gives 9 and 21. The cell size set in init()
    // keeps the room at about 22 cells or more, which leaves the big road about 16 columns.
    const int beadColumns = std::max(6, static_cast<int>(room * 0.3f / cell));
    const int bigColumns = static_cast<int>((room - static_cast<float>(beadColumns) * cell) / cell);
    const float captionSize = static_cast<float>(GameFonts::scaledFontSize(22));
    const float captionHeight = 0.032f * engine::Stage::getInstance().getWinSize().height;
    roads[BEAD_PLATE] = RoadPanel::create(beadColumns, cell);
    roads[BIG_ROAD] = RoadPanel::create(bigColumns, cell);
    const float half = cell / 2;
    // Derived roads use half-size cells, three panels side by side with four margins. The division
    // is cut down to whole columns, and the width lost that way returns in the gaps below.
    const int derivedColumns = static_cast<int>((width - 4 * margin) / 3 / half);
    roads[BIG_EYE_BOY] = RoadPanel::create(derivedColumns, half);
    roads[SMALL_ROAD] = RoadPanel::create(derivedColumns, half);
    roads[COCKROACH_PIG] = RoadPanel::create(derivedColumns, half);
    // The panels are checked together here, before the first one is drawn on or positioned.
    if (std::any_of(roads.begin(), roads.end(), [](RoadPanel* road) { return road == nullptr; })) return false;

    const ScoreboardRoads& shoe = figures.roads;
    roads[BEAD_PLATE]->drawBeadPlate(shoe);
    roads[BIG_ROAD]->drawBigRoad(shoe);
    roads[BIG_EYE_BOY]->drawDerivedRoad(shoe.derivedRoad(ScoreboardRoads::BIG_EYE_BOY),
                                        RoadPanel::eDerivedStyle::BIG_EYE_BOY);
    roads[SMALL_ROAD]->drawDerivedRoad(shoe.derivedRoad(ScoreboardRoads::SMALL_ROAD),
                                       RoadPanel::eDerivedStyle::SMALL_ROAD);
    roads[COCKROACH_PIG]->drawDerivedRoad(shoe.derivedRoad(ScoreboardRoads::COCKROACH_PIG),
                                          RoadPanel::eDerivedStyle::COCKROACH_PIG);

    // Indexed by the road constants from BEAD_PLATE to COCKROACH_PIG, so the order must match
    // them.
    const char* captions[] = {".BeadPlate", ".BigRoad", ".BigEyeBoy", ".SmallRoad", ".CockroachPig"};
    // The two upper panels and the margin between them are centred as one block, because whole
    // columns seldom fill the width exactly.
    const float upperWidth = static_cast<float>(beadColumns + bigColumns) * cell + margin;
    float x = (width - upperWidth) / 2;
    const float upperY = top - captionHeight - 6 * cell;
    for (int i = BEAD_PLATE; i <= BIG_ROAD; ++i) {
        roads[i]->setPosition(x, upperY);
        x += roads[i]->getContentSize().width + margin;
    }
    const float derivedWidth = static_cast<float>(derivedColumns) * half;
    // Four equal gaps, two outside and two between the panels. Each is at least about one margin,
    // since the column count was rounded down.
    const float gap = (width - 3 * derivedWidth) / 4;
    const float lowerY = upperY - margin - captionHeight - 6 * half;
    for (int i = BIG_EYE_BOY; i <= COCKROACH_PIG; ++i)
        roads[i]->setPosition(gap + static_cast<float>(i - BIG_EYE_BOY) * (derivedWidth + gap), lowerY);
    for (int i = BEAD_PLATE; i <= COCKROACH_PIG; ++i) {
        content->addChild(roads[i]);
        OVLabel* name = text(LocalizedString(captions[i]), captionSize, INK, true, Vec2(0, 0));
        if (name == nullptr) return false;
        name->setPosition(roads[i]->getPositionX(), roads[i]->getPositionY() + roads[i]->getContentSize().height +
                                                        captionHeight * 0.12f);
        content->addChild(name);
    }

    // Which shoe the roads are of, right-aligned above the big road.
    std::string status = LocalizedString(figures.casinoShoe ? ".ShoeEightDecks" : ".ShoeOneDeck");
    // The number of cards left and the state of the cut card are added for the casino shoe; the
    // one-deck table shows its name alone. The escaped bytes are a middle dot in UTF-8.
    if (figures.casinoShoe) {
        status += "  \xC2\xB7  " + std::to_string(figures.shoe.cardsLeft) + " " + LocalizedString(".ShoeCardsLeft");
        status += "  \xC2\xB7  " + std::string(LocalizedString(figures.shoe.cutCardOut ? ".CutCardOut" : ".CutCardIn"));
    }
    OVLabel* statusLabel = text(status, captionSize, MUTED, false, Vec2(1, 0));
    if (statusLabel == nullptr) return false;
    statusLabel->setPosition(roads[BIG_ROAD]->getPositionX() + roads[BIG_ROAD]->getContentSize().width,
                             roads[BIG_ROAD]->getPositionY() + roads[BIG_ROAD]->getContentSize().height +
                                 captionHeight * 0.12f);
    content->addChild(statusLabel);
    return true;
}

// Works in two passes: the first builds each item around its own zero point and adds up the
// widths, the second places the items once the space left over is known. The y given is the middle
// of the strip.
bool ScoreboardPopup::buildCounts(engine::Node* content, float y) {
    const float width = engine::Stage::getInstance().getWinSize().width;
    const ShoeCounts counts = figures.roads.counts();
    const float size = static_cast<float>(GameFonts::scaledFontSize(23));
    struct Item {
        const char* key;
        int value;
        eBetZone badge;
    };
    const Item items[] = {{".ShoeHands", counts.hands, BET_ZONE_NONE},
                          {".ShoePlayer", counts.player, BET_ZONE_PLAYER},
                          {".ShoeBanker", counts.banker, BET_ZONE_BANKER},
                          {".ShoeTie", counts.tie, BET_ZONE_TIE},
                          {".ShoeNaturals", counts.naturals, BET_ZONE_NONE},
                          {".ShoePlayerPairs", counts.playerPairs, BET_ZONE_NONE},
                          {".ShoeBankerPairs", counts.bankerPairs, BET_ZONE_NONE}};
    // Each item: an optional badge, the name, the number in bold; spread evenly across the strip.
    std::vector<engine::Node*> rows;
    float total = 0;
    for (const Item& item : items) {
        engine::Node* row = engine::Node::create();
        OVLabel* name = text(std::string(LocalizedString(item.key)) + " ", size, MUTED);
        OVLabel* value = text(std::to_string(item.value), size, INK, true);
        if (row == nullptr || name == nullptr || value == nullptr) return false;
        float x = 0;
        if (item.badge != BET_ZONE_NONE) {
            engine::Node* badge = zoneBadge(item.badge, size * 0.5f);
            if (badge == nullptr) return false;
            // Lowered by its radius so that the disc is centred on the line where the labels have
            // their middle.
            badge->setPosition(0, -size * 0.5f);
            row->addChild(badge);
            // The disc is one size wide, which leaves a quarter of a size before the name.
            x += size * 1.25f;
        }
        name->setPosition(x, 0);
        x += name->getContentSize().width;
        value->setPosition(x, 0);
        x += value->getContentSize().width;
        row->addChild(name);
        row->addChild(value);
        row->setContentSize(engine::Size(x, size));
        rows.push_back(row);
        total += x;
    }
    const float strip = width - 2 * margin;
    engine::ColorLayer* band = engine::ColorLayer::create(BOX, strip, 1.6f * size);
    if (band == nullptr) return false;
    band->setPosition(margin, y - 0.8f * size);
    content->addChild(band);
    // One more gap than items, so the space before the first and after the last equals the space
    // between them. Seven items share eight gaps.
    const float gap = (strip - total) / static_cast<float>(rows.size() + 1);
    float x = margin + gap;
    for (engine::Node* row : rows) {
        row->setPosition(x, y);
        content->addChild(row);
        x += row->getContentSize().width + gap;
    }
    return true;
}

// The top given is the upper edge of the boxes: they hang down from it by height, and the caption
// stands above it in the space that init() kept free.
bool ScoreboardPopup::buildOdds(engine::Node* content, float top, float height) {
    const float width = engine::Stage::getInstance().getWinSize().width;
    const float size = static_cast<float>(GameFonts::scaledFontSize(24));
    const float big = static_cast<float>(GameFonts::scaledFontSize(34));

    // The caption above the boxes: what the figures are and at which stake the returns are counted.
    char stake[GWHelperFunctions::NUMBER_BUFFER_SIZE];
    GWHelperFunctions::makeNumberString(figures.stake, stake);
    OVLabel* heading = text(LocalizedString(".NextHandOdds"), static_cast<float>(GameFonts::scaledFontSize(22)), INK,
                            true, Vec2(0, 0));
    OVLabel* stakeNote = text(std::string(LocalizedString(".ReturnsAtStake")) + " " + stake,
                              static_cast<float>(GameFonts::scaledFontSize(22)), MUTED, false, Vec2(1, 0));
    if (heading == nullptr || stakeNote == nullptr) return false;
    const float captionY = top + 0.032f * engine::Stage::getInstance().getWinSize().height * 0.12f;
    heading->setPosition(margin, captionY);
    stakeNote->setPosition(width - margin, captionY);
    content->addChild(heading);
    content->addChild(stakeNote);

    const std::array<long double, 3> chances = figures.probabilities();
    const std::array<long double, 3> returns = figures.returns();
    const float left = margin;
    const float boxWidth = (width - 4 * margin) / 3;
    for (int k = 0; k < 3; ++k) {
        const eBetZone zone = ZONES[k];
        // Uses the flags set in init() rather than testing the return again, so the colours here
        // agree with getFavourable().
        const bool good = favourable[static_cast<std::size_t>(zone)];
        engine::ColorLayer* box = engine::ColorLayer::create(good ? FAVOURABLE : BOX, boxWidth, height);
        engine::Node* badge = zoneBadge(zone, size * 0.6f);
        OVLabel* chance = text(percent(chances[static_cast<std::size_t>(zone)], false), big, good ? Color4B::WHITE : INK,
                               true, Vec2(1, 0.5f));
        OVLabel* name = text(LocalizedString(zoneKey(zone)), size, good ? Color4B::WHITE : INK, true, Vec2(0, 0.5f));
        OVLabel* expected = text(std::string(LocalizedString(".ReturnLabel")) + " " +
                                     percent(returns[static_cast<std::size_t>(zone)], true),
                                 size, good ? Color4B::WHITE : MUTED, good, Vec2(0, 0.5f));
        // Null is the normal value for a bet that is not marked, so the check below counts it as a
        // failure only when good is set.
        OVLabel* note = good ? text(LocalizedString(".InYourFavour"), size, Color4B::WHITE, true, Vec2(1, 0.5f)) : nullptr;
        if (box == nullptr || badge == nullptr || chance == nullptr || name == nullptr || expected == nullptr ||
            (good && note == nullptr))
            return false;
        box->setPosition(left + static_cast<float>(k) * (boxWidth + margin), top - height);
        content->addChild(box);
        // The zone and its chance on the upper line, the return (and the mark of a good bet) below.
        const float pad = height * 0.14f;
        const float upper = height * 0.68f, lower = height * 0.27f;
        badge->setPosition(pad, upper - size * 0.6f);
        box->addChild(badge);
        // The disc is 1.2 sizes wide, so the name starts 0.3 of a size after it.
        name->setPosition(pad + size * 1.5f, upper);
        box->addChild(name);
        chance->setPosition(boxWidth - pad, upper);
        box->addChild(chance);
        expected->setPosition(pad, lower);
        box->addChild(expected);
        if (note != nullptr) {
            // The return and the note share the lower line. Three pads are taken off: one at each
            // edge and one between the two texts.
            note->setMaxWidth(boxWidth - 3 * pad - expected->getContentSize().width);
            note->setPosition(boxWidth - pad, lower);
            box->addChild(note);
        }
    }
    return true;
}

}  // namespace Baccarat
