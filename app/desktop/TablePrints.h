// The table's answers to a script's `print` lines: zone, stake, state, winner and hand, read from
// the table on screen. Away from a table they answer -1, 0, none, -1 and an empty hand.
#pragma once

namespace desktop {

void registerTablePrints();

}  // namespace desktop
