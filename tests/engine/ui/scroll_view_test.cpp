/*
 * Drives a scroll view with simulated touches, wheel turns and frames, and reads back the position
 * of its inner container. Input goes through the stage, and a frame follows it before results are
 * checked, so the order of input, frame and check matters. Vertical content starts at y -400, its
 * top in sight, and moves towards 0; horizontal content starts at x 0 and moves towards -400. The
 * fixture keeps a pointer to the latest view and a log of its touch events, which tests that make
 * several views must reset themselves.
 */
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/ScrollView.h"
#include "stage_driver.h"

#include <vector>

namespace {

using engine::ScrollDirection;
using engine::ScrollView;
using engine::Size;
using engine::TouchEventType;
using engine::Vec2;

// A 200 x 200 view at (100, 100) on a 200 x 600 (vertical) or 600 x 200 (horizontal) content.
class ScrollViewTest : public testing_support::StageTest {
protected:
    // Replaces the view pointer without taking the earlier view out of the scene; a test that
    // wants only one view removes the old one first. Either direction leaves 600 - 200 = 400
    // points to scroll. The pointer holds no reference, so the view lives only as long as its
    // parent or another owner keeps it.
    ScrollView* makeView(ScrollDirection direction, bool bounce = true) {
        view = ScrollView::create();
        view->setDirection(direction);
        view->setBounceEnabled(bounce);
        view->setContentSize(Size(200, 200));
        view->setPosition(Vec2(100, 100));
        view->setInnerContainerSize(direction == ScrollDirection::Vertical ? Size(200, 600) : Size(600, 200));
        view->addTouchEventListener([this](engine::Ref*, TouchEventType type) { events.push_back(type); });
        scene->addChild(view);
        return view;
    }
    // A drag in equal steps, one per frame.
    void drag(Vec2 from, Vec2 to, int steps) {
        // Leaves the finger down so that callers can check the held position; they call ended()
        // themselves. From y 150 to 210 in 3 steps the finger is at 170, 190 and 210. The frame
        // after each move gives the view a time span from which a release speed can follow.
        began(from.x, from.y);
        frames(1);
        for (int i = 1; i <= steps; ++i) {
            const Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            moved(p.x, p.y);
            frames(1);
        }
    }
    float innerY() const { return view->getInnerContainerPosition().y; }
    float innerX() const { return view->getInnerContainerPosition().x; }

