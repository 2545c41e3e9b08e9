// What a script's `print NAME` answers in the game: scene (the current screen's analytics name),
// chips, tickets, popup (the topmost open header popup's title, or "none"), rules (where the open
// rules are scrolled: top, between, bottom, or none) and messagebox (the number of open message
// boxes). Reads the game's state; changes nothing.
#pragma once

namespace desktop {

void registerGamePrints();

}  // namespace desktop
