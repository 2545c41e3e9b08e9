// The leaderboards and medals popups: the popup frame with a "coming soon" line, for screens the game
// does not have yet. No button of the header bar opens them.
#pragma once

#include "shell/HeaderPopup.h"

class HeaderPopupLeaders : public HeaderPopup {
public:
    static HeaderPopupLeaders* create();
    bool init() override;
};

class HeaderPopupMedals : public HeaderPopup {
public:
    static HeaderPopupMedals* create();
    bool init() override;
};