    ScrollView* view = nullptr;
    std::vector<TouchEventType> events;
};

TEST_F(ScrollViewTest, InnerContainerIsAtLeastTheViewAndStartsAtTheTopOrLeft) {
    makeView(ScrollDirection::Vertical);
    // The start is the view height minus the content height: 200 - 600 = -400.
    EXPECT_FLOAT_EQ(innerY(), -400);  // top edge of the content on the view's top edge
    // Smaller content is raised to the view's own size, which leaves nothing to scroll and puts
    // the position at 0.
    view->setInnerContainerSize(Size(50, 50));
    EXPECT_EQ(view->getInnerContainerSize(), Size(200, 200));
    EXPECT_FLOAT_EQ(innerY(), 0);
    view->setInnerContainerSize(Size(200, 600));
    view->setContentSize(Size(200, 300));  // a taller view keeps the top lined up
    EXPECT_FLOAT_EQ(innerY(), -300);

    auto* horizontal = ScrollView::create();
    horizontal->setDirection(ScrollDirection::Horizontal);
    horizontal->setContentSize(Size(200, 200));
    horizontal->setInnerContainerSize(Size(600, 200));
    EXPECT_FLOAT_EQ(horizontal->getInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, ScrolledFractionRunsFromTheStartToTheEnd) {
    struct Case {
        ScrollDirection direction;
        Vec2 inner;
        float fraction;
    };
    const Case cases[] = {
        {ScrollDirection::Vertical, Vec2(0, -400), 0},  // top edge on the view's top: the start
        {ScrollDirection::Vertical, Vec2(0, -100), 0.75f},
        {ScrollDirection::Vertical, Vec2(0, 0), 1},  // bottom edge on the view's bottom
        {ScrollDirection::Vertical, Vec2(0, 50), 1.125f},  // pulled past the end
        {ScrollDirection::Horizontal, Vec2(0, 0), 0},
        {ScrollDirection::Horizontal, Vec2(-100, 0), 0.25f},
        {ScrollDirection::Horizontal, Vec2(-400, 0), 1},
    };
    for (const Case& c : cases) {
        // Vertically the fraction is (y + 400) / 400, so -100 gives 300 / 400 = 0.75; horizontally
        // it is -x / 400. Setting the position directly may go past an end, as 50 does: 450 / 400
        // = 1.125.
        makeView(c.direction);
        view->setInnerContainerPosition(c.inner);
        EXPECT_FLOAT_EQ(view->getScrolledFraction(), c.fraction) << c.inner.x << ", " << c.inner.y;
        scene->removeChild(view);
    }
    makeView(ScrollDirection::Vertical);
    // With no travel the formula would divide by zero, so the fraction has to be a plain 0.
    view->setInnerContainerSize(Size(200, 100));  // nothing to scroll
    EXPECT_FLOAT_EQ(view->getScrolledFraction(), 0);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheInnerContainer) {
    makeView(ScrollDirection::Vertical);
    auto* box = engine::LayoutBox::create(Size(50, 50));
    box->setPosition(Vec2(10, 500));
    // The order and tag pass through to the inner container, and the position counts in its
    // coordinates, not the view's.
    view->addChild(box, 3, 7);
    EXPECT_EQ(box->getParent(), view->getInnerContainer());
    EXPECT_EQ(box->getTag(), 7);
    EXPECT_EQ(box->getPosition(), Vec2(10, 500));
    // Empties the inner container but keeps it attached, so the view can take new children
    // afterwards.
    view->removeAllChildren();
    EXPECT_EQ(view->getInnerContainer()->getChildrenCount(), 0u);
    EXPECT_EQ(view->getInnerContainer()->getParent(), view);
}

TEST_F(ScrollViewTest, OwnersHoldItByReferenceLikeAnyNode) {
    const engine::RefPtr<ScrollView> held(makeView(ScrollDirection::Vertical));
    // Drops the scene's reference. After the frame only the one in held is left, which is why the
    // count is exactly 1 and the view is still alive.
    view->removeFromParent();
    frames(1);  // the autorelease pool drains
    EXPECT_EQ(held->getReferenceCount(), 1u);
    held->retain();
    held->release();
    EXPECT_EQ(held->getReferenceCount(), 1u);
}

TEST_F(ScrollViewTest, DragMovesAlongItsAxisOnlyAndReportsPhases) {
    makeView(ScrollDirection::Vertical);
    drag(Vec2(200, 150), Vec2(260, 250), 4);  // up 100 and sideways 60
    // The finger's 100 points up move the content from -400 to -300. The 60 sideways are dropped
    // from the scroll but stay in the reported touch positions.
    EXPECT_FLOAT_EQ(innerY(), -300);
    EXPECT_FLOAT_EQ(innerX(), 0);
    EXPECT_EQ(view->getTouchBeganPosition(), Vec2(200, 150));
    EXPECT_EQ(view->getTouchMovePosition(), Vec2(260, 250));
    ended(260, 250);
    frames(1);
    EXPECT_EQ(view->getTouchEndPosition(), Vec2(260, 250));
    const std::vector<TouchEventType> expected = {TouchEventType::Began, TouchEventType::Moved, TouchEventType::Moved,
                                                  TouchEventType::Moved, TouchEventType::Moved, TouchEventType::Ended};
    EXPECT_EQ(events, expected);
}

TEST_F(ScrollViewTest, ReleasedDragCoastsThenStops) {
    makeView(ScrollDirection::Vertical);
    drag(Vec2(200, 150), Vec2(200, 210), 3);  // 20 points a frame: 1200 points a second
    const float atRelease = innerY();
    ended(200, 210);
    frames(10);
    const float coasted = innerY();
    // The release happens at -400 + 60 = -340, so after ten frames the content must be above -320
    // with no finger on it. That is more than one frame's worth of the drag.
    EXPECT_GT(coasted, atRelease + 20);
    EXPECT_TRUE(view->isScrolling());
    frames(300);
    EXPECT_FALSE(view->isScrolling());
    EXPECT_LE(innerY(), 0);  // came to rest inside the ends
    EXPECT_GE(innerY(), -400);
}

TEST_F(ScrollViewTest, CoastingDistanceHardlyDependsOnTheFrameRate) {
    // The same 1200 points-a-second flick at 30 and at 60 frames a second, on content long enough
    // that no end is reached.
    float coasted[2] = {};
    const int rates[2] = {30, 60};
    for (int r = 0; r < 2; ++r) {
        if (view) view->removeFromParent();
        makeView(ScrollDirection::Vertical);
        // Leaves 19800 points of travel, so an end cannot cut the coasting short and hide a
        // difference between the two rates.
        view->setInnerContainerSize(Size(200, 20000));
        const float dt = 1.0f / static_cast<float>(rates[r]);
        // The same speed takes 40 points a frame at 30 frames a second and 20 at 60. Even the
        // longer path, from y 110 to 230, stays inside the view.
        const float perFrame = 1200 * dt;
        began(200, 110);
        frames(1, dt);
        for (int i = 1; i <= 3; ++i) {
            moved(200, 110 + perFrame * static_cast<float>(i));
            frames(1, dt);
        }
        const float atRelease = innerY();
        ended(200, 110 + perFrame * 3);
        // Five seconds at either rate, long enough for the coasting to have stopped before the
        // distance is taken.
        frames(rates[r] * 5, dt);
        EXPECT_FALSE(view->isScrolling());
        coasted[r] = innerY() - atRelease;
    }
    // Without this lower bound two views that did not coast would also agree with each other.
    EXPECT_GT(coasted[1], 200);
    EXPECT_NEAR(coasted[0], coasted[1], coasted[1] * 0.05f);
}

TEST_F(ScrollViewTest, WithoutInertiaAReleasedDragStopsAtOnce) {
    makeView(ScrollDirection::Vertical);
    view->setInertiaScrollEnabled(false);
    drag(Vec2(200, 150), Vec2(200, 210), 3);
    ended(200, 210);
    frames(10);
    // The 60 points dragged remain and nothing is added in the ten frames after the release.
    EXPECT_FLOAT_EQ(innerY(), -340);
}

TEST_F(ScrollViewTest, BounceLetsContentPastAnEndAndSpringsBack) {
    struct Case {
        bool bounce;
        float deepestExpected;  // inner y while held 100 points past the bottom end
    };
    for (const Case c : {Case{true, -450}, Case{false, -400}}) {
        SCOPED_TRACE(c.bounce ? "bounce" : "no bounce");
        if (view) view->removeFromParent();
        events.clear();
        makeView(ScrollDirection::Vertical, c.bounce);
        drag(Vec2(200, 250), Vec2(200, 150), 5);  // finger down: content past its top end
        // Past an end the content follows at half the finger's pace when bouncing: 100 points down
        // give -400 - 50 = -450. Without bounce it stays at -400.
        EXPECT_FLOAT_EQ(innerY(), c.deepestExpected);
        ended(200, 150);
        frames(120);
        EXPECT_FLOAT_EQ(innerY(), -400);
        EXPECT_FALSE(view->isScrolling());
    }
}

TEST_F(ScrollViewTest, HorizontalStripWithoutBounceStaysWithinItsEnds) {
    makeView(ScrollDirection::Horizontal, false);
    // With inertia off a release leaves the position alone, so a row starts exactly where the one
    // before it ended.
    view->setInertiaScrollEnabled(false);
    struct Step {
        float fromX, toX;
        float expectedX;
    };
    const Step steps[] = {
        {250, 110, -140},   // left
        {280, 110, -310},   // further left
        {110, 290, -130},   // back right
        {110, 290, 0},      // would pass the left end
        {290, -200, -400},  // would pass the right end
    };
    for (const Step& s : steps) {
        // Positions add up over the rows: 0 - 140 = -140, then -310, then -130; the fourth would
        // give 50 and stops at 0, and the last would give -490 and stops at -400. Drags begin
        // inside the view, but the last runs on to x -200, so a touch once claimed is followed
        // outside it.
        drag(Vec2(s.fromX, 200), Vec2(s.toX, 200), 2);
        EXPECT_FLOAT_EQ(innerX(), s.expectedX) << s.fromX << " -> " << s.toX;
        EXPECT_FLOAT_EQ(innerY(), 0);
        ended(s.toX, 200);
        frames(2);
        EXPECT_FLOAT_EQ(innerX(), s.expectedX);
    }
}

TEST_F(ScrollViewTest, ClaimsOnlyVisibleTouchesInsideItself) {
    auto* holder = engine::Node::create();
    scene->addChild(holder);
    makeView(ScrollDirection::Vertical);
    // The view moves to its new parent before any frame runs. A frame drains the autorelease pool,
    // which could otherwise drop the last reference while the view has no parent.
    view->removeFromParent(false);
    holder->addChild(view);
    struct Case {
        const char* name;
        Vec2 point;
        bool viewVisible;
        bool holderVisible;
        bool claimed;
    };
    const Case cases[] = {
        {"inside", Vec2(150, 150), true, true, true},
        {"outside", Vec2(90, 150), true, true, false},
        {"view hidden", Vec2(150, 150), false, true, false},
        {"ancestor hidden", Vec2(150, 150), true, false, false},
    };
    for (const Case& c : cases) {
        events.clear();
        // Both flags are set for every row, so a hidden state does not leak into the next one.
        view->setVisible(c.viewVisible);
        holder->setVisible(c.holderVisible);
        began(c.point.x, c.point.y);
        frames(1);
        ended(c.point.x, c.point.y);
        frames(1);
        // Whether the view claimed the touch is read from its event log, which must therefore be
        // emptied at the start of a row.
        EXPECT_EQ(!events.empty(), c.claimed) << c.name;
    }
}

TEST_F(ScrollViewTest, DescendantsHearTouchesFirstAndMaySwallowThem) {
    makeView(ScrollDirection::Vertical);
    std::vector<std::string> order;
    auto* plate = engine::LayoutBox::create(Size(200, 600));
    view->addChild(plate);
    auto* listener = engine::TouchListener::create();
    // The child claims the touch by returning true, yet without swallowing it the view hears the
    // same touch afterwards.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [&](engine::Touch*) {
        order.push_back("child");
        return true;
    };
    engine::EventDispatcher::getInstance().addListener(listener, plate);
    view->addTouchEventListener([&](engine::Ref*, TouchEventType type) {
        if (type == TouchEventType::Began) order.push_back("view");
    });
    began(150, 150);
    frames(1);
    ended(150, 150);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"child", "view"}));

    order.clear();
    // The same claim now ends delivery at the child, so the view does not even get a Began.
    listener->setSwallowTouches(true);
    began(150, 150);
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"child"}));
}

