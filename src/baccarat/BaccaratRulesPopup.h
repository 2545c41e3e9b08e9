// The rules of Baccarat in the rules popup: how a hand goes, what bets pay, when a third card is
// drawn, and the banker's drawing chart. The options popup opens it through the game module's
// rules-popup factory.
#pragma once

#include "baccarat/RulesPopup.h"

namespace Baccarat {

class BaccaratRulesPopup : public RulesPopup {
public:
    // The factory the game module installs; null when the popup cannot be built.
    static BaccaratRulesPopup* create();
    // Fails when the chart cannot be built.
    bool init() override;
};

}  // namespace Baccarat
