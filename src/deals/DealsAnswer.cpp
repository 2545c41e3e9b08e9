/*
 * Turns the deals service's JSON into values the game can use. A file is parsed into a tree, and
 * each deal query walks the tree's array, reads one element at a time into a fresh Deal and acts
 * only on those that match and are inside their time window. A redeem answer goes through the same
 * typed member readers. Nothing is kept between calls: the caller owns the tree and passes in the
 * current time.
 */
#include "deals/DealsAnswer.h"

#include "engine/files/FileUtils.h"
#include "engine/platform/Log.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr std::time_t GRACE_SECONDS = 300;
// Chips are 64-bit, but a double holds whole numbers exactly only up to 2^53.
constexpr double MAX_CHIPS_GRANT = 9007199254740992.0;
constexpr double MAX_TICKETS_GRANT = INT_MAX;

const cJSON* member(const cJSON* object, const char* name) { return cJSON_GetObjectItemCaseSensitive(object, name); }

bool numberMember(const cJSON* object, const char* name, double& out) {
    const cJSON* item = member(object, name);
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble)) {
        return false;
    }
    out = item->valuedouble;
    return true;
}

// A number inside int's range taken as an int, cut toward zero; `whole` also refuses fractions.
bool intMember(const cJSON* object, const char* name, bool whole, int& out) {
    double value = 0;
    // The limits lie one outside int's range because the cast drops the fraction: with `whole`
    // off, 2147483647.5 still becomes 2147483647, while 2147483648 is refused. Casting a value
    // beyond them would be undefined.
    if (!numberMember(object, name, value) || value <= INT_MIN - 1.0 || value >= INT_MAX + 1.0 ||
        (whole && value != std::trunc(value))) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool integerMember(const cJSON* object, const char* name, int& out) { return intMember(object, name, true, out); }

bool dateMember(const cJSON* object, const char* name, std::tm& out) {
    const cJSON* item = member(object, name);
    if (!cJSON_IsString(item)) {
        return false;
    }
    out = dateFromString(item->valuestring);
    return true;
}

bool dealIsActive(const Deal& deal, std::time_t now) {
    return dateIsValid(true, deal.startDate, now) && dateIsValid(false, deal.endDate, now);
}

// Calls `visit` for each well-formed, active deal of the currency and type, in array order.
template <typename Visit>
void forEachActiveDeal(const cJSON* deals, int currency, int type, std::time_t now, Visit visit) {
    if (!cJSON_IsArray(deals)) {
        return;
    }
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, deals) {
        Deal deal;
        if (readDeal(item, deal) && deal.targetCurrency == currency && deal.type == type && dealIsActive(deal, now)) {
            visit(deal);
        }
    }
}

}  // namespace

bool loadJSONFromFile(const std::string& path, JsonTree& treeOut) {
    treeOut.reset();
    std::vector<std::uint8_t> bytes;
    if (!engine::FileUtils::getInstance().readFile(path, bytes)) {
        return false;
    }
    if (bytes.empty()) {
        engine::logLine("DEALS", "Length is 0 - stopping");
        return false;
    }
    // The length is taken before the terminator is added: the log line needs the terminator to end
    // the text, and the parser gets the length without it.
    const size_t length = bytes.size();
    bytes.push_back('\0');
    const auto* text = reinterpret_cast<const char*>(bytes.data());
    engine::logLine("DEALS", std::to_string(length) + " bytes: " + text);
    treeOut.reset(cJSON_ParseWithLength(text, length));
    if (!treeOut) engine::logLine("DEALS", "the answer is not JSON");
    return treeOut != nullptr;
}

