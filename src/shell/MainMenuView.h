// The main menu's table catalogue: the eight tables, their stakes and the rule
// that unlocks them from the chips won at the tables. These class operations need
// no screen; the menu's view itself is built on top of them.
#pragma once

#include <string>

class MainMenuView {
public:
    static constexpr int numberOfTables = 8;
    static const char* const tableNames[numberOfTables];
    static const char* const tableImageFileNames[numberOfTables];

    // Stakes of table `index` (0 to 7): 10^i, 10^(i+1) and 10^(i+3); 0 outside.
    static long long getTableAnte(int index);
    static long long getTableMinimumBet(int index);
    static long long getTableMaximumBet(int index);
    // tableChips needed to unlock the table: 0 for the first, else its maximum bet.
    static long long getTableUnlockThreshold(int index);

    static int getCurrentUnlockedTableIndex();
    // The unlock threshold of the next locked table, or 0 when all are unlocked.
    static long long getChipsNeededForNextTable();
    static std::string getCurrentUnlockedTableName();
    // Picture of the table after the current unlocked one, "" after the last.
    static std::string getNextUnlockedTableFileName();
};