TEST_F(ScrollViewTest, ClipsItsSubtreeToItsRectangle) {
    makeView(ScrollDirection::Vertical);
    auto* fill = engine::ColorLayer::create(engine::Color4B(255, 0, 0, 255), 200, 600);
    view->addChild(fill);
    auto* outside = engine::ColorLayer::create(engine::Color4B(0, 255, 0, 255), 10, 10);
    // Added after the view, so it is drawn second and shows that the clip ends with the view's own
    // subtree.
    scene->addChild(outside);
    frames(1);
    ASSERT_EQ(renderer.submissions().size(), 2u);
    const auto& clipped = renderer.submissions()[0];
    EXPECT_TRUE(clipped.scissored);
    EXPECT_EQ(clipped.scissor, engine::Rect(100, 100, 200, 200));
    EXPECT_FALSE(renderer.submissions()[1].scissored);

    // Clipping is decided anew when a frame is drawn, so a frame must run before the submission is
    // read again.
    view->setClippingEnabled(false);
    frames(1);
    EXPECT_FALSE(renderer.submissions()[0].scissored);
}

}  // namespace

// The wheel, given in notches at a window point (y down) as the host passes it.
class ScrollViewWheel : public ScrollViewTest {
protected:
    void wheel(Vec2 at, Vec2 notches) {
        // Turns the y-up point used by these tests into the y-down one the stage expects: y 200
        // becomes 640 - 200 = 440.
        stage().mouseWheel(at.x, 640 - at.y, notches);
        frames(1);
    }
};

