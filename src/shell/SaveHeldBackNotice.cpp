/*
 * Asks takeSaveHeldBackNotice whether a notice is due and, if so, shows it in a message box.
 */
#include "shell/SaveHeldBackNotice.h"

#include "shell/GWUserDataSave.h"
#include "widgets/GWMessageBox.h"

namespace SaveHeldBackNotice {

void showIfDue() {
    if (!takeSaveHeldBackNotice()) return;
    GWMessageBoxButtonInfo okay{GWMessageBox::DEFAULT_BUTTON_TEXT, nullptr, false};
    GWMessageBox::show(TITLE, MESSAGE, &okay, nullptr);
}

}  // namespace SaveHeldBackNotice
