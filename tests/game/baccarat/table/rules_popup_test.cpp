/*
 * Opens the baccarat rules popup over a running table and checks its contents, its layout and its
 * editing calls. The popup is a vertical list of elements addressed by index, so the tests rely on
 * the order in which it fills itself: the deck note is element 5 and the chart element 13.
 * Positions are read as bounding boxes, with y growing upwards, after a frame has been stepped.
 * The deck note follows the shoe chosen in TableSettings, which has to be set before the popup is
 * created.
 */
#include "TableFixture.h"
#include "baccarat/BaccaratRulesPopup.h"
#include "baccarat/BaccaratThirdCardTable.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/ScrollView.h"
#include "shell/HeaderBar.h"
#include "shell/HeaderPopupOptions.h"
#include "widgets/OVLabel.h"

using namespace Baccarat;

namespace {

class Rules : public TableFixture {
protected:
    // The rules popup opened above the table the way the header bar opens popups.
    BaccaratRulesPopup* openRules() {
        // Each failure ends in a null popup, so a test must ASSERT on the result before using it.
        if (openTable(10, 500) == nullptr) return nullptr;
        BaccaratRulesPopup* popup = BaccaratRulesPopup::create();
        if (popup == nullptr || !HeaderBar::getCurrentInstance()->openPopup(popup)) return nullptr;
        frames(1);
        return popup;
    }
};

// Gives an empty string for a node that is no OVLabel, so an element of the wrong type fails the
// text comparison instead of crashing the test.
std::string textOf(const engine::Node* node) {
    const auto* label = dynamic_cast<const OVLabel*>(node);
    return label != nullptr ? label->getString() : "";
}

}  // namespace

TEST_F(Rules, TheOptionsPopupOpensTheRulesThroughTheGameModulesFactory) {
    ASSERT_NE(openTable(10, 500), nullptr);
    HeaderPopupOptions* options = HeaderPopupOptions::create();
    ASSERT_TRUE(HeaderBar::getCurrentInstance()->openPopup(options));
    frames(1);
    options->onRulesButton();
    frames(1);
    int found = 0;
    for (engine::Node* child : table->getChildren()) {
        if (dynamic_cast<BaccaratRulesPopup*>(child) != nullptr) ++found;
        // The rules take the place of the options popup. The old pointer is only compared, not
        // followed, because its popup may be gone by now.
        EXPECT_NE(child, static_cast<engine::Node*>(options));
    }
    EXPECT_EQ(found, 1);
    EXPECT_TRUE(called("trackEvent(Popup Opened: Baccarat Rules)"));
}

TEST_F(Rules, ThePopupHoldsTheTitlesParagraphsAndChartInOrder) {
    BaccaratRulesPopup* popup = openRules();
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getPopupName(), "Baccarat Rules");
    EXPECT_EQ(popup->getScrollHint()->getString(), "Scroll for more");
    ASSERT_EQ(popup->numberOfElements(), 14);
    EXPECT_EQ(textOf(popup->getElement(0)), "Game Flow");
    EXPECT_EQ(textOf(popup->getElement(5)), 
              "Note: every hand in Dunmoor Casino's Baccarat is dealt from one 52-card deck, freshly shuffled.")
        << "the note says what the table deals from: one deck, shuffled before each hand";
    EXPECT_EQ(textOf(popup->getElement(6)), "The Third Card");
    EXPECT_EQ(textOf(popup->getElement(11)),
              "* If the Player hits, the Banker will hit (H) or stand (S) based on the following chart:");
    EXPECT_EQ(textOf(popup->getElement(12)), "Banker Drawing Rules");
    const auto* chart = dynamic_cast<const BaccaratThirdCardTable*>(popup->getElement(13));
    ASSERT_NE(chart, nullptr);
    // The chart takes 60 % of the scroll view's content width and keeps a 10 to 8 shape: a content
    // width of 500 would give 300 by 240.
    const float width = 0.6f * popup->getScrollView()->getContentSize().width;
    EXPECT_FLOAT_EQ(chart->getContentSize().width, width);
    EXPECT_FLOAT_EQ(chart->getContentSize().height, width / 10 * 8);
}

