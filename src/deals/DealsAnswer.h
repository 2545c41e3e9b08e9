// Reading the deals service's JSON answers as the client stores them in its cache files: deal records with
// their activity window and the two deal queries, and the grant of a redeem answer. Every member is
// type-checked; anything malformed counts as no deal or as a refused code. No network here.
#pragma once

#include <cjson/cJSON.h>

#include <ctime>
#include <memory>
#include <string>

struct JsonTreeDeleter {
    void operator()(cJSON* tree) const { cJSON_Delete(tree); }
};
using JsonTree = std::unique_ptr<cJSON, JsonTreeDeleter>;

// Parses a whole file, writing the client's "DEALS: " lines; false (and no tree) when the file is
// missing, empty or not JSON.
bool loadJSONFromFile(const std::string& path, JsonTree& treeOut);

// Reads "%4d-%2d-%2d%*c%2d:%2d:%2d" (universal time); fields not present stay 0.
std::tm dateFromString(const char* text);
// A start date has begun, or an end date has not yet passed, with five minutes of grace.
bool dateIsValid(bool isStart, const std::tm& date, std::time_t now);

enum eDealType { DEAL_TYPE_MULTIPLIER = 0, DEAL_TYPE_BONUS = 1 };

struct Deal {
    std::tm startDate{};
    std::tm endDate{};
    int targetCurrency = 0;  // 1 chips, 2 tickets
    int type = 0;            // 0 multiplier, 1 bonus
    double value = 0;
    int bonusCurrency = 0;
};
// False when a member is missing or has the wrong type (or a number is not finite), for a multiplier of
// zero or less and for a negative bonus; "dealCurrency" is read for bonus deals only.
bool readDeal(const cJSON* item, Deal& out);

// The largest active multiplier for the currency, at least 1.0; 1.0 when `deals` is not an array.
double multiplierForCurrency(const cJSON* deals, int currency, std::time_t now);
// The value of the last active bonus deal for the currency (its currency in `bonusCurrencyOut`); 0 and 0
// when there is none.
double bonusForCurrency(const cJSON* deals, int currency, int& bonusCurrencyOut, std::time_t now);

enum eRedeemCurrency { REDEEM_CURRENCY_CHIPS = 1, REDEEM_CURRENCY_TICKETS = 2 };

struct RedeemGrant {
    bool success = false;
    double value = 0;  // at least 1 when success
    int currency = 0;
};
// An array whose first element has a numeric "value" and an integer "currency" of 1 or 2. Another
// currency, a value that is not finite, below 1 or beyond what the currency can hold is a refusal; so is
// an empty array.
RedeemGrant readRedeemAnswer(const cJSON* answer);
