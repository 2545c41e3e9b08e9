/*
 * Takes a baccarat shoe from shuffle and burn through dealt hands to the cut card, then through
 * the text form that stores it. Shuffles draw on the process-wide drand48 state, so each test that
 * shuffles seeds it first and repeats exactly. A TableHand is handed the shoe's values, and
 * takeHand must follow with the number of cards used, or the next hand would start from the same
 * cards. The file tests compare a shoe and its results with what parse and load give back.
 */
#include "baccarat/CasinoShoe.h"
#include "baccarat/ShoeProgress.h"
#include "baccarat/TableHand.h"
#include "engine/files/FileUtils.h"
#include "shell/GWUserData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>

using namespace Baccarat;

namespace {

// Works out the expected burn independently of the shoe: the first card itself plus its point,
// with point 0 counted as ten. An ace gives 1 + 1 = 2, a nine 1 + 9 = 10 and a king 1 + 10 = 11.
int burnFor(int cardNumber) {
    const int point = cardPointValue(cardNumberValue(cardNumber));
    return 1 + (point == 0 ? 10 : point);
}

}  // namespace

TEST(CasinoShoe, EightDecksShuffledOnceThenBurnedByTheFirstCardsPoint) {
    std::map<int, bool> burnsSeen;
    for (long seed = 1; seed <= 40; ++seed) {
        srand48(seed);
        CasinoShoe shoe = CasinoShoe::shuffled();
        ASSERT_FALSE(shoe.burned().empty());
        const int burn = burnFor(shoe.burned().front());
        EXPECT_EQ(static_cast<int>(shoe.burned().size()), burn) << "seed " << seed;
        burnsSeen[burn] = true;
        // Burned cards have left the shoe: 8 x 52 = 416, so a burn of 11 leaves 405.
        EXPECT_EQ(shoe.cardsLeft() + burn, 416);
        EXPECT_EQ(shoe.handsDealt(), 0);
        EXPECT_FALSE(shoe.isCutCardOut());

        // Every card of the eight decks is in the shoe or burned, eight of each.
        std::vector<int> all = shoe.cardsTopFirst();
        all.insert(all.end(), shoe.burned().begin(), shoe.burned().end());
        std::map<int, int> copies;
        for (int card : all)
            ++copies[card];
        EXPECT_EQ(copies.size(), 52u);
        EXPECT_TRUE(std::all_of(copies.begin(), copies.end(), [](auto entry) { return entry.second == 8; }));
    }
    // Forty seeds must turn up a ten-valued first card and at least four different burns, so that
    // the size check above is not met by one lucky value.
    EXPECT_TRUE(burnsSeen[11]) << "a ten-valued first card burns ten more";
    EXPECT_GT(burnsSeen.size(), 3u);
}

TEST(CasinoShoe, TheSameSeedGivesTheSameShoe) {
    srand48(7);
    std::vector<int> first = CasinoShoe::shuffled().cardsTopFirst();
    // Seeding again rewinds the generator; without it the second shuffle would carry on from where
    // the first one stopped.
    srand48(7);
    EXPECT_EQ(CasinoShoe::shuffled().cardsTopFirst(), first);
}

TEST(CasinoShoe, TheCutCardComesOutSixteenCardsFromTheEnd) {
    std::vector<int> cards(22);
    std::iota(cards.begin(), cards.end(), 0);
    // The 22 cards are numbered 0 to 21, all different, and 70 hands count as already dealt, so
    // the two hands below bring the count to 72.
    std::optional<CasinoShoe> shoe = CasinoShoe::restored(8, cards, 70);
    ASSERT_TRUE(shoe.has_value());
    EXPECT_FALSE(shoe->isCutCardOut());
    EXPECT_TRUE(shoe->takeHand(5));  // 17 left: the cut card still lies under the next card
    EXPECT_FALSE(shoe->needsReshuffle());
    EXPECT_TRUE(shoe->takeHand(4));  // 13 left: it came out during this hand
    EXPECT_TRUE(shoe->isCutCardOut());
    EXPECT_TRUE(shoe->needsReshuffle());
    EXPECT_EQ(shoe->handsDealt(), 72);
    // Asking for 14 cards with 13 left is refused as a whole: no card leaves the shoe.
    EXPECT_FALSE(shoe->takeHand(14));
    EXPECT_EQ(shoe->cardsLeft(), 13);
}

TEST(CasinoShoe, RestoringRefusesCardsTheDecksCannotHold) {
    EXPECT_FALSE(CasinoShoe::restored(1, {3, 3}, 0).has_value());          // a second copy in one deck
    EXPECT_FALSE(CasinoShoe::restored(8, {52}, 0).has_value());            // no such card
    EXPECT_FALSE(CasinoShoe::restored(8, {-1}, 0).has_value());
    EXPECT_FALSE(CasinoShoe::restored(9, {}, 0).has_value());
    EXPECT_FALSE(CasinoShoe::restored(8, {1}, -2).has_value());
    // The same pair of cards passes with two decks, which shows that the limit is one copy of a
    // card per deck.
    EXPECT_TRUE(CasinoShoe::restored(2, {3, 3}, 0).has_value());
}

