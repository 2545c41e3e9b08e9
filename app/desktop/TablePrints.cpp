#include "TablePrints.h"

#include "baccarat/GameplayScene.h"
#include "engine/host/ScriptPrints.h"
#include "framework/GWSceneManager.h"

#include <cstdio>
#include <functional>
#include <string>

namespace desktop {

namespace {

using Baccarat::GameplayScene;

GameplayScene* currentTable() {
    return dynamic_cast<GameplayScene*>(GWSceneManager::sharedSceneManager()->currentScene());
}

// The table's answer, or `away` when no table is on screen.
std::function<std::string()> fromTable(std::function<std::string(const GameplayScene&)> read, std::string away) {
    // The closure owns its reader and fallback text, as it is called long after registration has
    // returned.
    return [read = std::move(read), away = std::move(away)] {
        const GameplayScene* table = currentTable();
        return table != nullptr ? read(*table) : away;
    };
}

const char* stateName(Baccarat::eTableState state) {
    switch (state) {
        case Baccarat::eTableState::BETTING:
            return "betting";
        case Baccarat::eTableState::DEALING:
            return "dealing";
        case Baccarat::eTableState::RESULT:
            return "result";
    }
    // Reached only by a value outside the three states; leaving out a default case lets compilers
    // warn when a new state is not handled.
    return "none";
}

// "decks=8 cards=398 hands=3 cut=in": the shoe the next hand comes from; one deck has no cut card.
std::string describeShoe(GameplayScene& table) {
    const Baccarat::ShoeStatus shoe = table.getTableShoe().status();
    const bool casino = table.getTableShoe().choice() == eShoeChoice::EIGHT_DECK_SHOE;
    return "decks=" + std::to_string(shoe.decks) + " cards=" + std::to_string(shoe.cardsLeft) +
           " hands=" + std::to_string(shoe.handsDealt) + " cut=" + (!casino ? "none" : shoe.cutCardOut ? "out" : "in");
}

// "P=0.446246609344 B=0.458597422633 T=0.095155968024 rP=-0.0123508133 rB=... rT=...": the
// scoreboard's odds of the next hand and the returns per chip at its stake, as tools/odds prints them.
std::string describeOdds(GameplayScene& table) {
    const Baccarat::ScoreboardFigures figures = table.scoreboardFigures();
    const auto chances = figures.probabilities();
    const auto returns = figures.returns();
    char text[256];
    std::snprintf(text, sizeof text, "P=%.12Lf B=%.12Lf T=%.12Lf rP=%+.10Lf rB=%+.10Lf rT=%+.10Lf",
                  chances[Baccarat::BET_ZONE_PLAYER], chances[Baccarat::BET_ZONE_BANKER],
                  chances[Baccarat::BET_ZONE_TIE], returns[Baccarat::BET_ZONE_PLAYER],
                  returns[Baccarat::BET_ZONE_BANKER], returns[Baccarat::BET_ZONE_TIE]);
    return text;
}

// The same for the odds and shoe answers, which count on the table's shoe.
std::function<std::string()> fromShoe(std::string (*read)(GameplayScene&)) {
    return [read] {
        GameplayScene* table = currentTable();
        return table != nullptr ? read(*table) : std::string("none");
    };
}

}  // namespace

void registerTablePrints() {
    engine::ScriptPrints& prints = engine::ScriptPrints::shared();
    prints.add("zone", fromTable([](const GameplayScene& t) { return std::to_string(t.getSelectedZone()); }, "-1"));
    prints.add("stake", fromTable([](const GameplayScene& t) { return std::to_string(t.getStake()); }, "0"));
    prints.add("state", fromTable([](const GameplayScene& t) { return std::string(stateName(t.getState())); }, "none"));
    prints.add("winner", fromTable([](const GameplayScene& t) { return std::to_string(t.getWinner()); }, "-1"));
    prints.add("hand", fromTable([](const GameplayScene& t) { return t.describeHands(); }, "P:=0 B:=0"));
    prints.add("shoe", fromShoe(describeShoe));
    prints.add("odds", fromShoe(describeOdds));
    prints.add("roads", fromShoe([](GameplayScene& t) { return Baccarat::ScoreboardRoads(t.getTableShoe().results()).describe(); }));
}

}  // namespace desktop
