/*
 * Checks the fixed table list behind the main menu without building a view, through static
 * functions alone. The first test derives each table's stakes and unlock threshold from its
 * position, and the second sets the shared player record and asks which table is the highest open
 * one and what comes next.
 */
#include "shell/GWUserData.h"
#include "shell/MainMenuView.h"

#include <gtest/gtest.h>

TEST(TableCatalogue, StakesGrowTenfoldFromTableToTable) {
    long long ante = 1;
    // For table 3 the ante is 1,000, so the minimum bet is 10,000 and both the maximum bet and the
    // unlock threshold are 1,000,000. Table 0 is open from the start, so its threshold is 0.
    for (int i = 0; i < MainMenuView::numberOfTables; ++i, ante *= 10) {
        EXPECT_EQ(MainMenuView::getTableAnte(i), ante) << i;
        EXPECT_EQ(MainMenuView::getTableMinimumBet(i), ante * 10) << i;
        EXPECT_EQ(MainMenuView::getTableMaximumBet(i), ante * 1000) << i;
        EXPECT_EQ(MainMenuView::getTableUnlockThreshold(i), i == 0 ? 0 : ante * 1000) << i;
    }
    // An index off either end gives 0 stakes.
    EXPECT_EQ(MainMenuView::getTableAnte(-1), 0);
    EXPECT_EQ(MainMenuView::getTableMaximumBet(MainMenuView::numberOfTables), 0);
}

TEST(TableCatalogue, TableWinningsAloneUnlockTables) {
    // needed is the next table's full threshold, not what is still missing: 9,999 won gives
    // 10,000, not 1. With the last table open it is 0 and the picture name is empty. A huge
    // balance in the third row changes nothing, and negative winnings count as none.
    struct Case {
        long long tableChips, chips;
        int index;
        long long needed;
        const char* name;
        const char* next;
    } cases[] = {
        {0, 500, 0, 10000, "Tokyo Grift", "main_tableTruckStop.png"},
        {9999, 500, 0, 10000, "Tokyo Grift", "main_tableTruckStop.png"},
        {0, 99999999999LL, 0, 10000, "Tokyo Grift", "main_tableTruckStop.png"},
        {10000, 0, 1, 100000, "Truck Stop", "main_tableGrandCorner.png"},
        {100000, 0, 2, 1000000, "Grand Corner Casino", "main_tableUnderTheSea.png"},
        {1000000, 0, 3, 10000000, "Under the Sea", "main_tableKremlin.png"},
        {10000000, 0, 4, 100000000, "Cold Hard Kremlin", "main_tablePTomb.png"},
        {999999999, 0, 5, 1000000000, "Pharaoh's Tomb", "main_tablePalasade.png"},
        {1000000000, 0, 6, 10000000000LL, "Casa del Ridotto", "main_tableBazaar.png"},
        {10000000000LL, 0, 7, 0, "The Bazaar", ""},
        {-5, 0, 0, 10000, "Tokyo Grift", "main_tableTruckStop.png"},
    };
    GWUserData* record = GWUserData::sharedUserData();
    for (const Case& c : cases) {
        record->tableChips = c.tableChips;
        record->chips = c.chips;
        EXPECT_EQ(MainMenuView::getCurrentUnlockedTableIndex(), c.index) << c.tableChips;
        EXPECT_EQ(MainMenuView::getChipsNeededForNextTable(), c.needed) << c.tableChips;
        EXPECT_EQ(MainMenuView::getCurrentUnlockedTableName(), c.name) << c.tableChips;
        EXPECT_EQ(MainMenuView::getNextUnlockedTableFileName(), c.next) << c.tableChips;
    }
}
