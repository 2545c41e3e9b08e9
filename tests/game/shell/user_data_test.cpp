/*
 * Checks how a player record changes its balances, tells its listeners, fills the statistics kept
 * per source and compares its dates with today. The table tests run a lambda on a fresh record and
 * compare what is left in its fields. Recorder objects append each notice as text to one journal,
 * so a single vector comparison proves both the values and the order of the notices. The calendar
 * test instead writes to the shared record, because the helper functions it calls take no record.
 */
#include "shell/GWDateChecks.h"
#include "shell/GWUserData.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Implements both listener interfaces, so one object can sit in the chips list and the tickets
// list and write to the same journal.
struct Recorder final : GWUserDataChipsListener, GWUserDataTicketsListener {
    std::string name;
    // Borrowed, and shared by several recorders so that the order between listeners shows. The
    // vector must outlive each recorder that may still be notified.
    std::vector<std::string>* journal;
    Recorder(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
    void onUserDataChipsUpdated(long long oldChips, long long newChips) override {
        journal->push_back(name + " chips " + std::to_string(oldChips) + ">" + std::to_string(newChips));
    }
    void onUserDataTicketsUpdated(int oldTickets, int newTickets) override {
        journal->push_back(name + " tickets " + std::to_string(oldTickets) + ">" + std::to_string(newTickets));
    }
};

}  // namespace

TEST(GWUserData, FreshRecordHoldsTheDefaults) {
    GWUserData record;
    EXPECT_EQ(record.chips, 500);
    EXPECT_EQ(record.tickets, 0);
    EXPECT_EQ(record.tableChips, 0);
    EXPECT_EQ(record.miniChips, 0);
    EXPECT_EQ(record.miniTickets, 0);
    // A new record's three dates start at the same day, and isDateUnset must recognise that day as
    // "no date yet".
    for (const CalendarDate* date : {&record.firstPlayed, &record.lastPlayed, &record.lastShared}) {
        EXPECT_EQ(date->dayText(), "2000-01-01");
        EXPECT_EQ(date->local.tm_hour, 0);
        EXPECT_TRUE(GWUserData::isDateUnset(*date));
    }
    EXPECT_TRUE(record.localNotifications && record.pushNotifications && record.pushPermission && record.askedForPush);
    EXPECT_FALSE(record.fblike || record.tfollow || record.gpfollow || record.seenTutorial);
    EXPECT_EQ(GWUserData::sharedUserData(), GWUserData::sharedUserData());
}

// One change and its expected outcome: the notices in order, then the final balances. Each case
// starts from the default 500 chips and from 3 tickets, so a case that touches only chips still
// expects 3 tickets.
struct ChangeCase {
    const char* name;
    std::function<void(GWUserData&)> change;
    std::vector<std::string> journal;
    long long chips;
    int tickets;
};

