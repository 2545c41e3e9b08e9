/*
 * Drives a button bar on a running scene and checks its layout, touches and notifications. The bar
 * keeps a list of elements and places those that fit on its background strip; an optional element
 * that does not fit loses its parent but stays in the list. The bar listens to its own elements,
 * so a changed optional flag leads to a new layout. A tap goes through the element's button, runs
 * its action and then tells the listeners. Actions and listeners write to one shared log, which
 * makes their order visible.
 */
#include "widgets/OVButtonBar.h"

#include "engine/actions/InstantActions.h"
#include "engine/scene/Scene.h"
#include "support/GameArtStage.h"
#include "widgets/GWButton.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVButtonBarElement.h"
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records what an element reports, optionally leaving the element while told.
class Recorder : public OVButtonBarElementListener {
public:
    // The log is held by reference, so several recorders can share it, and it must outlive them.
    explicit Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void buttonPressed(OVButtonBarElement* element) override {
        log.push_back(name + " pressed " + element->getText());
        // Leaves while the element is still going through its listeners, to show that the ones
        // after it are not skipped.
        if (leaveWhenPressed) element->removeListener(this);
    }
    void elementTextChanged(OVButtonBarElement*, const std::string& text) override {
        log.push_back(name + " text " + text);
    }
    void elementOptionalStateChanged(OVButtonBarElement*) override { log.push_back(name + " optional"); }

    std::vector<std::string>& log;
    std::string name;
    bool leaveWhenPressed = false;
};

class ButtonBarTest : public GameArtStage {
protected:
    void SetUp() override {
        GameArtStage::SetUp();
        scene = runScene();
        bar = OVButtonBar::create();
        ASSERT_NE(bar, nullptr);
        bar->setPosition(WIDTH / 2, 60);
        scene->addChild(bar);
    }

    engine::CallFunc* recorder(const std::string& name) {
        return engine::CallFunc::create([this, name] { log.push_back(name + " action"); });
    }
    // The texts of the elements on the strip, in the bar's order.
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        // Elements that were dropped are still counted by the bar, so the parent tells which ones
        // are on the strip.
        for (int i = 0; i < bar->numberOfElements(); ++i)
            if (bar->getElement(i)->getParent() == bar->getBackground()) texts.push_back(bar->getElement(i)->getText());
        return texts;
    }
    void press(OVButtonBarElement* element) {
        // The element's own origin is its centre, which is why the layout tests expect a first
        // element at spacing plus half a width.
        const engine::Vec2 centre = element->convertToWorldSpace(engine::Vec2(0, 0));
        tap(centre.x, centre.y);
    }

    engine::Scene* scene = nullptr;
    OVButtonBar* bar = nullptr;
    std::vector<std::string> log;
};

TEST_F(ButtonBarTest, StartsAsATranslucentStripThatStopsOnlyItsOwnTouches) {
    EXPECT_FLOAT_EQ(bar->getContentSize().width, WIDTH);
    EXPECT_FLOAT_EQ(bar->getContentSize().height, HEIGHT / 10);
    EXPECT_FLOAT_EQ(bar->getElementSpacing(), 0.02625f * HEIGHT);
    EXPECT_EQ(bar->getAlignment(), OVButtonBarAlignments::CENTER);
    EXPECT_STREQ(bar->getAlignmentName(), "Center");
    const engine::Color4B colour = bar->getBackgroundColour();
    EXPECT_EQ(colour, engine::Color4B(0, 0, 0, 128));
    // The strip takes touches within its own area and leaves the rest of the screen usable.
    EXPECT_FALSE(bar->getBackground()->blocksEverything());
    // Until an anchor is set, the strip is centred on the bar's position.
    const engine::Rect strip = bar->getBackground()->getBoundingBox();
    EXPECT_FLOAT_EQ(strip.getMidX(), 0);
    bar->setAnchorPoint(engine::Vec2(0, 0));
    EXPECT_EQ(bar->getBackground()->getBoundingBox(),
              engine::Rect(0, 0, bar->getContentSize().width, bar->getContentSize().height));
}

