// The stats popup: chip total, mini-game winnings, the current table and the progress towards the
// next one, over a shadowed picture of that next table. It shows the figures as they were when built.
#pragma once

#include "shell/HeaderPopup.h"

class HeaderPopupStats : public HeaderPopup {
public:
    static HeaderPopupStats* create();

    bool init() override;
    void onCloseButtonPressed() override { HeaderPopup::onCloseButtonPressed(); }
};
