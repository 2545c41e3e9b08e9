/*
 * Checks the functions that turn a deals or redeem answer into dates, multipliers, bonuses and
 * grants, with no network involved. deal() writes JSON text with dates around fixedNow(), parse()
 * makes a tree of it, and the same fixed instant goes into the queries, so no result depends on
 * the machine's clock. Nearly all the tests walk a table and stream the row's input into the
 * expectation, so a failure names its row. The last test covers reading such a tree from a file.
 */
#include "deals/DealsAnswer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A fixed "now" so activity windows are exact: 2025-06-01 12:00:00 UTC.
std::time_t fixedNow() {
    // The braces zero the minute, second and daylight-saving fields, which are not set below.
    std::tm now{};
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 5 stand for June 2025.
    now.tm_year = 125;
    now.tm_mon = 5;
    now.tm_mday = 1;
    now.tm_hour = 12;
    // timegm reads the fields as UTC; mktime would shift the instant by the machine's time zone
    // and no longer match dateText(), which writes UTC.
    return ::timegm(&now);
}

std::string dateText(std::time_t when) {
    std::tm broken{};
    ::gmtime_r(&when, &broken);
    // The format gives 19 characters for a four-digit year, plus the terminator.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &broken);
    return text;
}

// A deal active from `startOffset` to `endOffset` seconds around fixedNow(); an empty `bonusCurrency`
// leaves "dealCurrency" out.
std::string deal(long startOffset, long endOffset, int currency, int type, const std::string& value,
                 const std::string& bonusCurrency = "0") {
    // `value` goes in unquoted, so a caller can pass a number, an overflowing 1e999 or, with its
    // own quotes, a JSON string.
    return "{\"startDate\":\"" + dateText(fixedNow() + startOffset) + "\",\"endDate\":\"" +
           dateText(fixedNow() + endOffset) + "\",\"dealTargetCurrency\":" + std::to_string(currency) +
           ",\"dealType\":" + std::to_string(type) + ",\"dealValue\":" + value +
           (bonusCurrency.empty() ? "" : ",\"dealCurrency\":" + bonusCurrency) + "}";
}

// cJSON_Parse gives null for malformed text, and a null tree also yields a multiplier of 1.0. A
// new row that expects 1.0 needs valid JSON, or it passes without testing its point.
JsonTree parse(const std::string& text) { return JsonTree(cJSON_Parse(text.c_str())); }

constexpr long HOUR = 3600;

}  // namespace

