// Saving and loading the game's player record as "savedata.dat" in the writable
// directory, together with the cards module's deal speed, the audio manager's
// switches and, on load, the player's notification and push choices.
#pragma once

#include <string>

// The writable directory (ending in a separator) followed by the file name.
std::string getSaveFilePath();

// Writes nothing while the save is held back.
void saveUserData();
// Missing file or not, applies the notification and push choices afterwards. A save that is there
// but cannot be read is held back, with one line on standard error.
void loadUserData();

// True after a load found a save it could not read: it is kept as it is for the player to mend, so
// nothing is saved over it for the rest of the run.
bool isSaveHeldBack();
// True once after the save was held back: the moment to tell the player.
bool takeSaveHeldBackNotice();
// Saving as usual again (tests).
void releaseSaveHold();

// The reduced loader for the platform: balance, tickets, statistics and the first
// two dates only; no setting, notification or push is touched.
extern "C" void loadWatchData();
