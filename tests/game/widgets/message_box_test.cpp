/*
 * Drives message boxes on a running stage: GWMessageBox::show opens one, a frame lets its panel
 * build, taps land on its buttons, and the checks look at what closed, what ran and where things
 * were placed. The count of open boxes is static, so the exact values expected here rely on no
 * earlier case leaving a box open. An open box holds a reference to itself and drops it on
 * closing, so a test that questions a box afterwards must hold a reference of its own.
 */
#include "widgets/GWMessageBox.h"

#include "engine/actions/InstantActions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "framework/GWScene.h"
#include "framework/GWSceneManager.h"
#include "platform/OVUtilities.h"
#include "support/GameArtStage.h"
#include "widgets/GWButton.h"
#include "widgets/OVBlockLayerColor.h"
#include "widgets/OVLabel.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// Gives a case a running GWScene for boxes to open in and a log of the callbacks that ran.
class MessageBoxTest : public GameArtStage {
protected:
    void SetUp() override {
        GameArtStage::SetUp();
        scene = GWScene::create();
        GWSceneManager::sharedSceneManager()->runScene(scene);
    }

    // The lambda copies the name but keeps a bare pointer to the fixture, so the action must not
    // run after the test object is gone.
    engine::CallFunc* recorder(const std::string& name) {
        return engine::CallFunc::create([this, name] { ran.push_back(name); });
    }
    // Shows a box and lets the panel build.
    engine::RefPtr<GWMessageBox> shown(GWMessageBox* box) {
        // The panel does not exist when show returns, so buttons can be looked up only after this
        // frame. Taking the reference after it is sound because the open box keeps itself alive
        // meanwhile.
        frames(1);
        return engine::RefPtr<GWMessageBox>(box);
    }
    // A button's local origin is its middle, as the row layout test confirms with a first button
    // at s + w / 2, so converting (0, 0) gives the point to tap. The tap goes through the stage's
    // touch handling, so whatever lies on top can take it.
    void press(GWButton* button) {
        const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(0, 0));
        tap(centre.x, centre.y);
    }
    // Gives the texture of the button's normal state. Tests compare it by pointer with what
    // TextureCache returns for a file name, which works because the cache shares one texture per
    // picture.
    static engine::Texture2D* picture(GWButton* button) {
        return button->getButtonView()->getNormalSprite()->getTexture();
    }

    GWScene* scene = nullptr;
    // Names of the recorder actions that ran, in order; a case that opens several boxes clears it
    // between them.
    std::vector<std::string> ran;
};