// Setting a balance sends a notice even when the value stays the same, while adding or subtracting
// zero or a negative amount sends none. Each notice reaches listener a before b. Chips may fall
// below zero: 500 minus 600 gives -100. Sums that would overflow stop at the limit of the type.
TEST(GWUserData, ChangesNotifyListenersInRegistrationOrder) {
    const ChangeCase cases[] = {
        {"set chips", [](GWUserData& r) { r.setChips(700); }, {"a chips 500>700", "b chips 500>700"}, 700, 3},
        {"set chips unchanged", [](GWUserData& r) { r.setChips(500); }, {"a chips 500>500", "b chips 500>500"}, 500, 3},
        {"add chips", [](GWUserData& r) { r.addChips(25); }, {"a chips 500>525", "b chips 500>525"}, 525, 3},
        {"add zero chips", [](GWUserData& r) { r.addChips(0); }, {}, 500, 3},
        {"add negative chips", [](GWUserData& r) { r.addChips(-5); }, {}, 500, 3},
        {"subtract below zero",
         [](GWUserData& r) { r.subtractChips(600); },
         {"a chips 500>-100", "b chips 500>-100"},
         -100,
         3},
        {"subtract zero chips", [](GWUserData& r) { r.subtractChips(0); }, {}, 500, 3},
        {"add chips saturates",
         [](GWUserData& r) { r.addChips(LLONG_MAX); },
         {"a chips 500>9223372036854775807", "b chips 500>9223372036854775807"},
         LLONG_MAX,
         3},
        {"subtract saturates",
         [](GWUserData& r) {
             // Starting one above the minimum leaves room for a visible step: subtracting 10 moves
             // the balance by just 1, to LLONG_MIN, and the second pair of notices reports that
             // clamped value.
             r.setChips(LLONG_MIN + 1);
             r.subtractChips(10);
         },
         {"a chips 500>-9223372036854775807", "b chips 500>-9223372036854775807",
          "a chips -9223372036854775807>-9223372036854775808", "b chips -9223372036854775807>-9223372036854775808"},
         LLONG_MIN,
         3},
        {"set tickets", [](GWUserData& r) { r.setTickets(3); }, {"a tickets 3>3", "b tickets 3>3"}, 500, 3},
        {"add tickets", [](GWUserData& r) { r.addTickets(2); }, {"a tickets 3>5", "b tickets 3>5"}, 500, 5},
        {"subtract tickets", [](GWUserData& r) { r.subtractTickets(1); }, {"a tickets 3>2", "b tickets 3>2"}, 500, 2},
        {"subtract zero tickets", [](GWUserData& r) { r.subtractTickets(0); }, {}, 500, 3},
        {"add negative tickets", [](GWUserData& r) { r.addTickets(-1); }, {}, 500, 3},
        {"add tickets saturates",
         [](GWUserData& r) { r.addTickets(INT_MAX); },
         {"a tickets 3>2147483647", "b tickets 3>2147483647"},
         500,
         INT_MAX},
        {"track changes no balance",
         [](GWUserData& r) {
             // Tracking writes to the statistics only, so the journal must stay empty and both
             // balances must keep their starting values.
             r.trackChips(100, CURRENCY_SOURCE_TABLES);
             r.trackTickets(1, CURRENCY_SOURCE_MINIGAMES);
         },
         {},
         500,
         3},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        GWUserData record;
        // Written straight to the field, which sends no notice, so the journal holds only what the
        // change under test causes.
        record.tickets = 3;
        std::vector<std::string> journal;
        Recorder a("a", &journal), b("b", &journal);
        record.chipsListeners = {&a, &b};
        record.ticketsListeners = {&a, &b};
        // The listeners are registered by now, so each notice the change sends lands in the
        // journal, including those of a lambda that makes two calls.
        c.change(record);
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(record.chips, c.chips);
        EXPECT_EQ(record.tickets, c.tickets);
    }
}

// A listener that, when told, removes the second listener and registers a late one.
struct Rearranger final : GWUserDataChipsListener {
    // All three pointers are borrowed and have no initial value, so the test must set them before
    // the first notice.
    GWUserData* record;
    GWUserDataChipsListener* late;
    std::vector<std::string>* journal;
    void onUserDataChipsUpdated(long long, long long) override {
        journal->push_back("rearranger");
        // Needs at least two registered listeners. The erase and the push_back both change the
        // vector that is being notified from, which can invalidate iterators into it, so the
        // record's loop must not depend on them.
        record->chipsListeners.erase(record->chipsListeners.begin() + 1);
        record->chipsListeners.push_back(late);
    }
};

