// A scroll view on real GL: its content shows only inside the view's
// rectangle, also when dragged and when the view sits in a scaled parent.
#include "engine/gl/OffscreenFixture.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Size;
using engine::Vec2;

class ScrollViewPixels : public OffscreenFixture {};

TEST_F(ScrollViewPixels, ContentShowsOnlyInsideTheView) {
    struct Case {
        const char* name;
        float parentScale;
        Vec2 viewPosition;
        Size viewSize;
    };
    // Both put the view on framebuffer pixels 16..48 in x and y.
    const Case cases[] = {
        {"plain", 1, Vec2(16, 16), Size(32, 32)},
        {"in a parent scaled twice", 2, Vec2(8, 8), Size(16, 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useDesignSize(kSize);
        engine::Node* parent = engine::Node::create();
        parent->setScale(c.parentScale);
        scene_->addChild(parent);
        engine::ScrollView* view = engine::ScrollView::create();
        view->setContentSize(c.viewSize);
        view->setPosition(c.viewPosition);
        view->setInnerContainerSize(Size(c.viewSize.width, c.viewSize.height * 3));
        view->addChild(engine::ColorLayer::create(kRed, c.viewSize.width, c.viewSize.height * 3));
        parent->addChild(view);

        for (int dragged = 0; dragged < 2; ++dragged) {
            drawFrame();
            EXPECT_TRUE(near(pixel(17, 17), kRed));
            EXPECT_TRUE(near(pixel(46, 46), kRed));
            for (const auto& [x, y] : {std::pair{14, 32}, {50, 32}, {32, 14}, {32, 50}})
                EXPECT_TRUE(near(pixel(x, y), kBlack)) << x << "," << y;
            // Drag the content up by 10 points; the clip stays where the view is.
            engine::Stage& stage = engine::Stage::getInstance();
            stage.touchBegan(0, 32, kSize - 30.0f);
            drawFrame();
            stage.touchMoved(0, 32, kSize - 40.0f);
            drawFrame();
            stage.touchEnded(0, 32, kSize - 40.0f);
        }
        EXPECT_GT(view->getInnerContainerPosition().y, -2 * c.viewSize.height);
    }
}

}  // namespace
