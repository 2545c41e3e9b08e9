// Prints exact outcome counts, probabilities and expected returns of the three
// bets for shoes of D decks, using the game's own dealing and payout rules.
// Usage: odds [decks ...]   (default: 1 and 8)
#include "baccarat/BaccaratOdds.h"
#include "shell/MainMenuView.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int MAX_DECKS = 1000;
// Stakes in multiples of the table minimum: the betting bar's four chips (1, 5, 20, 100), and ten,
// where the Banker's cut toward zero also shows.
constexpr long long STAKE_MULTIPLES[] = {1, 5, 10, 20, 100};

struct ZoneRow {
    const char* name;
    Baccarat::eBetZone zone;
};
constexpr ZoneRow ZONES[] = {
    {"Player", Baccarat::BET_ZONE_PLAYER},
    {"Banker", Baccarat::BET_ZONE_BANKER},
    {"Tie", Baccarat::BET_ZONE_TIE},
};

void printReport(int decks) {
    using namespace Baccarat;
    OutcomeCounts counts = countOutcomes(decks);
    long double total = static_cast<long double>(counts.total());
    std::printf("%d deck%s: %s ordered six-card sequences\n", decks, decks == 1 ? "" : "s",
                toDecimalString(counts.total()).c_str());
    for (const ZoneRow& row : ZONES) {
        OddsCount n = counts.of(row.zone);
        std::printf("  %-6s %24s  probability %.12Lf\n", row.name, toDecimalString(n).c_str(),
                    static_cast<long double>(n) / total);
    }
    long long minimum = MainMenuView::getTableMinimumBet(0);
    std::printf("  expected return per chip staked (table minimum %lld):\n", minimum);
    for (const ZoneRow& row : ZONES) {
        std::printf("    %-6s", row.name);
        for (long long multiple : STAKE_MULTIPLES) {
            long long stake = multiple * minimum;
            std::printf("  stake %5lld: %+.10Lf", stake, expectedReturn(counts, row.zone, stake));
        }
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> decks;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        long n = std::strtol(argv[i], &end, 10);
        if (end == argv[i] || *end != '\0' || n < 1 || n > MAX_DECKS) {
            std::fprintf(stderr, "odds: decks must be a whole number from 1 to %d, not \"%s\"\n", MAX_DECKS, argv[i]);
            return 2;
        }
        decks.push_back(static_cast<int>(n));
    }
    if (decks.empty()) decks = {1, 8};
    for (int d : decks)
        printReport(d);
    return 0;
}