// A listener removed during a round is no longer told in that round, and one added during it has
// to wait for the next. Here "removed" was on the list when the round began and "late" is on it at
// the end, yet neither appears in the first journal.
TEST(GWUserData, ListenersMayRearrangeTheListWhileTheyAreTold) {
    GWUserData record;
    std::vector<std::string> journal;
    Recorder removed("removed", &journal), late("late", &journal), kept("kept", &journal);
    Rearranger rearranger;
    rearranger.record = &record;
    rearranger.late = &late;
    rearranger.journal = &journal;
    record.chipsListeners = {&rearranger, &removed, &kept};
    record.setChips(600);
    EXPECT_EQ(journal, (std::vector<std::string>{"rearranger", "kept chips 500>600"}));
    journal.clear();
    // The list is rebuilt without the rearranger, so the second round runs undisturbed and proves
    // that "late" can be told. Its old value of 600 comes from the first round.
    record.chipsListeners = {&kept, &late};
    record.setChips(700);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept chips 600>700", "late chips 600>700"}));
}

// Table chips, mini chips and mini tickets are separate totals. A source with no total for that
// currency, such as tickets from tables or the unknown value 7, changes none of them.
TEST(GWUserData, TrackingFillsTheStatisticOfItsSource) {
    struct Track {
        std::function<void(GWUserData&)> call;
        long long tableChips, miniChips;
        int miniTickets;
    } cases[] = {
        {[](GWUserData& r) { r.trackChips(100, CURRENCY_SOURCE_TABLES); }, 100, 0, 0},
        {[](GWUserData& r) { r.trackChips(40, CURRENCY_SOURCE_MINIGAMES); }, 0, 40, 0},
        {[](GWUserData& r) { r.trackChips(40, static_cast<eCurrencySource>(7)); }, 0, 0, 0},
        {[](GWUserData& r) { r.trackTickets(3, CURRENCY_SOURCE_MINIGAMES); }, 0, 0, 3},
        {[](GWUserData& r) { r.trackTickets(3, CURRENCY_SOURCE_TABLES); }, 0, 0, 0},
        {[](GWUserData& r) {
             // One below the maximum, so tracking 5 more would overflow; the total has to stop at
             // LLONG_MAX.
             r.tableChips = LLONG_MAX - 1;
             r.trackChips(5, CURRENCY_SOURCE_TABLES);
         },
         LLONG_MAX, 0, 0},
    };
    for (const Track& c : cases) {
        GWUserData record;
        c.call(record);
        EXPECT_EQ(record.tableChips, c.tableChips);
        EXPECT_EQ(record.miniChips, c.miniChips);
        EXPECT_EQ(record.miniTickets, c.miniTickets);
        EXPECT_EQ(record.chips, 500);
    }
}

// The first two checks need the shared record's dates to be still unset, so a test that sets them
// earlier in the same process would break this one.
TEST(GWUserData, PlayedAndSharedTodayCompareTheCalendarDayOnly) {
    GWUserData* record = GWUserData::sharedUserData();
    CalendarDate now;
    EXPECT_FALSE(GWHelperFunctions::userPlayedToday());
    EXPECT_FALSE(GWHelperFunctions::userSharedToday());

    for (int hour : {0, 12, 23}) {
        record->lastPlayed = now;
        // Hour and minute are written directly into the broken-down time, to show that the time of
        // day does not affect the answer.
        record->lastPlayed.local.tm_hour = hour;
        record->lastPlayed.local.tm_min = 59;
        record->lastPlayed.setDate(now.year(), now.month(), now.day());
        EXPECT_TRUE(GWHelperFunctions::userPlayedToday()) << "hour " << hour;
    }
    record->lastShared = record->lastPlayed;
    EXPECT_TRUE(GWHelperFunctions::userSharedToday());
    // On the first of a month this passes day 0; the check only needs the result to differ from
    // today.
    record->lastShared.setDate(now.year(), now.month(), now.day() - 1);
    EXPECT_FALSE(GWHelperFunctions::userSharedToday());
    // Same month and day but a year earlier, which catches a comparison that leaves out the year.
    record->lastPlayed.setDate(now.year() - 1, now.month(), now.day());
    EXPECT_FALSE(GWHelperFunctions::userPlayedToday());
}