TEST(CasinoShoe, ChipsAreConservedOverTenThousandHandsDealtDownShoes) {
    srand48(2027);
    // Stakes are at most 5000, so 10000 hands stake no more than 50 million and the record cannot
    // run out of chips midway.
    constexpr long long START = 1000000000;
    GWUserData record;
    record.chips = START;
    CasinoShoe shoe = CasinoShoe::shuffled();
    long long staked = 0, credited = 0, won = 0;
    int shoes = 1, handsInShoe = 0, cardsInShoe = shoe.cardsLeft() + static_cast<int>(shoe.burned().size());
    for (int i = 0; i < 10000; ++i) {
        // Asked between hands, never during one: the hand that brings out the cut card is finished
        // from the old shoe.
        if (shoe.needsReshuffle()) {
            // Every card of the finished shoe was burned, dealt or left below the cut card.
            ASSERT_EQ(cardsInShoe, 416);
            ASSERT_EQ(shoe.handsDealt(), handsInShoe);
            shoe = CasinoShoe::shuffled();
            cardsInShoe = shoe.cardsLeft() + static_cast<int>(shoe.burned().size());
            handsInShoe = 0;
            ++shoes;
        }
        auto zone = static_cast<eBetZone>(lrand48() % 3);
        long long stake = 1 + lrand48() % 5000;
        TableHand hand;
        ASSERT_TRUE(hand.deal(record, zone, stake, shoe.valuesTopFirst()));
        ASSERT_TRUE(shoe.takeHand(hand.round().cardsUsed));
        ++handsInShoe;
        std::optional<Settlement> paid = hand.settle(record);
        ASSERT_TRUE(paid.has_value());
        staked += stake;
        credited += paid->credit;
        won += paid->winnings;
    }
    EXPECT_EQ(record.chips, START - staked + credited);
    EXPECT_EQ(record.tableChips, won);
    // A hand takes four to six cards, about five on average, so a shoe lasts some 80 hands and
    // 10000 hands need roughly 125 shoes.
    EXPECT_GT(shoes, 100);
}

TEST(ShoeProgressFile, AShoeAndItsResultsReadBackAsTheyWere) {
    srand48(3);
    CasinoShoe shoe = CasinoShoe::shuffled();
    shoe.takeHand(5);
    ShoeProgress progress{shoe, {HandResult{BET_ZONE_BANKER, true, false, true}, HandResult{BET_ZONE_TIE}}};
    const std::string text = ShoeProgressFile::format(progress);
    EXPECT_NE(text.find("decks=8\nhands=1\ncards="), std::string::npos);
    // The letter is the winner, p a player pair and n a natural; a tie without flags is the bare
    // T.
    EXPECT_NE(text.find("\nresults=Bpn,T\n"), std::string::npos);
    std::optional<ShoeProgress> read = ShoeProgressFile::parse(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->shoe.cardsTopFirst(), shoe.cardsTopFirst());
    EXPECT_EQ(read->shoe.handsDealt(), 1);
    EXPECT_EQ(read->results, progress.results);

    TempDir folder;
    engine::FileUtils::getInstance().setWritablePath(folder.path());
    EXPECT_FALSE(ShoeProgressFile::load().has_value());
    ASSERT_TRUE(ShoeProgressFile::save(progress));
    std::optional<ShoeProgress> loaded = ShoeProgressFile::load();
    // The path is put back before the ASSERT below, which leaves the test at once when it fails
    // and would keep the shared FileUtils on this test's folder.
    engine::FileUtils::getInstance().setWritablePath("");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->shoe.cardsLeft(), shoe.cardsLeft());
}

TEST(ShoeProgressFile, DamagedFilesAreIgnored) {
    // In order: nothing at all, no cards line, no decks line, a card that is no number, two copies
    // in one deck, an unknown result letter, a repeated flag, and a deck count in words.
    for (const char* text : {"", "decks=8\n", "cards=1,2\n", "decks=8\ncards=1,x\n", "decks=1\ncards=4,4\n",
                             "decks=8\ncards=1\nresults=Q\n", "decks=8\ncards=1\nresults=Bpp\n", "decks=eight\ncards=\n"})
        EXPECT_FALSE(ShoeProgressFile::parse(text).has_value()) << text;
    // An empty card list is valid, and the hands and results lines may be left out.
    EXPECT_TRUE(ShoeProgressFile::parse("decks=8\ncards=\n").has_value());
}
