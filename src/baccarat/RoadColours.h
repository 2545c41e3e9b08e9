// The scoreboard's colours (Player blue, Banker red, Tie green, the derived roads' red and blue) and
// the localisation keys of the letters on its marks.
#pragma once

#include "baccarat/ScoreboardRoads.h"
#include "engine/base/Color.h"

namespace Baccarat {

inline engine::Color4B zoneColour(eBetZone zone) {
    switch (zone) {
        case BET_ZONE_PLAYER:
            return {22, 82, 196, 255};
        case BET_ZONE_BANKER:
            return {204, 32, 44, 255};
        default:
            return {18, 138, 62, 255};
    }
}

inline engine::Color4B roadColour(eRoadColour colour) {
    return zoneColour(colour == eRoadColour::RED ? BET_ZONE_BANKER : BET_ZONE_PLAYER);
}

inline const char* roadLetterKey(eBetZone zone) {
    return zone == BET_ZONE_PLAYER ? ".RoadLetterPlayer" : zone == BET_ZONE_BANKER ? ".RoadLetterBanker" : ".RoadLetterTie";
}

}  // namespace Baccarat
