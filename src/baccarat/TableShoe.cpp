/*
 * Keeps the card nodes in step with the casino shoe's list of card numbers. A hand runs as
 * prepareNextHand, the deal from group(), handDealt and then handFinished: the first collects the
 * old cards and reshuffles when due, the other two record the new hand. With one deck there is no
 * casino shoe, no discards and no file, and the methods tell by casinoShoe being empty.
 */
#include "baccarat/TableShoe.h"

#include "baccarat/ShoeProgress.h"
#include "cards/Card.h"
#include "cards/CardGroup.h"
#include "engine/scene/Node.h"

#include <map>

namespace Baccarat {

bool TableShoe::build(engine::Node* parentNode, const engine::Vec2& place, float scale) {
    parent = parentNode;
    position = place;
    cardScale = scale;
    return buildCards();
}

bool TableShoe::buildCards() {
    if (cards) cards->removeFromParent(true);
    if (discards) discards->removeFromParent(true);
    // prepareNextHand reads null here as "cards go back to the deck", and the one-deck path below
    // returns without making a new pile.
    discards = nullptr;
    casinoShoe.reset();
    results_.clear();
    odds.reset();
    choice_ = TableSettings::shoe();
    const bool shoe = choice_ == eShoeChoice::EIGHT_DECK_SHOE;
    cards = CardGroup::create52CardDeck(shoe ? CasinoShoe::EIGHT_DECKS : 1);
    if (!cards) return false;
    cards->setPosition(position);
    cards->setCardScale(cardScale);
    cards->enableCardShadows();
    cards->setVisible(false);
    parent->addChild(cards.get());
    if (!shoe) return true;

    discards = CardGroup::create();
    if (!discards) return false;
    discards->setDeck(true);
    discards->setPosition(position);
    discards->setVisible(false);
    parent->addChild(discards.get());
    if (std::optional<ShoeProgress> saved = ShoeProgressFile::load();
        saved && saved->shoe.decks() == CasinoShoe::EIGHT_DECKS) {
        casinoShoe = saved->shoe;
        results_ = std::move(saved->results);
        followCasinoShoe();
    }
    return true;
}

void TableShoe::followCasinoShoe() {
    // Every card comes back first, so the card numbers can be matched one by one.
    discards->moveTopCardsTo(cards.get(), discards->getCardCount());
    // Equal cards are interchangeable: with eight decks each number has eight places in the group,
    // and each place is used once. The hands must be empty by now, or a number could run out of
    // places.
    std::map<int, std::vector<int>> indicesOf;
    const std::vector<Card*>& all = cards->getCards();
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        indicesOf[all[static_cast<std::size_t>(i)]->getValueAsInt()].push_back(i);
    const std::vector<int> topFirst = casinoShoe->cardsTopFirst();
    std::vector<int> bottomFirst;
    // A group's top card is the last in its list, so the shoe is walked backwards: 5, 9, 2 from
    // the top down is laid as 2, 9, 5.
    for (auto it = topFirst.rbegin(); it != topFirst.rend(); ++it) {
        std::vector<int>& free = indicesOf[*it];
        bottomFirst.push_back(free.back());
        free.pop_back();
    }
    // The shoe's cards at the bottom in its order, the rest on top, and those go to the discards.
    cards->organizeInGivenOrder(bottomFirst, false);
    // With 316 of 416 cards left, the upper 100 go.
    cards->moveTopCardsTo(discards.get(), cards->getCardCount() - casinoShoe->cardsLeft());
}

void TableShoe::handDealt(const DealtRound& round) {
    odds.reset();
    if (!casinoShoe) return;
    casinoShoe->takeHand(round.cardsUsed);
    // The save file holds the hand's credit from Deal on; so does the shoe's file, or a program ended
    // during the deal would deal these cards again. The roads on screen wait for the result.
    std::vector<HandResult> withThisHand = results_;
    withThisHand.push_back(HandResult::of(round));
    ShoeProgressFile::save(ShoeProgress{*casinoShoe, withThisHand});
}

void TableShoe::handFinished(const DealtRound& round) {
    results_.push_back(HandResult::of(round));
    save();
}

bool TableShoe::prepareNextHand(CardGroup* playerHand, CardGroup* bankerHand) {
    CardGroup* to = discards ? discards.get() : cards.get();
    for (CardGroup* hand : {playerHand, bankerHand}) {
        while (Card* card = hand->getTopCard()) {
            card->showFace(false, false);
            hand->sendCardToGroup(card, to, false);
        }
    }
    // The hands are emptied before this because a rebuild drops the old groups; a card still in a
    // hand would be left over from the old shoe.
    if (TableSettings::shoe() != choice_ && !buildCards()) return false;
    odds.reset();
    if (choice_ == eShoeChoice::ONE_DECK) {
        cards->shuffle(false);
        return true;
    }
    // A shoe resumed by buildCards skips this and keeps its order, unless its reshuffle is due.
    if (!casinoShoe || casinoShoe->needsReshuffle()) {
        casinoShoe = CasinoShoe::shuffled(CasinoShoe::EIGHT_DECKS);
        results_.clear();
        followCasinoShoe();
        save();
    }
    return true;
}

ShoeStatus TableShoe::status() const {
    if (!casinoShoe) return {1, cards ? cards->getCardCount() : 0, static_cast<int>(results_.size()), false};
    return {casinoShoe->decks(), casinoShoe->cardsLeft(), casinoShoe->handsDealt(), casinoShoe->isCutCardOut()};
}

const OutcomeCounts& TableShoe::nextHandOdds() {
    // Counted on the first request and kept until a hand is dealt or prepared or the cards are
    // rebuilt; a caller should not hold the returned reference beyond that.
    if (!odds) {
        if (!casinoShoe)
            odds = countOutcomes(1);
        else if (casinoShoe->needsReshuffle())
            odds = countOutcomes(CasinoShoe::EIGHT_DECKS);
        else
            odds = countOutcomes(casinoShoe->points());
    }
    return *odds;
}

void TableShoe::save() const {
    if (casinoShoe) ShoeProgressFile::save(ShoeProgress{*casinoShoe, results_});
}

}  // namespace Baccarat
