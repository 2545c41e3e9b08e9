/*
 * Adds the table's callbacks to the shared ScriptPrints. Each one is a small reader of a
 * GameplayScene wrapped by fromTable, which finds the table at the time of the print and falls
 * back to a fixed text when there is none, so the readers themselves need no null check.
 */
#include "TablePrints.h"

#include "baccarat/GameplayScene.h"
#include "engine/host/ScriptPrints.h"
#include "framework/GWSceneManager.h"

#include <functional>
#include <string>

namespace desktop {

namespace {

using Baccarat::GameplayScene;

const GameplayScene* currentTable() {
    // A null scene and a scene of another type both come out of the cast as null, which callers
    // take as being away from a table.
    return dynamic_cast<const GameplayScene*>(GWSceneManager::sharedSceneManager()->currentScene());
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

}  // namespace

void registerTablePrints() {
    engine::ScriptPrints& prints = engine::ScriptPrints::shared();
    prints.add("zone", fromTable([](const GameplayScene& t) { return std::to_string(t.getSelectedZone()); }, "-1"));
    prints.add("stake", fromTable([](const GameplayScene& t) { return std::to_string(t.getStake()); }, "0"));
    prints.add("state", fromTable([](const GameplayScene& t) { return std::string(stateName(t.getState())); }, "none"));
    prints.add("winner", fromTable([](const GameplayScene& t) { return std::to_string(t.getWinner()); }, "-1"));
    prints.add("hand", fromTable([](const GameplayScene& t) { return t.describeHands(); }, "P:=0 B:=0"));
}

}  // namespace desktop
