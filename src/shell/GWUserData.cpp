/*
 * Keeps the player's balances and reports each change to the registered listeners. The add and
 * subtract calls go through the setters, so every such change reaches the listeners, while the
 * track calls only move statistics. The redeem-code calls pass the writable directory to
 * RedeemCodes and keep no state in the record.
 */
#include "shell/GWUserData.h"

#include "platform/TellListeners.h"
#include "shell/ChipMath.h"
#include "shell/RedeemCodes.h"

#include "engine/files/FileUtils.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdio>

GWUserData* GWUserData::m_Instance = nullptr;

GWUserData* GWUserData::sharedUserData() {
    if (m_Instance == nullptr) m_Instance = new GWUserData();
    return m_Instance;
}

// Unset dates are 1 January of UNSET_YEAR; isDateUnset looks at the year alone.
GWUserData::GWUserData()
    : firstPlayed(CalendarDate::atMidnight(UNSET_YEAR, 0, 1)), lastPlayed(CalendarDate::atMidnight(UNSET_YEAR, 0, 1)),
      lastShared(CalendarDate::atMidnight(UNSET_YEAR, 0, 1)) {}

void GWUserData::setChips(long long value) {
    long long old = chips;
    // Stored before the listeners run, so one that reads chips directly already sees the new
    // balance.
    chips = value;
    tellListeners(chipsListeners,
                  [&](GWUserDataChipsListener* listener) { listener->onUserDataChipsUpdated(old, value); });
}

void GWUserData::addChips(long long amount) {
    if (amount > 0) setChips(saturatingAdd(chips, amount));
}

void GWUserData::subtractChips(long long amount) {
    // The test also keeps the negation in range, since only a positive amount is negated. There is
    // no floor: 500 chips less 800 leaves -300.
    if (amount > 0) setChips(saturatingAdd(chips, -amount));
}

void GWUserData::setTickets(int value) {
    int old = tickets;
    tickets = value;
    tellListeners(ticketsListeners,
                  [&](GWUserDataTicketsListener* listener) { listener->onUserDataTicketsUpdated(old, value); });
}

void GWUserData::addTickets(int count) {
    if (count > 0) setTickets(saturatingAdd(tickets, count));
}

void GWUserData::subtractTickets(int count) {
    if (count > 0) setTickets(saturatingAdd(tickets, -count));
}

void GWUserData::trackChips(long long amount, eCurrencySource source) {
    if (source == CURRENCY_SOURCE_TABLES)
        tableChips = saturatingAdd(tableChips, amount);
    else if (source == CURRENCY_SOURCE_MINIGAMES)
        miniChips = saturatingAdd(miniChips, amount);
}

void GWUserData::trackTickets(int count, eCurrencySource source) {
    // Only mini-game tickets are counted; a call with the tables source changes nothing.
    if (source == CURRENCY_SOURCE_MINIGAMES) miniTickets = saturatingAdd(miniTickets, count);
}

namespace {
std::string writableDirectory() { return engine::FileUtils::getInstance().getWritablePath(); }
}  // namespace

bool GWUserData::redeemCodeValidToUse(const std::string& code) const {
    return RedeemCodes::redeemCodeValidToUse(writableDirectory(), code);
}

void GWUserData::markRedeemCodeAsUsed(const std::string& code) const {
    if (!RedeemCodes::markRedeemCodeAsUsed(writableDirectory(), code))
        engine::logWarning("REDEEM", "could not record the code as used");
}

void GWUserData::addRedeemCodeToQueue(const std::string& code) const {
    if (!RedeemCodes::appendToQueue(writableDirectory(), code)) engine::logWarning("REDEEM", "code not queued");
    // Runs even when the append failed, so codes queued earlier still get their turn.
    RedeemCodes::runQueueCheck();
}