TEST_F(MessageBoxTest, CountFollowsOpeningAndClosing) {
    ASSERT_EQ(GWMessageBox::getCount(), 0);
    GWMessageBox* first = GWMessageBox::show("First", "One", nullptr);
    GWMessageBox* second = GWMessageBox::show("Second", "Two", nullptr);
    ASSERT_NE(first, nullptr);
    // Raised at once, before the panel exists.
    EXPECT_EQ(GWMessageBox::getCount(), 2);
    EXPECT_EQ(first->getPanel(), nullptr);
    frames(1);
    ASSERT_NE(first->getPanel(), nullptr);
    // The later box lies above the earlier one.
    EXPECT_GT(second->getOverlay()->getLocalZOrder(), first->getOverlay()->getLocalZOrder());

    // Taken before close, which gives up the box's own reference: without this one, the isOpen
    // call below would read a freed object.
    engine::RefPtr<GWMessageBox> watch(first);
    first->close();
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    EXPECT_FALSE(first->isOpen());
    // Closing twice must count once. A second decrement would bring the count to 0 while the
    // second box is still open.
    first->close();
    EXPECT_EQ(GWMessageBox::getCount(), 1);
    // Only the test's reference is left: the box gave back its own when it closed.
    EXPECT_EQ(watch->getReferenceCount(), 1u);
    second->close();
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

// Boxes are closed here by losing their scene, not by a button or close(). The held references let
// the test see that the box is marked closed and has released itself, leaving a count of 1.
TEST_F(MessageBoxTest, TearingTheSceneDownClosesItsBoxes) {
    engine::RefPtr<GWMessageBox> box = shown(GWMessageBox::show("Title", "Text", nullptr));
    ASSERT_EQ(GWMessageBox::getCount(), 1);
    GWSceneManager::sharedSceneManager()->runScene(GWScene::create());
    frames(70);  // the fade, then the old scene leaves
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(box->getReferenceCount(), 1u);

    // And when the whole stage goes with a box still open.
    engine::RefPtr<GWMessageBox> another = shown(GWMessageBox::show("Title", "Text", nullptr));
    ASSERT_EQ(GWMessageBox::getCount(), 1);
    // The second box lives in the scene that replaced the first, so this covers a reset with no
    // scene change before it.
    stage().reset();
    EXPECT_EQ(GWMessageBox::getCount(), 0);
    EXPECT_EQ(another->getReferenceCount(), 1u);
}

TEST_F(MessageBoxTest, TheHolderOutlivesTheFramesUntilItCloses) {
    GWMessageBoxButtonInfo okay{"Okay", recorder("okay"), false};
    // The arguments after the texts are pointers to button infos, ended by a nullptr that must not
    // be left out. An info holds the label, the callback and the faded flag.
    GWMessageBox* box = GWMessageBox::show("Title", "Text", &okay, nullptr);
    // Several frames drain the autorelease pool; nobody but the box itself holds it.
    frames(5);
    ASSERT_EQ(box->getReferenceCount(), 1u);
    // The bare pointer is dead after this press, since closing drops the last reference; only the
    // log and the static count are read from here on.
    press(box->getButtons().at(0));
    EXPECT_EQ(ran, std::vector<std::string>{"okay"});
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

TEST_F(MessageBoxTest, ButtonsRunTheirOwnCallbackThenClose) {
    const struct {
        const char* what;
        int pressIndex;  // -1: the close button
        std::vector<std::string> expected;
    } cases[] = {
        {"first, no callback", 0, {}},
        {"second runs its callback", 1, {"get more"}},
        {"close button runs none", -1, {}},
    };
    for (const auto& c : cases) {
        ran.clear();
        // Callbacks are made per box: a box gives its references back when it closes.
        GWMessageBoxButtonInfo close{"Close", nullptr, true};
        GWMessageBoxButtonInfo more{"Get More", recorder("get more"), false};
        engine::RefPtr<GWMessageBox> box = shown(GWMessageBox::show("Out of Tickets!", "Text", &close, &more, nullptr));
        ASSERT_EQ(box->getButtons().size(), 2u) << c.what;
        // A negative index stands for the close button, which is not part of getButtons(), so the
        // size checked above stays 2.
        press(c.pressIndex < 0 ? box->getCloseButton() : box->getButtons()[c.pressIndex]);
        EXPECT_EQ(ran, c.expected) << c.what;
        EXPECT_FALSE(box->isOpen()) << c.what;
        EXPECT_EQ(GWMessageBox::getCount(), 0) << c.what;
        // A press reaching a closed box does nothing.
        box->buttonPressed(nullptr, 1);
        EXPECT_EQ(ran, c.expected) << c.what;
    }
}

// With no button info at all the box supplies its own button: unfaded, labelled "Okay" and without
// a callback.
TEST_F(MessageBoxTest, ANullFirstButtonGivesOneOkayThatOnlyCloses) {
    engine::RefPtr<GWMessageBox> box = shown(GWMessageBox::show("Title", "Text", nullptr));
    ASSERT_EQ(box->numberOfButtons(), 1);
    EXPECT_EQ(box->getButtonLabel(0), "Okay");
    EXPECT_FALSE(box->isButtonFaded(0));
    press(box->getButtons().at(0));
    EXPECT_FALSE(box->isOpen());
}

TEST_F(MessageBoxTest, ACallbackMayOpenTheNextBox) {
    // The new box opens while the first is still handling its press. The final count of 1 shows
    // that closing the first neither took the second down nor lost its increment.
    GWMessageBoxButtonInfo next{"Next", engine::CallFunc::create([] { GWMessageBox::show("Shop", "More", nullptr); }),
                                false};
    engine::RefPtr<GWMessageBox> box = shown(GWMessageBox::show("Title", "Text", &next, nullptr));
    press(box->getButtons().at(0));
    EXPECT_FALSE(box->isOpen());
    EXPECT_EQ(GWMessageBox::getCount(), 1);
}

TEST_F(MessageBoxTest, TheOverlayBlocksTheSceneBehind) {
    int reached = 0;
    // The counter is captured by reference, so it has to outlive this button's callback, which it
    // does within the test body.
    GWButton* behind =
        GWButton::create(engine::CallFunc::create([&reached] { ++reached; }), "popUpGreenButton.png", "");
    behind->setPosition(WIDTH / 2, 40);
    scene->addChild(behind);
    shown(GWMessageBox::show("Title", "Text", nullptr));
    press(behind);
    EXPECT_EQ(reached, 0);
    // The count also shows that the tap did not close the box, so it was the overlay that
    // swallowed it.
    EXPECT_EQ(GWMessageBox::getCount(), 1);
}

TEST_F(MessageBoxTest, ButtonsSitLeftToRightWithEqualSpacing) {
    GWMessageBoxButtonInfo a{"A", nullptr, false}, b{"B", nullptr, false};
    engine::RefPtr<GWMessageBox> box = shown(GWMessageBox::show("Title", "Text", &a, &b, nullptr));
    const std::vector<GWButton*> buttons = box->getButtons();
    ASSERT_EQ(buttons.size(), 2u);
    // Two buttons need three gaps. With s = 10 and w = 100 the row is 230 wide and the centres lie
    // at 60 and 170, leaving 10 after the last right edge at 220. One width serves both because
    // they share a picture.
    const float s = OVUtilities::scaleValue(10);
    const float w = buttons[0]->getButtonSize().width;
    const engine::ColorLayer* row = box->getButtonRow();
    EXPECT_FLOAT_EQ(row->getContentSize().width, 2 * w + 3 * s);
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), s + w / 2);
    EXPECT_FLOAT_EQ(buttons[1]->getPositionX(), 2 * s + 1.5f * w);
    EXPECT_FLOAT_EQ(buttons[1]->getPositionY(), row->getContentSize().height / 2);
    EXPECT_FLOAT_EQ(row->getScale(), 1);
    // The row is centred on the screen.
    const engine::Vec2 middle = row->convertToWorldSpace(engine::Vec2(row->getContentSize().width / 2, 0));
    EXPECT_NEAR(middle.x, WIDTH / 2, 0.01f);
}

