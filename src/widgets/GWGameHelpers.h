// Helpers that need the running scene or the game module: a timed input block over the current scene
// and the rounding of an amount down to the table's ante. Nothing in the game calls them yet; they are
// part of the helper set screens may use.
#pragma once

namespace GWHelperFunctions {

// A transparent layer above everything in the current scene swallows every touch for `seconds`, then
// goes. Nothing happens without a current scene.
void blockInput(float seconds);

// The value less its remainder modulo the game module's ante; the value itself when there is no game
// module or the ante is 0.
long long roundDownToAnte(long long value);

}  // namespace GWHelperFunctions
