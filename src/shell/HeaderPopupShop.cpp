/*
 * Shows a store page of free chip offers and pays out the ones that are pressed. init counts the
 * offers the player has not used yet, sizes the page for that many rows and then stacks them from
 * the top, with numberOfRows as the running position. The count must be known before the first row
 * goes in, because a row's place depends on the page's height. Pressing an offer marks it used in
 * the user data, adds the chips, saves and closes the popup.
 */
#include "shell/HeaderPopupShop.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/GameFonts.h"
#include "shell/GWDateChecks.h"
#include "shell/GWPlatformCalls.h"
#include "shell/GWUserData.h"
#include "shell/GWUserDataSave.h"
#include "shell/ShareHelper.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"
#include "platform/LocalizedString.h"

#include <algorithm>
#include <cstdio>

#ifndef SOCIAL_FACEBOOK_URL
// A default for builds that do not define the address; the same goes for the ones below.
#define SOCIAL_FACEBOOK_URL ""
#endif
#ifndef SOCIAL_FACEBOOK_APP_URL
#define SOCIAL_FACEBOOK_APP_URL ""
#endif
#ifndef SOCIAL_TWITTER_URL
#define SOCIAL_TWITTER_URL ""
#endif
#ifndef SOCIAL_TWITTER_APP_URL
#define SOCIAL_TWITTER_APP_URL ""
#endif
#ifndef SOCIAL_GOOGLE_PLUS_URL
#define SOCIAL_GOOGLE_PLUS_URL ""
#endif

namespace {

// Serves as the button's picture and as the measure for the height of every row.
constexpr const char* HOLDER_PICTURE = "storeWhiteMoneyHolder.png";
constexpr engine::Color3B ROW_COLOUR(121, 136, 182);
// Half of each component of the row colour.
constexpr engine::Color4B BUTTON_TEXT_COLOUR(60, 68, 91, 255);
constexpr engine::Color4B SHARED_TODAY_COLOUR(160, 160, 160, 255);

OVLabel* makeLabel(const std::string& text) {
    return OVLabel::createWithTTF(text, GameFonts::defaultFont(), GameFonts::scaledFontSize(35), engine::Size(),
                                  engine::TextHAlign::Center, engine::TextVAlign::Top);
}

// A row is a little taller than the button it carries.
float rowHeight() {
    // A holder 100 high gives rows of 120. Without the picture the height is 0.
    const engine::SpriteFrame* holder = engine::SpriteFrameCache::getInstance().getPictureFrame(HOLDER_PICTURE);
    return holder != nullptr ? holder->getRect().size.height * 1.2f : 0;
}

}  // namespace

HeaderPopupShop* HeaderPopupShop::create(int page) { return engine::createAutoreleased<HeaderPopupShop>(page); }

bool HeaderPopupShop::init(int page) {
    if (!HeaderPopup::init()) {
        return false;
    }
    setTitle("Store");
    // Must come before addTab, which makes the page and takes the tab row's height off it.
    useTabbedUI();
    addTab("Free Stuff", "storeSymbolFree.png");
    const GWUserData* data = GWUserData::sharedUserData();
    // The 1 is the share row, which is there in any case; each unused offer adds another. A new
    // player gets 4 rows, one who has used all three gets 1. The conditions must match those of
    // the rows added below.
    fitPageTo(1 + static_cast<int>(!data->fblike) + static_cast<int>(!data->tfollow) +
              static_cast<int>(!data->gpfollow));
    if (!data->fblike) {
        addFreeChipPack("Like us on Facebook", "FREE", FREE_CHIPS_FACEBOOK_LIKE);
    }
    if (!data->tfollow) {
        addFreeChipPack("Follow us on Twitter", "FREE", FREE_CHIPS_TWITTER_FOLLOW);
    }
    if (!data->gpfollow) {
        addFreeChipPack("Follow us on Google+", "FREE", FREE_CHIPS_GOOGLE_PLUS_FOLLOW);
    }
    addFreeChipPack("Share game pic on Twitter (once/day)", nullptr, FREE_CHIPS_SHARE);
    // There is one tab, so a page other than 0 is ignored by setTab and tab 0 stays selected.
    setTab(page);
    return true;
}

void HeaderPopupShop::fitPageTo(int rows) {
    const engine::Node* page = regionContent(0);
    if (page == nullptr) {
        return;
    }
    // Every row, the last included, is followed by a fifth of a row of white; a page that holds more
    // rows than the frame's own height keeps that height.
    const float rowsHeight = static_cast<float>(rows) * 1.2f * rowHeight();
    // Rows of 120 take 144 each, so four need 576; on a page of 500 the result stays 500. The
    // page's height excludes the tab row, and setHeight takes the tab row off again, so it is
    // added here.
    setHeight(tabHeight + std::min(rowsHeight, page->getContentSize().height));
}

