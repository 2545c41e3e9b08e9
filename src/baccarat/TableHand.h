// The table's hand as a model, apart from its pictures: the three states, the stake and zone
// captured at Deal, the outcome and settlement fixed from the shoe's order when the cards are dealt
// (owed in the record until shown), the timeline the table animates it by, and the settlement
// credited exactly once. The table scene drives it;
// it holds no nodes, runs no actions and does not save.
#pragma once

#include "baccarat/BaccaratRound.h"

#include <optional>
#include <span>
#include <vector>

class GWUserData;

namespace Baccarat {

enum class eTableState { BETTING, DEALING, RESULT };

// What the table does at one moment of a dealt hand.
enum class eDealStep { DEAL_PLAYER, DEAL_BANKER, SHOW_TOTALS, SHOW_RESULTS };

struct TimedDealStep {
    float time;  // seconds after Deal
    eDealStep step;
};

// The steps of a dealt hand at `pause` seconds per dealing step, in time order: the four cards at
// 0, 1, 2 and 3 pauses, the first totals at 5, then the third cards by the rules (the player's at 6
// and a banker's answer one pause later, or the banker's alone at 6), and the result n pauses after
// 6, n being the number of third cards.
std::vector<TimedDealStep> dealTimeline(const DealtRound& round, float pause);

class TableHand {
public:
    eTableState state() const { return state_; }
    bool isInProgress() const { return state_ != eTableState::BETTING; }

    // Betting to Dealing: takes the stake from the record, deals from `shoeTopFirst` and marks the
    // settlement as owed in the record, so a save from now on holds the hand paid. Refused (false,
    // nothing changed) outside Betting, for no zone, a stake of 0 or less or above the balance, or a
    // shoe too short for a hand.
    bool deal(GWUserData& record, eBetZone zone, long long stake, std::span<const int> shoeTopFirst);

    // Dealing to Result: turns the owed settlement into the balance and the winnings. Empty outside
    // Dealing, so a hand is paid once.
    std::optional<Settlement> settle(GWUserData& record);

    // Result (or Betting) to Betting. Refused while dealing.
    bool startNewHand();

    // What the hand dealt and what it pays; meaningful from Deal on.
    const DealtRound& round() const { return round_; }
    eBetZone zone() const { return zone_; }
    long long stake() const { return stake_; }
    const Settlement& settlement() const { return settlement_; }

private:
    eTableState state_ = eTableState::BETTING;
    DealtRound round_;
    eBetZone zone_ = BET_ZONE_NONE;
    long long stake_ = 0;
    Settlement settlement_;
};

}  // namespace Baccarat