TEST_F(ButtonBarTest, ElementsArePlacedAtTheStripsMiddleHeightAndDroppedWhenNarrow) {
    OVButtonBarElement* back = bar->addElement("Back", nullptr, false);
    OVButtonBarElement* share = bar->addElement("Share", nullptr, true);
    OVButtonBarElement* again = bar->addElement("Play Again", nullptr, false);
    ASSERT_NE(again, nullptr);
    // One width serves for all three, since the expected positions below hold only if elements are
    // equally wide whatever their text.
    const float w = back->getContentSize().width;
    ASSERT_GT(w, 0);
    bar->setElementSpacing(10);
    bar->setAlignment(OVButtonBarAlignments::LEFT);
    EXPECT_FLOAT_EQ(back->getPositionX(), 10 + w / 2);
    // One gap, a whole element, another gap and half an element: 10 + w + 10 + w / 2. The gap
    // comes before the first element too.
    EXPECT_FLOAT_EQ(share->getPositionX(), 20 + 1.5f * w);
    EXPECT_FLOAT_EQ(again->getPositionY(), bar->getContentSize().height / 2);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Back", "Share", "Play Again"}));

    // Too narrow for three: the optional one gives way, and comes back when there is room.
    ASSERT_TRUE(bar->setContentSize(2 * w + 30, 50));
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Back", "Play Again"}));
    EXPECT_EQ(share->getParent(), nullptr);
    // Dropping takes an element off the strip but not out of the bar, which is how it can come
    // back.
    EXPECT_EQ(bar->numberOfElements(), 3);
    ASSERT_TRUE(bar->setContentSize(1000, 50));
    EXPECT_EQ(shownTexts().size(), 3u);

    // An optional flag that changes re-lays the bar out at once.
    ASSERT_TRUE(bar->setContentSize(2 * w + 30, 50));
    // Between these two calls no element is optional although only two fit. The result is checked
    // once "Back" can give way.
    share->setOptional(false);
    back->setOptional(true);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Share", "Play Again"}));
}

TEST_F(ButtonBarTest, OneElementSitsInTheMiddleWithoutDividingByZero) {
    // With a single element there is no second one to share the free width with, so it goes to the
    // centre.
    OVButtonBarElement* only = bar->addElement("Back");
    EXPECT_FLOAT_EQ(only->getPositionX(), WIDTH / 2);
    // Two elements where the optional one has to go: the survivor also sits in the middle.
    const float narrow = 2 * (only->getContentSize().width + bar->getElementSpacing()) - 5;
    bar->addElement("Share", nullptr, true);
    // The width is 5 short of two elements with two gaps, so the optional one must go, yet one
    // element still fits easily.
    ASSERT_TRUE(bar->setContentSize(narrow, 50));
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Back"});
    EXPECT_FLOAT_EQ(only->getPositionX(), narrow / 2);
}

TEST_F(ButtonBarTest, PressRunsTheActionThenTellsListenersInOrder) {
    OVButtonBarElement* again = bar->addElement("Play Again", recorder("again"));
    // Both write to the fixture's log, as does the action, so a single list shows the order across
    // all three.
    Recorder first(log, "first"), second(log, "second");
    first.leaveWhenPressed = true;
    ASSERT_TRUE(again->addListener(&first));
    ASSERT_TRUE(again->addListener(&second));
    frames(1);
    press(again);
    EXPECT_EQ(log, (std::vector<std::string>{"again action", "first pressed Play Again", "second pressed Play Again"}));
    log.clear();
    // "first" left during the previous press, so only the action and "second" are heard now.
    press(again);
    EXPECT_EQ(log, (std::vector<std::string>{"again action", "second pressed Play Again"}));
}

TEST_F(ButtonBarTest, ButtonsKeepWorkingThroughRelayoutsOnScreen) {
    OVButtonBarElement* back = bar->addElement("Back", recorder("back"), true);
    OVButtonBarElement* share = bar->addElement("Share", recorder("share"));
    frames(1);
    // Narrow enough to drop the optional one, then wide again: it comes back on a running screen.
    const float w = back->getContentSize().width;
    // Two elements need three gaps, and this width is 5 short of even two, so "Back" is dropped.
    // Keeping the height leaves the vertical position alone.
    ASSERT_TRUE(bar->setContentSize(2 * w + 2 * bar->getElementSpacing() - 5, bar->getContentSize().height));
    ASSERT_EQ(back->getParent(), nullptr);
    ASSERT_TRUE(bar->setContentSize(WIDTH, bar->getContentSize().height));
    ASSERT_EQ(back->getParent(), bar->getBackground());
    frames(1);
    // "Back" has been off the strip and on again, so its press shows that the button takes touches
    // after returning.
    press(back);
    press(share);
    EXPECT_EQ(log, (std::vector<std::string>{"back action", "share action"}));
}

TEST_F(ButtonBarTest, ListenersTextAndOptionalNotifications) {
    // Created without a bar, so the test's recorder is the only listener and the counts are exact.
    OVButtonBarElement* element = OVButtonBarElement::create("Deal");
    ASSERT_NE(element, nullptr);
    Recorder one(log, "one");
    EXPECT_FALSE(element->addListener(nullptr));
    EXPECT_TRUE(element->addListener(&one));
    // A listener can be registered only once; otherwise it would be told twice about each change.
    EXPECT_FALSE(element->addListener(&one));
    EXPECT_EQ(element->numberOfListeners(), 1);
    EXPECT_EQ(element->getListener(0), &one);
    EXPECT_EQ(element->getListener(1), nullptr);

    element->setText("Share");
    // The overload for a single character sets a text of just that character.
    element->setText('X');
    element->setOptional(false);  // unchanged: nobody is told
    EXPECT_TRUE(element->toggleOptional());
    EXPECT_EQ(log, (std::vector<std::string>{"one text Share", "one text X", "one optional"}));
    EXPECT_EQ(element->getText(), "X");

    // Removal works by index or by pointer. Only index 0 is filled here, so 3 is refused and the
    // listener stays.
    EXPECT_FALSE(element->removeListener(3));
    EXPECT_TRUE(element->removeListener(&one));
    EXPECT_FALSE(element->removeListener(&one));
}

