/*
 * Several widgets built around text are checked here: font style names, a button with a label, a
 * stacked menu and a pay table with rows and columns of amounts. The fixture writes a small white
 * picture to a temporary folder and makes that folder the search path, so widgets can load it by
 * name. Layout results are compared with sums worked out from the sizes given, and font fitting
 * with sizes the platform helper returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/FileUtils.h"
#include "engine/render/PngFile.h"
#include "platform/GWScreenSize.h"
#include "support/StageFixture.h"
#include "support/TempDir.h"
#include "widgets/GWPayTable.h"
#include "widgets/OVLabel.h"
#include "widgets/OVMenu.h"
#include "widgets/OVText.h"

namespace {

const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The blank picture on the search path, as the framework's folder provides it.
class LabelledWidgets : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        const std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
        // The name is appended directly, so the folder's path has to end in a separator.
        ASSERT_TRUE(engine::writePng(dir.path() + "blank.png", pixels.data(), 8, 8, engine::RowOrder::TopFirst));
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
    }
    void TearDown() override {
        // The file helper outlives the fixture, so the path is cleared before the temporary folder
        // goes away.
        engine::FileUtils::getInstance().setSearchPaths({});
        StageFixture::TearDown();
    }
    TempDir dir;
};

// Colour and opacity are kept apart in a node. Joining them, with the opacity as alpha, lets a
// test compare the whole tint at once.
engine::Color4B tintOf(const engine::Node& node) {
    const engine::Color3B colour = node.getColor();
    return engine::Color4B(colour.r, colour.g, colour.b, node.getOpacity());
}

TEST(OVText, StylesAndNames) {
    // Surrounding white space and letter case are ignored, while an unknown or null name gives -1.
    EXPECT_EQ(OVText::parseFrom(" bold\n"), OVText::Bold);
    EXPECT_EQ(OVText::parseFrom("BOLD"), OVText::Bold);
    EXPECT_EQ(OVText::parseFrom("heavy"), -1);
    EXPECT_EQ(OVText::parseFrom(static_cast<const char*>(nullptr)), -1);
    EXPECT_STREQ(OVText::toString(7), "Invalid");
    EXPECT_STREQ(OVText::getFontFileNameFromStyle("extrabold"), "OpenSans-ExtraBold.ttf");
    EXPECT_EQ(OVText::getFontFileName(4), nullptr);
}

TEST_F(LabelledWidgets, ButtonWithoutPictureIsTheSizeOfItsLabel) {
    int clicks = 0;
    // The cast picks the overload for a picture name, which a bare null would leave open.
    OVButton* button = OVButton::create([&](engine::Ref*) { ++clicks; }, static_cast<const char*>(nullptr));
    ASSERT_NE(button, nullptr);
    // A size of -1 stands for no outline, as opposed to one of zero width, and disabling the
    // outline returns to it.
    EXPECT_EQ(button->getTextOutlineSize(), -1);
    EXPECT_EQ(button->getTextOutlineColour(), engine::Color4B(0, 0, 0, 0));
    button->createLabel("Play", kSans, 30, engine::Color4B(255, 0, 0, 255), 2, engine::Color4B(0, 0, 0, 255));
    ASSERT_NE(button->getLabel(), nullptr);
    EXPECT_EQ(button->getContentSize(), button->getLabel()->getContentSize());
    EXPECT_EQ(button->getText(), "Play");
    button->disableTextOutline();
    EXPECT_EQ(button->getTextOutlineSize(), -1);
}

TEST_F(LabelledWidgets, ButtonTintFollowsDisabledThenActive) {
    OVButton* button = OVButton::create(nullptr, std::string("blank.png"));
    ASSERT_NE(button, nullptr);
    button->setActiveColour(10, 20, 30, 255);
    button->setActive(true);
    button->setEnabled(false);
    button->updateState();
    // The button is both active and disabled here, and the disabled tint wins over the active
    // colour.
    EXPECT_EQ(tintOf(*button), engine::Color4B(0, 0, 0, 160));
    button->setEnabled(true);
    button->updateState();
    EXPECT_EQ(tintOf(*button), engine::Color4B(10, 20, 30, 255));
    button->setActive(false);
    // Unlike the enabled changes above, this one is followed by no updateState call, so setActive
    // must refresh the tint itself.
    EXPECT_EQ(tintOf(*button), engine::Color4B(255, 255, 255, 255));
}

TEST_F(LabelledWidgets, MenuStacksItemsTopDown) {
    OVMenu* menu = OVMenu::create(engine::Color4B(0, 0, 0, 200));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->setItemSpacing(10));
    EXPECT_FALSE(menu->setItemSpacing(-1));
    EXPECT_EQ(menu->getContentSize(), engine::Size(0, 0));
    menu->setFontFileName(kSans);
    const engine::Size sizes[] = {{200, 50}, {300, 60}, {250, 70}};
    for (const engine::Size& size : sizes) {
        OVMenuItem* item = menu->addItem("Item", nullptr, "blank.png");
        ASSERT_NE(item, nullptr);
        // The sizes change after the items were added, which is why updateLayout has to be called
        // before measuring.
        item->setContentSize(size);
    }
    menu->updateLayout();
    // The width is that of the widest item, and the height is 50 + 60 + 70 plus two gaps of 10.
    EXPECT_EQ(menu->getContentSize(), engine::Size(300, 200));
    // From the top at 200, the first item spans 200 to 150, the second 140 to 80 and the third 70
    // to 0. These are their middles.
    const float centres[] = {175, 110, 35};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(menu->getItem(i)->getPositionY(), centres[i]) << i;
        EXPECT_FLOAT_EQ(menu->getItem(i)->getPositionX(), 150) << i;
    }
    // An item that is already in the menu is refused.
    EXPECT_FALSE(menu->addItem(menu->getItem(0)));
    EXPECT_TRUE(menu->removeItem(1));
    EXPECT_EQ(menu->numberOfItems(), 2);
    menu->clearItems();
    EXPECT_EQ(menu->getContentSize(), engine::Size(0, 0));
}

TEST_F(LabelledWidgets, PayOptionColumnsAndRows) {
    GWPayTable* table = GWPayTable::create();
    ASSERT_NE(table, nullptr);
    table->setContentSize(engine::Size(600, 400));
    for (int row = 0; row < 3; ++row)
        table->addPayOption("Row", "100|50|10", row, 20, 1.5f, 80, kSans);
    std::vector<float> rightEdges;
    // The row number serves as the tag, so tag 0 keeps only the first row's amounts. The names
    // node is left out by identity.
    for (engine::Node* child : table->getChildren())
        if (child != table->getNamesNode() && child->getTag() == 0) rightEdges.push_back(child->getPositionX());
    // Columns are 80 wide and counted back from the right edge at 600, which puts the three at
    // 440, 520 and 600.
    EXPECT_EQ(rightEdges, (std::vector<float>{600 - 160, 600 - 80, 600}));
    const engine::Node* third = table->getNamesNode()->getChildren()[2];
    const float nameHeight = third->getContentSize().height;
    EXPECT_FLOAT_EQ(third->getPositionY(), 400 - 4 * 1.5f * nameHeight);

    // No row has this number, so every name is dimmed and none stands out.
    table->highlightOnlyOption(99);
    for (engine::Node* child : table->getNamesNode()->getChildren())
        EXPECT_EQ(child->getOpacity(), GWPayTable::DEFAULT_DIMMED_OPACITY);
    table->highlightOnlyOption(1);
    EXPECT_EQ(table->getNamesNode()->getChildren()[1]->getOpacity(), 255);
    table->unhighlightAll();
    EXPECT_EQ(table->getNamesNode()->getChildren()[0]->getOpacity(), 255);
}

TEST_F(LabelledWidgets, FontFitting) {
    const auto size = [](float points) { return GWHelperFunctions::dynamicFontSize(static_cast<int>(points)); };
    // Neighbouring point sizes must give different results, or the step checks below could not
    // tell 38 from 39.
    ASSERT_GT(size(40), size(39));
    ASSERT_GT(size(39), size(38));
    // Zero is the answer when there is nothing to search: a starting size of 1, no height, or a
    // step of 0, which would never move on.
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(100, 0, 3, 1, 1), 0);
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(0, 0, 3, 1, 40), 0);
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(100, 0, 3, 0, 40), 0);
    // Three lines of the size of 39 points fit exactly: a step of 1 finds 39, a step of -2 skips to 38.
    const float height = static_cast<float>(size(39) * 3);
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(height, 0, 3, 1, 40), size(39));
    // The sign of the step is ignored, so -2 also walks downwards from 40.
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(height, 0, 3, -2, 40), size(38));
    // No size fits three lines into a height of 1, so the search runs out and gives 0.
    EXPECT_EQ(GWPayTable::findBestVerticalFitFontSize(1, 0, 3, 1, 3), 0);
}

TEST_F(LabelledWidgets, PaylinesFillTheTableAndOneRowSitsOnTop) {
    const int amounts[5] = {1, 2, 3, 4, 5};
    GWPayTablePayline line("Three of a kind", amounts);
    // The five slots are full, so another amount is refused; index 5 is past the end and reads as
    // -1.
    EXPECT_FALSE(line.addAmount(0));
    EXPECT_EQ(line.numberOfAmounts(), 5);
    EXPECT_EQ(line.getAmount(5), -1);
    EXPECT_FALSE(line.setName(""));

    GWPayTable* table = GWPayTable::create();
    table->setContentSize(engine::Size(500, 300));
    table->setPaylines({line}, 50, 1, 60, kSans.c_str());
    ASSERT_EQ(table->getNamesNode()->getChildrenCount(), 1u);
    EXPECT_FLOAT_EQ(table->getNamesNode()->getChildren()[0]->getPositionY(), 300);
    EXPECT_EQ(table->getChildrenCount(), 6u);  // the names node and five amounts
    table->setPaylines({}, 50, 1, 60, kSans.c_str());
    table->setPaylines({line}, 50, 1, 60, nullptr);
    // The count is still six, so repeated calls do not pile a second set of rows on the first.
    EXPECT_EQ(table->getChildrenCount(), 6u);
}

}  // namespace
