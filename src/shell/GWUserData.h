// The player record: chips, tickets, statistics, dates and flags, with the chips
// and tickets listeners. Knows nothing of screens or of its save file (which reads
// and writes it); its redeem-code operations hand the files to RedeemCodes.
#pragma once

#include "shell/CalendarDate.h"

#include <string>
#include <vector>

class GWUserDataChipsListener {
public:
    virtual void onUserDataChipsUpdated(long long oldChips, long long newChips) = 0;

protected:
    ~GWUserDataChipsListener() = default;
};

class GWUserDataTicketsListener {
public:
    virtual void onUserDataTicketsUpdated(int oldTickets, int newTickets) = 0;

protected:
    ~GWUserDataTicketsListener() = default;
};

enum eCurrencySource : int {
    CURRENCY_SOURCE_TABLES = 0,
    CURRENCY_SOURCE_MINIGAMES = 1,
};

class GWUserData {
public:
    static constexpr long long DEFAULT_CHIPS = 500;
    static constexpr int UNSET_YEAR = 2000;

    // The game's one record, built with the defaults on first use and never destroyed.
    static GWUserData* sharedUserData();

    // A record with the defaults; the game uses the shared one, tests their own.
    GWUserData();

    // Stores the value and tells every chips listener, in registration order,
    // even when the value did not change.
    void setChips(long long value);
    // Amounts of 0 or less do nothing. Sums stop at the largest and smallest
    // chip counts instead of wrapping; there is no floor at zero.
    void addChips(long long amount);
    void subtractChips(long long amount);

    void setTickets(int value);
    void addTickets(int count);
    void subtractTickets(int count);

    // Statistics only: no listener is told.
    void trackChips(long long amount, eCurrencySource source);
    void trackTickets(int count, eCurrencySource source);

    static bool isDateUnset(const CalendarDate& date) { return date.year() == UNSET_YEAR; }

    // The redeem-code files in the engine's writable directory (see RedeemCodes): false when the code
    // was already used on this device, ignoring case and spaces.
    bool redeemCodeValidToUse(const std::string& code) const;
    void markRedeemCodeAsUsed(const std::string& code) const;
    // Appends a handed-over code to the queue (a code that cannot be one line is dropped), then runs
    // the queue check.
    void addRedeemCodeToQueue(const std::string& code) const;

    long long chips = DEFAULT_CHIPS;
    std::vector<GWUserDataChipsListener*> chipsListeners;
    int tickets = 0;
    long long tableChips = 0;
    long long miniChips = 0;
    int miniTickets = 0;
    std::vector<GWUserDataTicketsListener*> ticketsListeners;
    CalendarDate firstPlayed;
    CalendarDate lastPlayed;
    CalendarDate lastShared;
    bool localNotifications = true;
    bool pushNotifications = true;
    bool pushPermission = true;
    bool askedForPush = true;
    bool fblike = false;
    bool tfollow = false;
    bool gpfollow = false;
    bool seenTutorial = false;
    // Credit and table winnings of a dealt hand that the table has not shown yet. Saves write them
    // as paid, so a hand the process does not live to show is settled in the file all the same.
    long long owedChips = 0;
    long long owedTableChips = 0;

    static GWUserData* m_Instance;
};