TEST_F(ButtonBarTest, ElementSetUpDefaultsAndStyles) {
    // Styles 0 to 2 each have a font style of their own; numbers outside that range, on either
    // side, fall back to regular.
    const struct {
        int style;
        eFontStyle expected;
    } cases[] = {{0, FONT_STYLE_REGULAR},
                 {1, FONT_STYLE_SEMIBOLD},
                 {2, FONT_STYLE_BOLD},
                 {3, FONT_STYLE_REGULAR},
                 {-1, FONT_STYLE_REGULAR}};
    for (const auto& c : cases) {
        OVButtonBarElement* element =
            OVButtonBarElement::create("Deal", nullptr, false, OVButtonBarElement::DEFAULT_TEXT_COLOUR, c.style);
        ASSERT_NE(element, nullptr) << c.style;
        EXPECT_EQ(element->getFontStyle(), c.expected) << c.style;
    }
    OVButtonBarElement* element = OVButtonBarElement::create("A very long label that cannot fit");
    EXPECT_FLOAT_EQ(element->getFontSize(), 30);  // 30 at a 768-point window
    EXPECT_EQ(element->getTextColour(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(element->getContentSize().width, element->getButton()->getButtonSize().width);
    // Fitted inside the button's face, clear of the rim on both sides.
    const engine::Size button = element->getButton()->getButtonSize();
    // The label is shrunk by its scale, so its width on screen is content width times scale. The
    // inset is a fraction of the button's height and is taken off both sides.
    EXPECT_NEAR(element->getLabel()->getContentSize().width * element->getLabel()->getScaleX(),
                button.width - 2 * GWButton::LABEL_INSET * button.height, 1.0f);
    // Hiding the element must also reach its button and label, as their own visible flags are
    // checked.
    element->setVisible(false);
    EXPECT_FALSE(element->getButton()->isVisible());
    EXPECT_FALSE(element->getLabel()->isVisible());
}

TEST_F(ButtonBarTest, RefusalsAndLookUps) {
    EXPECT_EQ(bar->addElement(nullptr), nullptr);
    OVButtonBarElement* share = bar->addElement("Share");
    // The value 3 is outside the accepted alignments and is refused, while setting the current
    // alignment again below counts as success.
    EXPECT_FALSE(bar->setAlignment(static_cast<OVButtonBarAlignment>(3)));
    EXPECT_TRUE(bar->setAlignment(OVButtonBarAlignments::CENTER));
    EXPECT_FALSE(bar->setElementSpacing(-1));
    EXPECT_FALSE(bar->setContentSize(-1, 10));
    EXPECT_FALSE(bar->removeElement(1));
    EXPECT_EQ(bar->getElement(-1), nullptr);
    EXPECT_EQ(bar->indexOfElement(nullptr), -1);
    // Look-up by text ignores case but does not trim, so the leading spaces prevent a match.
    EXPECT_EQ(bar->getElementWithText("  share"), nullptr);
    EXPECT_EQ(bar->getElementWithText("SHARE"), share);
    EXPECT_EQ(bar->indexOfElementWithText("Back"), -1);

    // The bar registers itself on each element it adds and has to unregister on removal, or the
    // element would go on reporting to it.
    EXPECT_TRUE(share->hasListener(bar));
    EXPECT_TRUE(bar->removeElement(share));
    EXPECT_FALSE(share->hasListener(bar));
    EXPECT_FALSE(bar->removeElement(share));
    bar->addElement("Back");
    bar->addElement("Deal");
    bar->clearElements();
    EXPECT_EQ(bar->numberOfElements(), 0);
    // Clearing must take the elements off the strip as well as out of the list.
    EXPECT_TRUE(bar->getBackground()->getChildren().empty());
}

TEST_F(ButtonBarTest, ABarLeavingTheScreenWithDroppedElementsLeavesNothingDangling) {
    bar->addElement("Back");
    OVButtonBarElement* share = bar->addElement("Share", nullptr, true);
    // Too narrow for both elements, so "Share" is dropped and the bar's list is the only place
    // that still holds it.
    bar->setContentSize(2 * (share->getContentSize().width + bar->getElementSpacing()) - 5, 50);
    ASSERT_EQ(share->getParent(), nullptr);
    frames(1);
    engine::RefPtr<OVButtonBarElement> watch(share);
    // The test's own RefPtr accounts for one reference and is subtracted.
    const unsigned heldByBar = watch->getReferenceCount() - 1;
    EXPECT_EQ(heldByBar, 1u);
    // A dropped element is no child of the strip, so removing the children would not reach it. The
    // bar has to release it and stop listening to it through its own list.
    bar->removeFromParent(true);
    frames(1);
    // The bar is gone; only the test still holds the dropped element, and no bar listens to it.
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    EXPECT_EQ(watch->numberOfListeners(), 0);
}

}  // namespace
