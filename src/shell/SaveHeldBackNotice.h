// Tells the player in a message box, once per launch, that the save could not be read and that
// progress is not being saved over it. The main menu asks when it is up; nothing is shown when the
// save was read or is missing.
#pragma once

namespace SaveHeldBackNotice {

constexpr const char* TITLE = "Progress Not Saved";
constexpr const char* MESSAGE =
    "Your saved game could not be read. It is kept as it is, but nothing will be saved until it can be read again.";

void showIfDue();

}  // namespace SaveHeldBackNotice
