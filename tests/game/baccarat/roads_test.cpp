#include "CardCodes.h"
#include "HandLetters.h"
#include "baccarat/ScoreboardRoads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Baccarat;

// Each row worked by hand from the big road's column lengths. Big eye boy compares a column with
// the one before it, small road two back, cockroach pig three back.
TEST(ScoreboardRoads, FiveRoadsFromKnownShoes) {
    struct Case {
        const char* shoe;
        const char* roads;
    };
    const Case cases[] = {
        {"", "bead:- big:- eye:- small:- roach:-"},
        // Ties before the first win wait, then sit on the first mark.
        {"TT", "bead:TT big:// eye:- small:- roach:-"},
        {"TTB", "bead:TTB big:B// eye:- small:- roach:-"},
        // Columns 2, 1, 3, 2, 1. Big eye boy starts at column 3 (column 2 has no second cell): columns
        // 2 and 1 differ, blue; down column 3, column 2 ends just above the second cell (blue) and
        // well above the third (red). The small road starts at column 3's second cell, the
        // cockroach pig at column 4's.
        {"TBBPBBBPPTB", "bead:TBBPBBBPPTB big:B/B.P.BBB.PP/.B eye:BB.R.B.R.B small:R.BBBB roach:RR"},
        // Equal columns make red all along.
        {"BPBPBPBP", "bead:BPBPBPBP big:B.P.B.P.B.P.B.P eye:RRRRRR small:RRRRR roach:RRRR"},
        // A long run after a single mark: blue where the column before ends just above, then red.
        {"BPPPPPPPP", "bead:BPPPPPPPP big:B.PPPPPPPP eye:B.RRRRRR small:- roach:-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScoreboardRoads(handsFromLetters(c.shoe)).describe(), c.roads) << c.shoe;
}

TEST(ScoreboardRoads, RunsTurnIntoDragonTailsAlongTheBottom) {
    using Cells = std::vector<GridCell>;
    // Eight Bankers, two Players, one Banker: the first run turns right along row 5.
    auto placed = placeRuns({8, 2, 1});
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0], (Cells{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 5}, {2, 5}}));
    EXPECT_EQ(placed[1], (Cells{{1, 0}, {1, 1}}));
    EXPECT_EQ(placed[2], (Cells{{2, 0}}));
    // A second long run meets the first one's tail and turns above it.
    placed = placeRuns({8, 7});
    EXPECT_EQ(placed[1], (Cells{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 4}, {3, 4}}));
    // A tail along the top row pushes the next run's start to the right.
    placed = placeRuns({1, 1, 1, 1, 1, 1}, 1);
    EXPECT_EQ(placed[5], (Cells{{5, 0}}));
    placed = placeRuns({3, 1}, 1);
    EXPECT_EQ(placed[0], (Cells{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_EQ(placed[1], (Cells{{3, 0}}));
}

TEST(ScoreboardRoads, BeadPlateFillsColumnsOfSix) {
    EXPECT_EQ(ScoreboardRoads::beadCell(0), (GridCell{0, 0}));
    EXPECT_EQ(ScoreboardRoads::beadCell(5), (GridCell{0, 5}));
    EXPECT_EQ(ScoreboardRoads::beadCell(6), (GridCell{1, 0}));
}

TEST(ScoreboardRoads, ResultsOfDealtHandsAndTheShoesCounts) {
    using namespace cards;
    DealtRound natural;  // player 9, 9 (8) against banker K, 5 (5): a pair and a natural
    natural.player = {{NINE, NINE}, 2};
    natural.banker = {{KING, FIVE}, 2};
    natural.outcome = BET_ZONE_PLAYER;
    DealtRound drawn;  // player A, 2, 8 against banker 3, 3: the third card does not make a natural
    drawn.player = {{ACE, TWO, EIGHT}, 3};
    drawn.banker = {{THREE, THREE}, 2};
    drawn.outcome = BET_ZONE_BANKER;
    const HandResult first = HandResult::of(natural), second = HandResult::of(drawn);
    EXPECT_EQ(encodeResult(first), "Ppn");
    EXPECT_EQ(encodeResult(second), "Bb");
    EXPECT_EQ(decodeResult("Ppn"), first);
    EXPECT_FALSE(decodeResult("").has_value());
    EXPECT_FALSE(decodeResult("Px").has_value());

    ShoeCounts counts = ScoreboardRoads({first, second, HandResult{BET_ZONE_TIE}, second}).counts();
    EXPECT_EQ(counts.hands, 4);
    EXPECT_EQ(counts.player, 1);
    EXPECT_EQ(counts.banker, 2);
    EXPECT_EQ(counts.tie, 1);
    EXPECT_EQ(counts.naturals, 1);
    EXPECT_EQ(counts.playerPairs, 1);
    EXPECT_EQ(counts.bankerPairs, 2);
    // The tie after the second hand sits on its mark; pairs travel with the marks.
    ScoreboardRoads roads({first, second, HandResult{BET_ZONE_TIE}, second});
    EXPECT_EQ(roads.bigRoad()[1][0].ties, 1);
    EXPECT_TRUE(roads.bigRoad()[0][0].playerPair);
    EXPECT_TRUE(roads.bigRoad()[1][1].bankerPair);
}