std::tm dateFromString(const char* text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The %*c swallows the single character between date and time, so "2024-03-05T10:20:30" and
    // the same text with a space read alike.
    std::sscanf(text, "%4d-%2d-%2d%*c%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    std::tm date{};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    date.tm_hour = hour;
    date.tm_min = minute;
    date.tm_sec = second;
    date.tm_isdst = 0;
    return date;
}

bool dateIsValid(bool isStart, const std::tm& date, std::time_t now) {
    // timegm may rewrite the tm it is given, so it works on a copy.
    std::tm copy = date;
    const std::time_t when = ::timegm(&copy);
    // Both limits are inclusive: a deal starting at 12:00:00 counts from 11:55:00, and one ending
    // at 12:00:00 counts through 12:05:00.
    if (isStart) {
        return (now + GRACE_SECONDS) - when >= 0;
    }
    return (now - GRACE_SECONDS) - when <= 0;
}

namespace {

// A multiplier of zero or less would take from a price it is meant to raise, and a negative bonus
// would take chips away.
bool dealValueInRange(const Deal& deal) {
    if (deal.type == DEAL_TYPE_MULTIPLIER) return deal.value > 0;
    if (deal.type == DEAL_TYPE_BONUS) return deal.value >= 0;
    return true;
}

}  // namespace

// The chain stops at the first failure, so type and value must be read before dealValueInRange,
// which uses both. On false, `out` may be partly filled. A bonus's dealCurrency may carry a
// fraction (2.9 becomes 2), while the target currency and type must be whole.
bool readDeal(const cJSON* item, Deal& out) {
    out.bonusCurrency = 0;
    // Only a bonus has a currency of its own; a multiplier deal need not carry "dealCurrency".
    return cJSON_IsObject(item) && dateMember(item, "startDate", out.startDate) &&
           dateMember(item, "endDate", out.endDate) && integerMember(item, "dealTargetCurrency", out.targetCurrency) &&
           integerMember(item, "dealType", out.type) && numberMember(item, "dealValue", out.value) &&
           dealValueInRange(out) &&
           (out.type != DEAL_TYPE_BONUS || intMember(item, "dealCurrency", false, out.bonusCurrency));
}

double multiplierForCurrency(const cJSON* deals, int currency, std::time_t now) {
    // Starting at 1.0 means a deal can only raise the result: multipliers 0.5, 1.5 and 2 give 2,
    // and 0.5 alone gives 1.0.
    double best = 1.0;
    forEachActiveDeal(deals, currency, DEAL_TYPE_MULTIPLIER, now, [&best](const Deal& deal) {
        if (deal.value > best) {
            best = deal.value;
        }
    });
    return best;
}

double bonusForCurrency(const cJSON* deals, int currency, int& bonusCurrencyOut, std::time_t now) {
    double bonus = 0;
    bonusCurrencyOut = 0;
    forEachActiveDeal(deals, currency, DEAL_TYPE_BONUS, now, [&](const Deal& deal) {
        // A later match overwrites an earlier one, so bonuses are neither added nor compared: 500
        // followed by 200 gives 200, with that deal's currency.
        bonus = deal.value;
        bonusCurrencyOut = deal.bonusCurrency;
    });
    return bonus;
}

RedeemGrant readRedeemAnswer(const cJSON* answer) {
    RedeemGrant grant;
    if (!cJSON_IsArray(answer) || cJSON_GetArraySize(answer) < 1) {
        return grant;
    }
    const cJSON* first = cJSON_GetArrayItem(answer, 0);
    double value = 0;
    int currency = 0;
    if (!cJSON_IsObject(first) || !numberMember(first, "value", value) || !integerMember(first, "currency", currency)) {
        return grant;
    }
    // A currency the game cannot credit would report a grant that gives nothing.
    if (currency != REDEEM_CURRENCY_CHIPS && currency != REDEEM_CURRENCY_TICKETS) {
        return grant;
    }
    // The limit depends on the currency and is itself allowed: 2147483647 passes for both, while
    // 2147483648 passes as chips but is refused as tickets.
    const double limit = currency == REDEEM_CURRENCY_TICKETS ? MAX_TICKETS_GRANT : MAX_CHIPS_GRANT;
    if (value < 1 || value > limit) {
        return grant;
    }
    grant.success = true;
    grant.value = value;
    grant.currency = currency;
    return grant;
}