// Numbers the text lacks count as 0 before the tm offsets are taken off. The date-only row
// therefore has a time of 0:00:00, and the empty text gives 0 - 1900 = -1900 for the year and 0 -
// 1 = -1 for the month.
TEST(DealDates, ReadsTheServiceFormatWithAnySeparator) {
    const struct {
        const char* text;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {"2024-03-05 06:07:08", 124, 2, 5, 6, 7, 8},
        {"2024-03-05T23:59:01", 124, 2, 5, 23, 59, 1},
        {"2024-12-31", 124, 11, 31, 0, 0, 0},
        {"", -1900, -1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const std::tm date = dateFromString(c.text);
        EXPECT_EQ(date.tm_year, c.year) << c.text;
        EXPECT_EQ(date.tm_mon, c.month) << c.text;
        EXPECT_EQ(date.tm_mday, c.day) << c.text;
        EXPECT_EQ(date.tm_hour, c.hour) << c.text;
        EXPECT_EQ(date.tm_min, c.minute) << c.text;
        EXPECT_EQ(date.tm_sec, c.second) << c.text;
        EXPECT_EQ(date.tm_isdst, 0) << c.text;
    }
}

TEST(DealActivity, FiveMinutesOfGraceOnBothEnds) {
    const struct {
        long start, end;
        bool active;
    } cases[] = {
        {3 * 60, HOUR, true},         // starts in three minutes: already active
        {5 * 60, HOUR, true},         // starts in exactly five minutes
        {5 * 60 + 1, HOUR, false},    // a second later
        {6 * 60, HOUR, false},        // starts in six minutes
        {-HOUR, -10 * 60, false},     // ended ten minutes ago
        {-HOUR, -4 * 60, true},       // ended four minutes ago
        {-HOUR, -5 * 60, true},       // ended exactly five minutes ago
        {-HOUR, -5 * 60 - 1, false},  // a second earlier
        {-HOUR, HOUR, true},
    };
    for (const auto& c : cases) {
        const JsonTree deals = parse("[" + deal(c.start, c.end, 1, 0, "2.0") + "]");
        // The deal's 2.0 differs from the 1.0 that means no deal, so the multiplier alone tells
        // whether the window was open.
        EXPECT_EQ(multiplierForCurrency(deals.get(), 1, fixedNow()), c.active ? 2.0 : 1.0) << c.start << " " << c.end;
    }
}

// Values are compared, not combined: 1.5 and 2.0 give 2.0, not 3.0. A lone 0.5 is raised to the
// floor of 1.0, and the 9 for currency 2 is ignored because its type 1 marks a bonus. 1e999 is
// beyond a double's range and makes no deal, as do a quoted number, list items that are not
// objects, and an object in place of the list.
TEST(DealQueries, MultiplierIsTheLargestActiveValueAndAtLeastOne) {
    const struct {
        std::string deals;
        double chips, tickets;
    } cases[] = {
        {"[" + deal(-HOUR, HOUR, 1, 0, "1.5") + "," + deal(-HOUR, HOUR, 1, 0, "2.0") + "]", 2.0, 1.0},
        {"[" + deal(-HOUR, HOUR, 1, 0, "0.5") + "]", 1.0, 1.0},
        {"[" + deal(-HOUR, HOUR, 2, 0, "3") + "," + deal(-HOUR, HOUR, 2, 1, "9") + "]", 1.0, 3.0},
        // a multiplier needs no "dealCurrency"
        {"[" + deal(-HOUR, HOUR, 1, 0, "2.5", "") + "]", 2.5, 1.0},
        // wrong member types make no deal
        {"[{\"startDate\":1,\"endDate\":\"2099-01-01 00:00:00\",\"dealTargetCurrency\":1,\"dealType\":0,"
         "\"dealValue\":5,\"dealCurrency\":0}]",
         1.0, 1.0},
        {"[" + deal(-HOUR, HOUR, 1, 0, "\"5\"") + "]", 1.0, 1.0},
        {"[" + deal(-HOUR, HOUR, 1, 0, "1e999") + "]", 1.0, 1.0},
        {"{\"dealValue\":5}", 1.0, 1.0},
        {"[7, null, \"x\"]", 1.0, 1.0},
    };
    for (const auto& c : cases) {
        const JsonTree deals = parse(c.deals);
        EXPECT_EQ(multiplierForCurrency(deals.get(), 1, fixedNow()), c.chips) << c.deals;
        // Asking the same tree for the other currency shows up a deal counted for the wrong one.
        EXPECT_EQ(multiplierForCurrency(deals.get(), 2, fixedNow()), c.tickets) << c.deals;
    }
    EXPECT_EQ(multiplierForCurrency(nullptr, 1, fixedNow()), 1.0);
}

// Of the five deals, 4 is a multiplier, 999 starts only in an hour and 777 names no bonus
// currency. That leaves 100 and then 250, and the later one wins together with its own currency,
// 1.
TEST(DealQueries, BonusIsTheLastActiveBonusWithItsCurrency) {
    const JsonTree deals = parse("[" + deal(-HOUR, HOUR, 1, 1, "100", "2") + "," + deal(-HOUR, HOUR, 1, 0, "4") + "," +
                                 deal(-HOUR, HOUR, 1, 1, "250", "1") + "," + deal(HOUR, 2 * HOUR, 1, 1, "999", "2") +
                                 "," + deal(-HOUR, HOUR, 1, 1, "777", "") + "]");
    int bonusCurrency = -1;
    EXPECT_EQ(bonusForCurrency(deals.get(), 1, bonusCurrency, fixedNow()), 250);
    EXPECT_EQ(bonusCurrency, 1);
    // No deal targets currency 2, so the call must also overwrite the 1 left by the previous query
    // with 0.
    EXPECT_EQ(bonusForCurrency(deals.get(), 2, bonusCurrency, fixedNow()), 0);
    EXPECT_EQ(bonusCurrency, 0);
}

// The lower bound depends on the type: a multiplier must be above 0, while a bonus may be exactly
// 0. Infinite values are refused for both.
TEST(DealValues, AMultiplierOfZeroOrLessAndANegativeBonusAreNoDeal) {
    const struct {
        int type;
        const char* value;
        bool valid;
    } cases[] = {
        {0, "2", true},     {0, "0.5", true},  {0, "0", false}, {0, "-3", false},   {0, "1e999", false},
        {0, "-1e999", false}, {1, "0", true},  {1, "50", true}, {1, "-50", false}, {1, "-1e999", false},
    };
    for (const auto& c : cases) {
        const JsonTree item = parse(deal(-HOUR, HOUR, 1, c.type, c.value));
        Deal read;
        EXPECT_EQ(readDeal(item.get(), read), c.valid) << "type " << c.type << " value " << c.value;
    }
    // A refused deal leaves the others of the answer standing.
    const JsonTree deals = parse("[" + deal(-HOUR, HOUR, 1, 1, "250", "1") + "," + deal(-HOUR, HOUR, 1, 1, "-900", "2") +
                                 "," + deal(-HOUR, HOUR, 1, 0, "3") + "," + deal(-HOUR, HOUR, 1, 0, "-7") + "]");
    int bonusCurrency = -1;
    // The refused -900 stands after the 250, so accepting it would make it the last bonus and
    // change both the amount and the currency.
    EXPECT_EQ(bonusForCurrency(deals.get(), 1, bonusCurrency, fixedNow()), 250);
    EXPECT_EQ(bonusCurrency, 1);
    EXPECT_EQ(multiplierForCurrency(deals.get(), 1, fixedNow()), 3.0);
}

// The first entry alone decides: the second row grants 1 of currency 2 although a valid 5 follows.
// The currency must be the whole number 1 or 2, and the value must be a JSON number that is
// neither below 1 nor too large, as 3000000000 is. A refused answer carries zeros, so no part of a
// bad entry leaks out.
TEST(RedeemAnswer, GrantsOnlyWellFormedAmountsInRange) {
    const struct {
        const char* answer;
        bool success;
        double value;
        int currency;
    } cases[] = {
        {"[{\"value\":1000,\"currency\":1}]", true, 1000, 1},
        {"[{\"value\":1,\"currency\":2},{\"value\":5,\"currency\":1}]", true, 1, 2},
        {"[{\"value\":2500,\"currency\":7}]", false, 0, 0},
        {"[{\"value\":2500,\"currency\":0}]", false, 0, 0},
        {"[{\"value\":2500,\"currency\":-1}]", false, 0, 0},
        {"[]", false, 0, 0},
        {"{}", false, 0, 0},
        {"[{\"value\":\"1000\",\"currency\":1}]", false, 0, 0},
        {"[{\"value\":1000,\"currency\":1.5}]", false, 0, 0},
        {"[{\"value\":1000}]", false, 0, 0},
        {"[{\"value\":0.5,\"currency\":1}]", false, 0, 0},
        {"[{\"value\":-5,\"currency\":1}]", false, 0, 0},
        {"[{\"value\":1e999,\"currency\":1}]", false, 0, 0},
        {"[{\"value\":3000000000,\"currency\":2}]", false, 0, 0},
        {"[{\"value\":1e300,\"currency\":1}]", false, 0, 0},
        {"[5]", false, 0, 0},
    };
    for (const auto& c : cases) {
        const JsonTree answer = parse(c.answer);
        const RedeemGrant grant = readRedeemAnswer(answer.get());
        EXPECT_EQ(grant.success, c.success) << c.answer;
        EXPECT_EQ(grant.value, c.value) << c.answer;
        EXPECT_EQ(grant.currency, c.currency) << c.answer;
    }
}

TEST(JsonFile, MissingEmptyAndBrokenFilesGiveNoTree) {
    const TempDir folder;
    const std::string& dir = folder.path();
    const struct {
        const char* name;
        const char* content;  // null: no file
        bool loads;
    } cases[] = {
        {"json_missing.json", nullptr, false},
        {"json_empty.json", "", false},
        {"json_broken.json", "[{\"value\":", false},
        {"json_good.json", "[1,2]", true},
    };
    for (const auto& c : cases) {
        const std::string path = dir + c.name;
        // Clears any file of that name, so the row without content really tests a missing file.
        std::remove(path.c_str());
        if (c.content != nullptr) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fputs(c.content, file);
            std::fclose(file);
        }
        // The tree starts out non-null, so a failed load has to clear it; a loader that merely
        // returned false would fail the second check.
        JsonTree tree(cJSON_CreateArray());
        EXPECT_EQ(loadJSONFromFile(path, tree), c.loads) << c.name;
        EXPECT_EQ(tree != nullptr, c.loads) << c.name;
    }
}