TEST_F(ScrollViewWheel, TheWheelAndTouchpadScrollTheViewUnderThePointerWithinItsEnds) {
    const struct {
        ScrollDirection direction;
        Vec2 at, notches;
        float expected;  // the inner container's position along the view's axis
    } steps[] = {
        // Vertical: starts with its top showing (-400); down reveals what lies below.
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(0, -1), -360},
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(0, -2.5f), -260},  // a touchpad's fractions
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(0, 1), -300},
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(3, 0), -300},   // sideways: not this view's axis
        {ScrollDirection::Vertical, Vec2(90, 200), Vec2(0, -1), -300},   // beside the view
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(0, 10), -400},  // stops at the top
        {ScrollDirection::Vertical, Vec2(200, 200), Vec2(0, -20), 0},    // and at the bottom
        // Horizontal strip: a plain wheel turns it (down goes right), a sideways swipe moves it too.
        {ScrollDirection::Horizontal, Vec2(200, 200), Vec2(0, -1), -40},
        {ScrollDirection::Horizontal, Vec2(200, 200), Vec2(2, 0), -120},
        {ScrollDirection::Horizontal, Vec2(200, 200), Vec2(-1, 0), -80},
        {ScrollDirection::Horizontal, Vec2(200, 200), Vec2(0, 5), 0},
        {ScrollDirection::Horizontal, Vec2(200, 200), Vec2(0, -30), -400},
    };
    // A direction that no row uses, so the first row makes a view. Later rows keep it until the
    // direction changes, and their expected positions build on each other.
    ScrollDirection made = ScrollDirection::Both;
    for (const auto& s : steps) {
        if (s.direction != made) {
            if (view) view->removeFromParent();
            makeView(s.direction, false);
            frames(1);
            made = s.direction;
        }
        // One notch is 40 points: -400 + 40 = -360, then 2.5 notches add 100 to give -260. Ten
        // notches up from -300 would reach -700 and stop at -400.
        wheel(s.at, s.notches);
        SCOPED_TRACE(testing::Message() << s.notches.x << "," << s.notches.y);
        EXPECT_FLOAT_EQ(made == ScrollDirection::Vertical ? innerY() : innerX(), s.expected);
        EXPECT_FLOAT_EQ(made == ScrollDirection::Vertical ? innerX() : innerY(), 0);
    }
}