TEST_F(MessageBoxTest, ARowWiderThanTheScreenIsScaledToItsWidth) {
    GWMessageBoxButtonInfo a{"A", nullptr, false}, b{"B", nullptr, false};
    engine::RefPtr<GWMessageBox> box =
        shown(GWMessageBox::show("Title", "Text", "popUpNameZone.png", true, &a, &b, nullptr));
    const engine::ColorLayer* row = box->getButtonRow();
    // Guards the check below: the custom picture has to make the row too wide for scaling to be
    // needed. A row 1.25 times the screen's width would get a scale of 0.8.
    ASSERT_GT(row->getContentSize().width, WIDTH);
    EXPECT_FLOAT_EQ(row->getScale() * row->getContentSize().width, WIDTH);
}

TEST_F(MessageBoxTest, FadedPictureOnlyWithTheDefaultButtonImage) {
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    GWMessageBoxButtonInfo faded{"No", nullptr, true}, plain{"Yes", nullptr, false};

    // With the default picture the faded flag selects a different file; the custom box below
    // ignores the flag. Its false argument leaves out the close button, hence the null expected at
    // the end.
    engine::RefPtr<GWMessageBox> standard = shown(GWMessageBox::show("Title", "Text", &faded, &plain, nullptr));
    EXPECT_EQ(picture(standard->getButtons().at(0)), textures.addImage("popUpFadedGreenButton.png"));
    EXPECT_EQ(picture(standard->getButtons().at(1)), textures.addImage("popUpGreenButton.png"));

    // The custom picture name is trimmed, and faded buttons look like the others.
    engine::RefPtr<GWMessageBox> custom =
        shown(GWMessageBox::show("Title", "Text", "  popUpCloseButton.png ", false, &faded, &plain, nullptr));
    EXPECT_EQ(custom->getButtonImage(), "popUpCloseButton.png");
    EXPECT_EQ(picture(custom->getButtons().at(0)), textures.addImage("popUpCloseButton.png"));
    EXPECT_EQ(picture(custom->getButtons().at(1)), textures.addImage("popUpCloseButton.png"));
    EXPECT_EQ(custom->getCloseButton(), nullptr);
}

