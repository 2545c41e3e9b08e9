/*
 * Turns a list of hand results into the roads of a scoreboard and into text. The constructor folds
 * the results into the columns of the big road; derivedRoad() compares the lengths of those
 * columns and groups the colours into runs. placeRuns() is separate: it takes bare run lengths and
 * gives grid cells, so the comparisons never see how a long run bends on screen. encodeResult()
 * and decodeResult() turn one result into a short code and back.
 */
#include "baccarat/ScoreboardRoads.h"

#include <map>

namespace Baccarat {

namespace {

char outcomeLetter(eBetZone outcome) {
    return outcome == BET_ZONE_PLAYER ? 'P' : outcome == BET_ZONE_BANKER ? 'B' : 'T';
}

// A third card is ignored, and the count keeps the unused places of a hand with fewer than two
// cards from passing as a pair.
bool isPair(const BaccaratHand& hand) { return hand.count >= 2 && hand.cards[0] == hand.cards[1]; }

// Each colour of a derived road compares the big road's column c with an earlier one: red where
// the two agree (the road is "regular"), blue where they differ.
std::optional<eRoadColour> derivedColour(const std::vector<std::vector<BigRoadMark>>& runs, int column, int row,
                                         int offset) {
    const auto length = [&runs](int c) { return static_cast<int>(runs[static_cast<std::size_t>(c)].size()); };
    // Lengths are those of the runs themselves, so a run of eight counts as eight even where it is
    // drawn with a tail. The columns looked back at are finished, so a colour does not change when
    // later hands are added.
    if (row == 0) {
        // A new column: were the two columns before it, `offset` apart, equally long?
        if (column - 1 - offset < 0) return std::nullopt;
        return length(column - 1) == length(column - 1 - offset) ? eRoadColour::RED : eRoadColour::BLUE;
    }
    if (column - offset < 0) return std::nullopt;
    // Down a column: the column `offset` back has a mark level with this one (red), ends just above
    // it (blue), or ended higher still (red).
    const int earlier = length(column - offset);
    return earlier == row ? eRoadColour::BLUE : eRoadColour::RED;
}

}  // namespace

HandResult HandResult::of(const DealtRound& round) {
    HandResult result;
    result.outcome = round.outcome;
    result.playerPair = isPair(round.player);
    result.bankerPair = isPair(round.banker);
    // Looks at the first two cards even if a third was drawn, so both hands must already have been
    // dealt two cards.
    const auto twoCardTotal = [](const BaccaratHand& hand) { return handValue({hand.cards.data(), 2}); };
    result.natural = isNatural(twoCardTotal(round.player), twoCardTotal(round.banker));
    return result;
}

// A Banker win with a player pair and a natural becomes "Bpn". An outcome other than Player or
// Banker is written as T.
std::string encodeResult(const HandResult& result) {
    std::string text(1, outcomeLetter(result.outcome));
    if (result.playerPair) text += 'p';
    if (result.bankerPair) text += 'b';
    if (result.natural) text += 'n';
    return text;
}

std::optional<HandResult> decodeResult(std::string_view text) {
    if (text.empty()) return std::nullopt;
    HandResult result;
    switch (text[0]) {
        case 'P':
            result.outcome = BET_ZONE_PLAYER;
            break;
        case 'B':
            result.outcome = BET_ZONE_BANKER;
            break;
        case 'T':
            result.outcome = BET_ZONE_TIE;
            break;
        default:
            return std::nullopt;
    }
    for (char flag : text.substr(1)) {
        // An unknown letter is bound to natural for a moment, but the next line rejects it before
        // anything is written. A repeated flag such as "Ppp" is refused too, while the order of
        // the flags is free.
        bool& field = flag == 'p' ? result.playerPair : flag == 'b' ? result.bankerPair : result.natural;
        if ((flag != 'p' && flag != 'b' && flag != 'n') || field) return std::nullopt;
        field = true;
    }
    return result;
}

// With six rows, a run of 8 fills column 0 and then (1,5) and (2,5). A following run of 6 starts
// at (1,0), finds (1,5) taken after row 4 and puts its last mark at (2,4). Entry i of the result
// belongs to run i.
std::vector<std::vector<GridCell>> placeRuns(const std::vector<int>& runLengths, int rows) {
    std::map<std::pair<int, int>, bool> taken;
    const auto isTaken = [&taken](int column, int row) { return taken.count({column, row}) != 0; };
    std::vector<std::vector<GridCell>> placed;
    int start = -1;
    for (int length : runLengths) {
        ++start;
        // A long tail along the top row may already fill the column where this run would start.
        while (isTaken(start, 0))
            ++start;
        std::vector<GridCell> cells;
        GridCell cell{start, 0};
        bool turned = false;
        for (int i = 0; i < length; ++i) {
            if (i > 0) {
                if (!turned && cell.row + 1 < rows && !isTaken(cell.column, cell.row + 1)) {
                    ++cell.row;
                } else {
                    // Once a run has turned it keeps to its row, even where the cell below is free
                    // again.
                    turned = true;
                    ++cell.column;
                }
            }
            taken[{cell.column, cell.row}] = true;
            cells.push_back(cell);
        }
        placed.push_back(std::move(cells));
    }
    return placed;
}

ScoreboardRoads::ScoreboardRoads(std::vector<HandResult> results) : results_(std::move(results)) {
    for (const HandResult& result : results_) {
        // A tie adds to the latest mark and starts no column, so a run goes on across it. The
        // results T, T, P, T, P give one column of two marks, the first with three ties.
        if (result.outcome == BET_ZONE_TIE) {
            if (bigRoad_.empty())
                ++leadingTies_;
            else
                ++bigRoad_.back().back().ties;
            continue;
        }
        BigRoadMark mark{result.outcome, 0, result.playerPair, result.bankerPair};
        // Must come before a column is added below, because an empty road is what identifies the
        // first win.
        if (bigRoad_.empty()) {
            mark.ties = leadingTies_;
            leadingTies_ = 0;
        }
        // A new column receives its mark at once, so no run is ever empty and back().back() is
        // valid wherever the road has a column.
        if (bigRoad_.empty() || bigRoad_.back().back().winner != result.outcome)
            bigRoad_.emplace_back();
        bigRoad_.back().push_back(mark);
    }
}

std::vector<std::vector<eRoadColour>> ScoreboardRoads::derivedRoad(int offset) const {
    std::vector<std::vector<eRoadColour>> runs;
    for (int column = 0; column < static_cast<int>(bigRoad_.size()); ++column) {
        for (int row = 0; row < static_cast<int>(bigRoad_[static_cast<std::size_t>(column)].size()); ++row) {
            const std::optional<eRoadColour> colour = derivedColour(bigRoad_, column, row, offset);
            // The earliest columns have nothing to be compared with and give no mark. With offset
            // 1 the first mark comes from row 1 of the second column, or else from the top of the
            // third.
            if (!colour) continue;
            if (runs.empty() || runs.back().back() != *colour) runs.emplace_back();
            runs.back().push_back(*colour);
        }
    }
    return runs;
}

ShoeCounts ScoreboardRoads::counts() const {
    ShoeCounts counts;
    for (const HandResult& result : results_) {
        ++counts.hands;
        (result.outcome == BET_ZONE_PLAYER ? counts.player
         : result.outcome == BET_ZONE_BANKER ? counts.banker
                                             : counts.tie) += 1;
        counts.naturals += result.natural ? 1 : 0;
        counts.playerPairs += result.playerPair ? 1 : 0;
        counts.bankerPairs += result.bankerPair ? 1 : 0;
    }
    return counts;
}

std::string ScoreboardRoads::describe() const {
    std::string bead;
    for (const HandResult& result : results_)
        bead += outcomeLetter(result.outcome);
    std::string big(static_cast<std::size_t>(leadingTies_), '/');
    for (const auto& run : bigRoad_) {
        if (&run != &bigRoad_.front()) big += '.';
        for (const BigRoadMark& mark : run)
            big += outcomeLetter(mark.winner) + std::string(static_cast<std::size_t>(mark.ties), '/');
    }
    const auto derived = [this](int offset) {
        std::string text;
        for (const auto& run : derivedRoad(offset)) {
            if (!text.empty()) text += '.';
            for (eRoadColour colour : run)
                text += colour == eRoadColour::RED ? 'R' : 'B';
        }
        return text;
    };
    const auto orDash = [](const std::string& text) { return text.empty() ? std::string("-") : text; };
    return "bead:" + orDash(bead) + " big:" + orDash(big) + " eye:" + orDash(derived(BIG_EYE_BOY)) +
           " small:" + orDash(derived(SMALL_ROAD)) + " roach:" + orDash(derived(COCKROACH_PIG));
}

}  // namespace Baccarat