TEST_F(ScrollViewWheel, AViewThatCannotScrollThatWayLeavesTheWheelToTheOneBehind) {
    // A vertical list behind a horizontal strip that covers it.
    makeView(ScrollDirection::Vertical, false);
    // The next makeView call overwrites the view pointer, so the list is saved first. The strip is
    // added later at the same place and therefore gets the wheel first.
    ScrollView* list = view;
    ScrollView* strip = makeView(ScrollDirection::Horizontal, false);
    frames(1);
    wheel(Vec2(200, 200), Vec2(3, 0));
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, -120);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -400);
    // A strip with nothing more to show (content no wider than itself) passes the wheel on.
    strip->setInnerContainerSize(Size(200, 200));
    wheel(Vec2(200, 200), Vec2(0, -1));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -360);
    // Hidden, it takes nothing either.
    strip->setInnerContainerSize(Size(600, 200));
    strip->setVisible(false);
    wheel(Vec2(200, 200), Vec2(0, -1));
    // The list moves on by one notch from -360. The strip's check matters because one that still
    // reacted would stand at -40.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -320);
    EXPECT_FLOAT_EQ(strip->getInnerContainerPosition().x, 0);
}

namespace {

TEST_F(ScrollViewTest, ScrollToShowMovesTheLeastThatBringsARectangleIntoTheView) {
    makeView(ScrollDirection::Vertical);  // content y 0..600 shown at -400: its top 200 are in sight
    // Converts at the current scroll position, so the rectangle must be built afresh for each
    // call; one kept from before a scroll would point at other content.
    const auto worldRect = [&](float y, float height) {
        const Vec2 at = view->getInnerContainer()->convertToWorldSpace(Vec2(20, y));
        return engine::Rect(at, Size(40, height));
    };
    view->scrollToShow(worldRect(450, 50));
    EXPECT_FLOAT_EQ(innerY(), -400) << "already in sight";
    // At -400 the view shows content 400 to 600. A rectangle from 300 to 350 lies below that, so
    // its bottom edge at 300 sets the position to -300.
    view->scrollToShow(worldRect(300, 50));
    EXPECT_FLOAT_EQ(innerY(), -300) << "its bottom edge on the view's";
    view->scrollToShow(worldRect(0, 50));
    EXPECT_FLOAT_EQ(innerY(), 0);
    // Now 0 to 200 is in sight and the rectangle ends at 640. Lining up its top would need 200 -
    // 640 = -440, past the end, so the move stops at -400 even though bounce is on.
    view->scrollToShow(worldRect(560, 80));
    EXPECT_FLOAT_EQ(innerY(), -400) << "no further than the end";

    makeView(ScrollDirection::Horizontal);
    // The right edge lies at 500 + 60 = 560, which needs 200 - 560 = -360 to come into the view.
    view->scrollToShow(engine::Rect(view->getInnerContainer()->convertToWorldSpace(Vec2(500, 20)), Size(60, 40)));
    EXPECT_FLOAT_EQ(innerX(), -360);
    EXPECT_FLOAT_EQ(innerY(), 0);
}

}  // namespace
