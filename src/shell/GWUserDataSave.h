// Saving and loading the game's player record as "savedata.dat" in the writable
// directory, together with the cards module's deal speed, the audio manager's
// switches and, on load, the player's notification and push choices.
#pragma once

#include <string>

// The writable directory (ending in a separator) followed by the file name.
std::string getSaveFilePath();

void saveUserData();
// Missing file or not, applies the notification and push choices afterwards.
void loadUserData();

// The reduced loader for the platform: balance, tickets, statistics and the first
// two dates only; no setting, notification or push is touched.
extern "C" void loadWatchData();