TEST_F(MessageBoxTest, APictureShiftsTheTextRightAndKeepsItCentred) {
    GWMessageBoxButtonInfo okay{"Okay", nullptr, false};
    engine::RefPtr<GWMessageBox> box =
        shown(GWMessageBox::show("Title", nullptr, "Text", "popUpCloseButton.png", &okay, nullptr));
    const engine::ColorLayer* panel = box->getPanel();
    const engine::Size size = panel->getContentSize();
    const OVLabel* message = nullptr;
    const engine::Node* image = nullptr;
    // The panel's children have no names, so they are told apart by type, and the picture from
    // other sprites by its centred anchor. If several children matched, the last would be taken.
    for (engine::Node* child : panel->getChildren()) {
        if (auto* label = dynamic_cast<OVLabel*>(child)) message = label;
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && sprite->getAnchorPoint().x == 0.5f)
            image = sprite;
    }
    ASSERT_NE(message, nullptr);
    ASSERT_NE(image, nullptr);
    // On a panel 500 wide the picture sits at x = 100 and the text at x = 300.
    EXPECT_FLOAT_EQ(message->getPositionX(), 0.6f * size.width);
    EXPECT_FLOAT_EQ(message->getPositionY(), 0.5f * size.height);
    EXPECT_FLOAT_EQ(image->getPositionX(), 0.2f * size.width);
    // The panel is at least as tall as the picture plus the name zone.
    EXPECT_GE(size.height, image->getContentSize().height);
}

TEST_F(MessageBoxTest, TheOverlaySitsTenAboveTheHighestChildWithoutOverflowing) {
    const struct {
        int highest;
        int expected;
    } cases[] = {{0, 10}, {5, 15}, {INT_MAX - 10, INT_MAX}, {INT_MAX - 7, INT_MAX}};
    // Covers the plain sum and the limit: INT_MAX - 10 lands exactly on INT_MAX, while INT_MAX - 7
    // would pass it by 3 and is held there instead of wrapping to a negative order.
    for (const auto& c : cases) {
        // Starts from an empty stage, so a child from the previous round cannot count as the
        // highest.
        stage().reset();
        GWScene* fresh = GWScene::create();
        GWSceneManager::sharedSceneManager()->runScene(fresh);
        fresh->addChild(engine::Node::create(), c.highest);
        GWMessageBox* box = GWMessageBox::show("Title", "Text", nullptr);
        EXPECT_EQ(box->getOverlay()->getLocalZOrder(), c.expected) << c.highest;
        box->close();
    }
}

TEST_F(MessageBoxTest, TextsAreCutToTheirCapacityOnACharacterBoundary) {
    const std::string longTitle(300, 'x');
    // 1022 bytes, then a two-byte character that would straddle the limit.
    const std::string longMessage = std::string(1022, 'y') + "\xC3\xA9" + "tail";
    // No frame is run, because the texts are already cut and stored when show returns. The message
    // has room for 1023 bytes: the two-byte character would end at 1024, so it is dropped whole,
    // along with what follows.
    engine::RefPtr<GWMessageBox> box(GWMessageBox::show(longTitle.c_str(), longMessage.c_str(), nullptr));
    EXPECT_EQ(box->getTitle(), std::string(255, 'x'));
    EXPECT_EQ(box->getMessage(), std::string(1022, 'y'));
    EXPECT_EQ(box->getSubtitle(), "");
    EXPECT_EQ(box->getImage(), "");
    box->close();
}

// Uses no fixture, since a fixture would put a scene on the stage; the reset removes one left by
// an earlier test. The refused box must not raise the count either.
TEST(MessageBoxWithoutScene, OpensNothing) {
    engine::Stage::getInstance().reset();
    EXPECT_EQ(GWMessageBox::show("Title", "Text", nullptr), nullptr);
    EXPECT_EQ(GWMessageBox::getCount(), 0);
}

}  // namespace
