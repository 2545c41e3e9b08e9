// Hand results from letters, so that a test shoe reads like its bead plate: "TBBP" is a tie, two
// Banker wins and a Player win, without pairs or naturals.
#pragma once

#include "baccarat/ScoreboardRoads.h"

#include <string>
#include <vector>

inline std::vector<Baccarat::HandResult> handsFromLetters(const std::string& letters) {
    using namespace Baccarat;
    std::vector<HandResult> results;
    for (char letter : letters)
        results.push_back(HandResult{letter == 'P' ? BET_ZONE_PLAYER : letter == 'B' ? BET_ZONE_BANKER : BET_ZONE_TIE});
    return results;
}
