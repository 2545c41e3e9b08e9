/*
 * Times a hand's animation and takes one bet through the record. deal() fixes outcome and payment
 * at once but only marks the payment as owed; settle() later clears the marks and pays it. Until
 * then startNewHand() is refused, so a dealt hand cannot be left unpaid for the next one.
 */
#include "baccarat/TableHand.h"

#include "shell/GWUserData.h"

namespace Baccarat {

std::vector<TimedDealStep> dealTimeline(const DealtRound& round, float pause) {
    std::vector<TimedDealStep> steps = {
        {0 * pause, eDealStep::DEAL_PLAYER}, {1 * pause, eDealStep::DEAL_BANKER}, {2 * pause, eDealStep::DEAL_PLAYER},
        {3 * pause, eDealStep::DEAL_BANKER}, {5 * pause, eDealStep::SHOW_TOTALS},
    };
    const bool playerThird = round.player.count > 2;
    const bool bankerThird = round.banker.count > 2;
    // With a pause of 0.5 s and both third cards, the player's falls at 3.0, the banker's at 3.5
    // and the results at 4.0; with neither, the results come at 3.0.
    float next = 6 * pause;
    if (playerThird) {
        steps.push_back({next, eDealStep::DEAL_PLAYER});
        next += pause;
    }
    if (bankerThird) {
        steps.push_back({next, eDealStep::DEAL_BANKER});
        next += pause;
    }
    steps.push_back({next, eDealStep::SHOW_RESULTS});
    return steps;
}

bool TableHand::deal(GWUserData& record, eBetZone zone, long long stake, std::span<const int> shoeTopFirst) {
    if (state_ != eTableState::BETTING || !canPlaceBet(record, zone, stake)) return false;
    std::optional<DealtRound> dealt = dealRound(shoeTopFirst);
    if (!dealt) return false;
    // The stake leaves only once nothing can refuse the deal any more, so a refusal has nothing to
    // undo.
    record.subtractChips(stake);
    round_ = *dealt;
    zone_ = zone;
    stake_ = stake;
    settlement_ = settleBet(zone_, stake_, round_.outcome);
    // Owed from now on: a save before the result already holds the hand paid.
    record.owedChips = settlement_.credit;
    record.owedTableChips = settlement_.winnings;
    state_ = eTableState::DEALING;
    return true;
}

std::optional<Settlement> TableHand::settle(GWUserData& record) {
    if (state_ != eTableState::DEALING) return std::nullopt;
    record.owedChips = 0;
    record.owedTableChips = 0;
    creditSettlement(record, settlement_);
    state_ = eTableState::RESULT;
    return settlement_;
}

bool TableHand::startNewHand() {
    if (state_ == eTableState::DEALING) return false;
    state_ = eTableState::BETTING;
    return true;
}

}  // namespace Baccarat
