// The played-today and shared-today checks on the player record's dates: only the
// local calendar day counts, never the time of day.
#pragma once

namespace GWHelperFunctions {

// The record's lastPlayed (daily free ticket) falls on today.
bool userPlayedToday();
// The record's lastShared (share reward) falls on today.
bool userSharedToday();

}  // namespace GWHelperFunctions
