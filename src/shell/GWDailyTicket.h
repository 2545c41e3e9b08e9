// The free daily ticket: once per local calendar day, on a screen with a header bar, one ticket is
// credited and a message box invites the player to a mini-game. The day is the player record's
// lastPlayed date, saved with the record.
#pragma once

namespace GWDailyTicket {

constexpr const char* TITLE = "Daily Bonus!";
constexpr const char* MESSAGE = "You have received a free daily ticket! Play now to win some free chips!";
constexpr const char* EVENT = "Daily Ticket";
// On these screens the box only says "Okay": the player is already in a mini-game.
constexpr const char* WHEEL_SCENE_NAME = "Spin The Wheel";
constexpr const char* SCRATCH_SCENE_NAME = "Scratch Card";

// Gives the ticket when none was given today and a header bar is current; otherwise does nothing (not
// even a save), so it can run at every trigger. Installed as GWHelperFunctions::checkForDailyTicket.
void check();

}  // namespace GWDailyTicket
