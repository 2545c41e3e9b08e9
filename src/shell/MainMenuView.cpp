#include "shell/MainMenuView.h"

#include "shell/GWUserData.h"

#include <cmath>

const char* const MainMenuView::tableNames[numberOfTables] = {
    "Tokyo Grift",       "Truck Stop",     "Grand Corner Casino", "Under the Sea",
    "Cold Hard Kremlin", "Pharaoh's Tomb", "Casa del Ridotto",    "The Bazaar",
};

const char* const MainMenuView::tableImageFileNames[numberOfTables] = {
    "main_tableTokyoGrift.png", "main_tableTruckStop.png", "main_tableGrandCorner.png", "main_tableUnderTheSea.png",
    "main_tableKremlin.png",    "main_tablePTomb.png",     "main_tablePalasade.png",    "main_tableBazaar.png",
};

namespace {

bool isTableIndex(int index) { return index >= 0 && index < MainMenuView::numberOfTables; }

long long tablePower(int index, int offset) {
    if (!isTableIndex(index)) return 0;
    return static_cast<long long>(std::pow(10.0, index + offset));
}

}  // namespace

long long MainMenuView::getTableAnte(int index) { return tablePower(index, 0); }

long long MainMenuView::getTableMinimumBet(int index) { return tablePower(index, 1); }

long long MainMenuView::getTableMaximumBet(int index) { return tablePower(index, 3); }

long long MainMenuView::getTableUnlockThreshold(int index) { return index == 0 ? 0 : getTableMaximumBet(index); }

int MainMenuView::getCurrentUnlockedTableIndex() {
    long long won = GWUserData::sharedUserData()->tableChips;
    int unlocked = 0;
    for (int i = 1; i < numberOfTables; ++i) {
        if (won >= getTableUnlockThreshold(i)) unlocked = i;
    }
    return unlocked;
}

long long MainMenuView::getChipsNeededForNextTable() {
    long long won = GWUserData::sharedUserData()->tableChips;
    for (int i = 1; i < numberOfTables; ++i) {
        if (getTableUnlockThreshold(i) > won) return getTableUnlockThreshold(i);
    }
    return 0;
}

std::string MainMenuView::getCurrentUnlockedTableName() { return tableNames[getCurrentUnlockedTableIndex()]; }

std::string MainMenuView::getNextUnlockedTableFileName() {
    int next = getCurrentUnlockedTableIndex() + 1;
    return isTableIndex(next) ? tableImageFileNames[next] : "";
}
