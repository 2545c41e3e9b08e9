// The five roads of a scoreboard, worked out from the results of a shoe's hands: the bead plate
// (one cell per hand), the big road (a column per run of one winner, ties marked on the last
// cell, a dragon tail turning right along the bottom), and the three roads derived from the big
// road (big eye boy, small road, cockroach pig), each a run of red and blue marks. Also the
// shoe's counts and the compact text of the script answers. Pure: no nodes, no files.
#pragma once

#include "baccarat/BaccaratRound.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Baccarat {

struct HandResult {
    eBetZone outcome = BET_ZONE_NONE;
    bool playerPair = false;  // the player's first two cards share a value
    bool bankerPair = false;
    bool natural = false;  // an 8 or a 9 on either side after two cards

    static HandResult of(const DealtRound& round);
    bool operator==(const HandResult&) const = default;
};

// "P", "B" or "T", then "p" for a player pair, "b" for a banker pair and "n" for a natural.
std::string encodeResult(const HandResult& result);
std::optional<HandResult> decodeResult(std::string_view text);

inline constexpr int ROAD_ROWS = 6;

// One mark of the big road: a Player or Banker win and the ties that followed it (the ties
// before the shoe's first win go on its first mark).
struct BigRoadMark {
    eBetZone winner = BET_ZONE_NONE;
    int ties = 0;
    bool playerPair = false;
    bool bankerPair = false;
};

enum class eRoadColour { RED, BLUE };

// Where a mark sits on a grid of ROAD_ROWS rows.
struct GridCell {
    int column = 0;
    int row = 0;
    bool operator==(const GridCell&) const = default;
};

// Places runs of marks the way the big road and the derived roads are drawn: each run starts at
// the top of the column after the previous run's first column, goes down, and turns right along
// its row (a dragon tail) at the bottom or where the cell below is taken. Cells in run order.
std::vector<std::vector<GridCell>> placeRuns(const std::vector<int>& runLengths, int rows = ROAD_ROWS);

struct ShoeCounts {
    int hands = 0;
    int player = 0;
    int banker = 0;
    int tie = 0;
    int naturals = 0;
    int playerPairs = 0;
    int bankerPairs = 0;
};

class ScoreboardRoads {
public:
    ScoreboardRoads() = default;
    explicit ScoreboardRoads(std::vector<HandResult> results);

    const std::vector<HandResult>& results() const { return results_; }
    // The bead plate reads down each column of ROAD_ROWS cells: hand i at (i / 6, i % 6).
    static GridCell beadCell(int hand) { return {hand / ROAD_ROWS, hand % ROAD_ROWS}; }
    // Runs of the big road.
    const std::vector<std::vector<BigRoadMark>>& bigRoad() const { return bigRoad_; }
    // Ties before the first win, while there is none (then they sit on the first mark).
    int leadingTies() const { return leadingTies_; }
    // The derived road that compares each big-road column with the one `offset` columns back:
    // 1 big eye boy, 2 small road, 3 cockroach pig. Runs of one colour.
    std::vector<std::vector<eRoadColour>> derivedRoad(int offset) const;
    ShoeCounts counts() const;

    // "bead:PBT big:B/.PP eye:R small:- roach:-": the bead plate's letters, then each road's runs
    // joined by "." (a "/" after a big-road mark per tie, R red and B blue), "-" for an empty road.
    std::string describe() const;

    static constexpr int BIG_EYE_BOY = 1;
    static constexpr int SMALL_ROAD = 2;
    static constexpr int COCKROACH_PIG = 3;

private:
    std::vector<HandResult> results_;
    std::vector<std::vector<BigRoadMark>> bigRoad_;
    int leadingTies_ = 0;
};

}  // namespace Baccarat
