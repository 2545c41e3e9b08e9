/*
 * Builds the store and stats popups and reads their labels, buttons and colours straight from the
 * node tree. The store tests find a row by its caption, tap its button, and then check the chips,
 * the recorded platform calls and the rows of a store opened afterwards. The shared user data is
 * set first and a new popup is built for each state, so the tests cover what a popup shows when it
 * opens, not how an open one updates.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "shell/CalendarDate.h"
#include "shell/GWUserDataSave.h"
#include "shell/HeaderPopupShop.h"
#include "shell/HeaderPopupStats.h"
#include "support/ShellFixture.h"
#include "widgets/GWButton.h"
#include "widgets/OVLabel.h"

namespace {

class FreeRewards : public ShellFixture {
protected:
    // Adds the store to the scene and runs one frame so that it can be tapped. Returns null if
    // creation failed, which callers check before using it.
    HeaderPopupShop* openStore() {
        HeaderPopupShop* store = HeaderPopupShop::create(0);
        if (store != nullptr) {
            scene->addChild(store, 10);
            frames(1);
        }
        return store;
    }

    // Each row's caption, top row first.
    static std::vector<std::string> rowCaptions(HeaderPopupShop* store) {
        std::vector<std::string> captions;
        for (engine::Node* row : store->regionContents.at(0)->getChildren()) {
            for (engine::Node* child : row->getChildren()) {
                // Children that are not labels are skipped, and a row with two labels would give
                // two entries, so comparing the whole list also proves one caption per row.
                if (auto* label = dynamic_cast<OVLabel*>(child)) captions.push_back(label->getString());
            }
        }
        return captions;
    }

    // Returns the button of the row with this caption. Null means either that no such row exists
    // or that the row has no button, so a caller that needs to tell them apart checks
    // rowCaptions() first.
    static GWButton* freeButton(HeaderPopupShop* store, const std::string& caption) {
        for (engine::Node* row : store->regionContents.at(0)->getChildren()) {
            bool match = false;
            GWButton* button = nullptr;
            for (engine::Node* child : row->getChildren()) {
                // Label and button can come in either order among the children, so both are
                // collected before the row is judged. A later label in the same row would
                // overwrite the match.
                if (auto* label = dynamic_cast<OVLabel*>(child)) match = label->getString() == caption;
                if (auto* found = dynamic_cast<GWButton*>(child)) button = found;
            }
            if (match) return button;
        }
        return nullptr;
    }
};

const std::string FACEBOOK = "1000 - Like us on Facebook";
const std::string TWITTER = "1000 - Follow us on Twitter";
const std::string GOOGLE = "1000 - Follow us on Google+";
const std::string SHARE = "400 - Share game pic on Twitter (once/day)";

TEST_F(FreeRewards, EachSocialRewardIsPaidOnceAndItsRowThenDisappears) {
    HeaderPopupShop* store = openStore();
    ASSERT_NE(store, nullptr);
    EXPECT_STREQ(store->getPopupName(), "Store");
    EXPECT_EQ(rowCaptions(store), (std::vector<std::string>{FACEBOOK, TWITTER, GOOGLE, SHARE}));
    EXPECT_EQ(freeButton(store, SHARE), nullptr) << "the share row has no button";

    // The claims run in an order different from the rows, and rowsAfter shrinks from three to one,
    // which shows that a claim removes its own row and leaves the order of the others alone.
    const struct {
        std::string caption;
        std::string visit;
        std::vector<std::string> rowsAfter;
    } claims[] = {
        {TWITTER,
         "goToURL(https://twitter.com/DunmoorStudio,twitter://user?screen_name=DunmoorStudio)",
         {FACEBOOK, GOOGLE, SHARE}},
        {GOOGLE, "goToURL(https://plus.google.com/+DunmoorStudio,)", {FACEBOOK, SHARE}},
        {FACEBOOK, "goToURL(https://www.facebook.com/DunmoorStudio,fb://page/DunmoorStudio)", {SHARE}},
    };
    // The expected balance is carried across the claims, rising by 1000 each time, so a reward
    // lost or paid twice in an earlier round would show up later too.
    long long chips = GWUserData::sharedUserData()->chips;
    for (const auto& claim : claims) {
        SCOPED_TRACE(claim.caption);
        calls.clear();
        GWButton* button = freeButton(store, claim.caption);
        // The loop needs a live store here: the claim closes the old one, so `store` is replaced
        // by a newly opened one at the end of each round.
        ASSERT_NE(button, nullptr);
        tap(button);
        chips += 1000;
        EXPECT_EQ(GWUserData::sharedUserData()->chips, chips);
        EXPECT_EQ(calls, std::vector<std::string>{claim.visit});
        EXPECT_TRUE(childrenOf<HeaderPopupShop>(scene).empty()) << "claiming closes the store";

        // The claim was saved: a fresh load still knows it and the chips.
        *GWUserData::sharedUserData() = GWUserData();
        loadUserData();
        EXPECT_EQ(GWUserData::sharedUserData()->chips, chips);
        store = openStore();
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(rowCaptions(store), claim.rowsAfter);
    }
}

TEST_F(FreeRewards, ShareRowIsGreyOnTheDayOfARewardedShare) {
    GWUserData* data = GWUserData::sharedUserData();
    const CalendarDate today;
    CalendarDate yesterday = today;
    yesterday.setDate(today.year(), today.month(), today.day() - 1);
    const std::pair<CalendarDate, engine::Color4B> cases[] = {
        {yesterday, engine::Color4B(255, 255, 255, 255)},
        {today, engine::Color4B(160, 160, 160, 255)},
    };
    for (const auto& [shared, colour] : cases) {
        // The date is set before the store is opened, so the row is built with it. The store of
        // the first case stays in the scene, and the second case reads its own new one.
        data->lastShared = shared;
        HeaderPopupShop* store = openStore();
        ASSERT_NE(store, nullptr);
        // The share row is the last one, as the caption check below confirms.
        engine::Node* shareRow = store->regionContents.at(0)->getChildren().back();
        OVLabel* caption = nullptr;
        for (engine::Node* child : shareRow->getChildren()) {
            if (auto* label = dynamic_cast<OVLabel*>(child)) caption = label;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), SHARE);
        EXPECT_EQ(caption->getTextColor(), colour);
    }
}

TEST_F(FreeRewards, StatsShowTheFiguresAndTheNextTable) {
    // With 0 table chips the next table costs $10,000, and with 123,456 it costs $1,000,000. At
    // ten billion nothing is left to unlock, so the first line is a text instead of a price and
    // the picture is gone.
    const struct {
        long long tableChips;
        std::string firstLine;
        std::string secondLine;
        std::string currentTable;
        bool picture;
    } cases[] = {
        {0, "$10,000", "$0", "Tokyo Grift", true},
        {123456, "$1,000,000", "$123,456", "Grand Corner Casino", true},
        {10000000000LL, "All tables unlocked", "$10,000,000,000", "The Bazaar", false},
    };
    GWUserData* data = GWUserData::sharedUserData();
    // These three figures differ from each other and from the table chips, so a value shown on the
    // wrong line would fail the comparison.
    data->chips = 4321;
    data->miniChips = 2500;
    data->miniTickets = 12;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableChips);
        data->tableChips = c.tableChips;
        HeaderPopupStats* stats = HeaderPopupStats::create();
        ASSERT_NE(stats, nullptr);
        std::vector<std::string> values;
        int pictures = 0;
        for (engine::Node* child : stats->regionContents.at(0)->getChildren()) {
            if (auto* label = dynamic_cast<OVLabel*>(child)) {
                // The values are the labels anchored at their right edge; other labels, such as
                // captions, are left out.
                if (label->getAnchorPoint().x == 1) values.push_back(label->getString());
            } else if (dynamic_cast<engine::Sprite*>(child) != nullptr) {
                ++pictures;
            }
        }
        // The order is that of the children: the two table lines and the current table, then
        // miniChips, miniTickets and chips.
        EXPECT_EQ(values,
                  (std::vector<std::string>{c.firstLine, c.secondLine, c.currentTable, "$2,500", "12", "$4,321"}));
        EXPECT_EQ(pictures, c.picture ? 1 : 0);
    }
}

}  // namespace
