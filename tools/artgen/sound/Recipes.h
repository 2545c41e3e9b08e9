// The recipe of every game sound: each call builds one effect from the synthesis
// toolkit, deterministically for a given variant number (variants of a group differ).
// Levels are left raw: the catalogue normalises and fades every effect it writes.
#pragma once

#include "Synth.h"

namespace artgen::sound {

using Recipe = Samples (*)(int variant);

// Clay chips: handled in the hand, dropped onto a stack.
Samples chipsHandle(int variant);
Samples chipsStack(int variant);
// Cards: laid down on the felt, slid across it.
Samples cardPlace(int variant);
Samples cardSlide(int variant);
// Buttons: variant 0 is the standard pair's sound, variant 1 the alternative set's.
Samples buttonPress(int variant);
Samples buttonRelease(int variant);
// Two error buzzes: variant 0 a double buzz, variant 1 one falling buzz.
Samples errorBuzz(int variant);
// The wheel's short tick, one per segment passed.
Samples slotBeep(int variant);
// Jingles.
Samples winJingle(int variant);
Samples winnerFanfare(int variant);
Samples playAgainJingle(int variant);
Samples tableSelectedChime(int variant);
// Crowd.
Samples applause(int variant);
Samples aww(int variant);

}  // namespace artgen::sound