TEST_F(Rules, TheDeckNoteTellsOfTheEightDeckShoeWhenItIsChosen) {
    // Chosen before openRules, since the popup is created there; the note keeps its place as
    // element 5 and its wording changes.
    TableSettings::setShoe(eShoeChoice::EIGHT_DECK_SHOE);
    BaccaratRulesPopup* popup = openRules();
    ASSERT_NE(popup, nullptr);
    const std::string note = textOf(popup->getElement(5));
    EXPECT_NE(note.find("eight-deck shoe"), std::string::npos) << note;
    EXPECT_NE(note.find("16 cards from the end"), std::string::npos) << note;
}

TEST_F(Rules, ElementsHangOnePaddingApartAndTextWrapsInsideThePadding) {
    BaccaratRulesPopup* popup = openRules();
    ASSERT_NE(popup, nullptr);
    const float padding = popup->getPadding();
    const float column = popup->getScrollView()->getContentSize().width;
    for (int i = 0; i < popup->numberOfElements(); ++i) {
        const engine::Rect box = popup->getElement(i)->getBoundingBox();
        EXPECT_GE(box.getMinX(), padding - 0.5f) << i;
        EXPECT_LE(box.getMaxX(), column - padding + 0.5f) << i;
        if (i > 0) {
            const engine::Rect above = popup->getElement(i - 1)->getBoundingBox();
            // The lower edge of the element above minus the upper edge of this one is the gap.
            // Half a unit of slack absorbs rounding.
            EXPECT_NEAR(above.getMinY() - box.getMaxY(), padding, 0.5f) << i;
        }
    }
    // The last element also keeps one padding below it, down to the bottom of the content.
    EXPECT_NEAR(popup->getElement(13)->getBoundingBox().getMinY(), padding, 0.5f);
    EXPECT_GT(dynamic_cast<OVLabel*>(popup->getElement(2))->getLineCount(), 1);
}

TEST_F(Rules, RemovingAnElementClosesTheGap) {
    BaccaratRulesPopup* popup = openRules();
    ASSERT_NE(popup, nullptr);
    // Drops the 14 built-in elements, so that the height below depends on the three added here
    // alone.
    popup->clearElements();
    OVLabel* first = popup->addTitleElement("One");
    OVLabel* second = popup->addTextElement("Two");
    OVLabel* third = popup->addTextElement("Three");
    ASSERT_TRUE(first && second && third);
    EXPECT_TRUE(popup->removeElelement(second));
    EXPECT_FALSE(popup->hasElement(second));
    EXPECT_NEAR(first->getBoundingBox().getMinY() - third->getBoundingBox().getMaxY(), popup->getPadding(), 0.5f);
    // One padding lies between the two remaining elements and one below the last, none above the
    // first: heights of 40 and 20 with a padding of 10 would make 80.
    EXPECT_FLOAT_EQ(popup->getContent()->getContentSize().height,
                    first->getContentSize().height + third->getContentSize().height + 2 * popup->getPadding());
    EXPECT_FALSE(popup->removeElement(5));
    // The third element moves up from index 2 to 1. The refused removal of index 5, which is past
    // the end, changes nothing.
    EXPECT_EQ(popup->indexOfElement(third), 1);
}

TEST_F(Rules, EmptyTextsNamesNodesAndNegativePaddingAreRefused) {
    BaccaratRulesPopup* popup = openRules();
    ASSERT_NE(popup, nullptr);
    const int before = popup->numberOfElements();
    EXPECT_EQ(popup->addTitleElement(""), nullptr);
    EXPECT_EQ(popup->addTextElement(""), nullptr);
    EXPECT_EQ(popup->addImageElement(""), nullptr);
    EXPECT_FALSE(popup->addNodeElement(nullptr));
    EXPECT_FALSE(popup->setPadding(-1));
    EXPECT_EQ(popup->numberOfElements(), before);
    // Zero is the lowest padding accepted. It lays the elements out again at once, so the chart
    // now rests on the bottom edge.
    EXPECT_TRUE(popup->setPadding(0));
    EXPECT_NEAR(popup->getElement(13)->getBoundingBox().getMinY(), 0, 0.5f);
}
