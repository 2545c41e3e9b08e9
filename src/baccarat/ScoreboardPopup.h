// The table's scoreboard, in the frame of the header popups: the five roads of the current shoe
// (bead plate and big road side by side, the three derived roads below), the shoe's counts, and
// the exact odds of the next hand with each bet's expected return at the stake on the betting bar.
// A bet whose return is positive is marked. It shows the figures it was opened with.
#pragma once

#include "baccarat/ScoreboardRoads.h"
#include "baccarat/TableShoe.h"
#include "shell/HeaderPopup.h"

#include <array>

namespace Baccarat {

class RoadPanel;

struct ScoreboardFigures {
    ScoreboardRoads roads;
    ShoeStatus shoe;
    bool casinoShoe = false;
    OutcomeCounts odds;
    long long stake = 0;  // the returns are per chip at this stake

    // Probability and expected return of each zone, Player, Tie, Banker.
    std::array<long double, 3> probabilities() const;
    std::array<long double, 3> returns() const;
};

class ScoreboardPopup : public HeaderPopup {
public:
    static ScoreboardPopup* create(const ScoreboardFigures& figures);
    using HeaderPopup::init;
    bool init(const ScoreboardFigures& figures);

    const ScoreboardFigures& getFigures() const { return figures; }
    // The bets marked as favourable, by zone.
    const std::array<bool, 3>& getFavourable() const { return favourable; }
    RoadPanel* getRoad(int index) const { return roads[static_cast<std::size_t>(index)]; }

    static constexpr int BEAD_PLATE = 0;
    static constexpr int BIG_ROAD = 1;
    static constexpr int BIG_EYE_BOY = 2;
    static constexpr int SMALL_ROAD = 3;
    static constexpr int COCKROACH_PIG = 4;

private:
    bool buildRoads(engine::Node* content, float top, float cell);
    bool buildCounts(engine::Node* content, float y);
    bool buildOdds(engine::Node* content, float y, float height);

    ScoreboardFigures figures;
    std::array<bool, 3> favourable{};
    std::array<RoadPanel*, 5> roads{};
    float margin = 0;
};

}  // namespace Baccarat
