// The store popup: one "Free Stuff" page with a one-time chip gift for each social page the player
// has not claimed yet, and the reminder of the daily share reward (paid by the share flow, not here).
// Rewards are paid on the press; nothing checks that the player liked or followed.
#pragma once

#include "shell/HeaderPopup.h"

enum eFreeChipPack : int {
    FREE_CHIPS_FACEBOOK_LIKE = 0,
    FREE_CHIPS_TWITTER_FOLLOW = 1,
    FREE_CHIPS_GOOGLE_PLUS_FOLLOW = 2,
    FREE_CHIPS_SHARE = 3,
};

class HeaderPopupShop : public HeaderPopup {
public:
    static constexpr long long FREE_CHIPS_AMOUNT = 1000;

    // Shows tab `page`; an index past the only tab leaves it selected.
    static HeaderPopupShop* create(int page);

    using HeaderPopup::init;
    bool init(int page);
    // One row of the free-rewards page, below those already there.
    void addFreeChipPack(const char* caption, const char* buttonText, eFreeChipPack kind);
    // Opens the social page, marks it claimed, pays the chips, saves and closes the store.
    void onFreeChipsButtonPressed(engine::Node* node, eFreeChipPack kind);

private:
    // Shrinks the page to `rows` rows and their gaps, so no band of empty white is left under the last.
    void fitPageTo(int rows);

    int numberOfRows = 0;
};