// Adds one row: symbol, amount with caption and, except for sharing, a button. A missing symbol,
// label or button is left out and the row still appears.
void HeaderPopupShop::addFreeChipPack(const char* caption, const char* buttonText, eFreeChipPack kind) {
    engine::Node* page = regionContent(0);
    const float width = engine::Stage::getInstance().getWinSize().width;
    engine::ColorLayer* row = engine::ColorLayer::create(engine::Color4B(ROW_COLOUR.r, ROW_COLOUR.g, ROW_COLOUR.b, 255),
                                                         width, rowHeight());
    if (page == nullptr || row == nullptr) {
        return;
    }
    const engine::Size rowSize = row->getContentSize();

    if (engine::Sprite* symbol = engine::Sprite::create("storeChipSymbol.png")) {
        symbol->setAnchorPoint(engine::Vec2(1, 0.5f));
        // The anchor is the symbol's right edge. In a row 1000 wide a symbol of 80 ends at 150 -
        // 20 = 130, just left of the caption, which starts at 150.
        symbol->setPosition(rowSize.width * 0.15f - symbol->getContentSize().width * 0.25f, rowSize.height * 0.45f);
        row->addChild(symbol);
    }

    const bool share = kind == FREE_CHIPS_SHARE;
    char text[512];
    // %lld reads a long long, so the chosen amount must have that type. Text beyond 511 characters
    // is cut.
    std::snprintf(text, sizeof text, "%lld - %s", share ? ShareHelper::SHARE_CHIP_AMOUNT : FREE_CHIPS_AMOUNT,
                  caption != nullptr ? LocalizedString(caption) : "");
    if (OVLabel* label = makeLabel(text)) {
        label->setAnchorPoint(engine::Vec2(0, 0.5f));
        label->setPosition(rowSize.width * 0.15f, rowSize.height * 0.5f);
        label->enableShadow(engine::Color4B(0, 0, 0, 255), engine::Vec2(2, -2), 3);
        // The share row remains on the page after a share and turns grey for the rest of the day.
        if (share && GWHelperFunctions::userSharedToday()) {
            label->setTextColor(SHARED_TODAY_COLOUR);
        }
        row->addChild(label);
    }

    if (!share) {
        GWButton* button = GWButton::create(
            engine::CallFunc::create([this, kind] { onFreeChipsButtonPressed(this, kind); }), HOLDER_PICTURE, "");
        if (button != nullptr) {
            const engine::Size buttonSize = button->getButtonSize();
            button->setPosition(rowSize.width * 0.85f, rowSize.height * 0.5f);
            row->addChild(button);
            if (OVLabel* label = makeLabel(buttonText != nullptr ? LocalizedString(buttonText) : "")) {
                label->setTextColor(BUTTON_TEXT_COLOUR);
                label->setMaxWidth(buttonSize.width * 0.8f);
                label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                button->addChild(label);
            }
        }
    }

    // Rows stack down from the top of the page, a fifth of a row apart.
    row->setAnchorPoint(engine::Vec2(0, 0));
    // On a page 576 high with rows of 120, the first row's lower edge is at 456, the second's at
    // 312 and the fourth's at 24, which leaves a fifth of a row below it.
    row->setPosition(0, page->getContentSize().height - static_cast<float>(numberOfRows) * 1.2f * rowSize.height -
                            rowSize.height);
    page->addChild(row);
    ++numberOfRows;
}

void HeaderPopupShop::onFreeChipsButtonPressed(engine::Node* /*node*/, eFreeChipPack kind) {
    GWUserData* data = GWUserData::sharedUserData();
    // Setting the flag keeps the offer off the page the next time the shop is built, so it is paid
    // once.
    switch (kind) {
        case FREE_CHIPS_FACEBOOK_LIKE:
            GWHelperFunctions::goToURL(SOCIAL_FACEBOOK_URL, SOCIAL_FACEBOOK_APP_URL);
            data->fblike = true;
            break;
        case FREE_CHIPS_TWITTER_FOLLOW:
            GWHelperFunctions::goToURL(SOCIAL_TWITTER_URL, SOCIAL_TWITTER_APP_URL);
            data->tfollow = true;
            break;
        case FREE_CHIPS_GOOGLE_PLUS_FOLLOW:
            GWHelperFunctions::goToURL(SOCIAL_GOOGLE_PLUS_URL, "");
            data->gpfollow = true;
            break;
        // Other kinds, sharing among them, leave before any chips are added, saved or the popup
        // closed.
        default:
            return;
    }
    data->addChips(FREE_CHIPS_AMOUNT);
    // Saving after both changes records the flag and the chips together. The popup then closes,
    // since its page still shows the used offer.
    saveUserData();
    removeWithCleanup();
}
