// A list scrolling inside a scissor rectangle: rows leave the frame clipped.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ClippingRectangleNode.h"
#include "engine/scene/ColorLayer.h"

#include <cmath>

namespace gallery {

namespace {

constexpr int kRows = 24;
constexpr float kRowHeight = 56;

// The list content, moving up and down by itself.
class ScrollingRows : public engine::Node {
public:
    static ScrollingRows* create(float width) { return engine::createAutoreleased<ScrollingRows>(width); }
    using engine::Node::init;
    bool init(float width) {
        if (!engine::Node::init()) return false;
        for (int i = 0; i < kRows; ++i) {
            // The remainder keeps each channel between 60 and 249, so it fits a byte and no row is
            // black: i = 5 with step 53 gives 60 + 265 % 190 = 135.
            const auto channel = [i](int step) { return static_cast<std::uint8_t>(60 + (i * step) % 190); };
            // Rows are 50 high but stand 56 apart, leaving a gap of 6.
            engine::ColorLayer* row = engine::ColorLayer::create(
                engine::Color4B(channel(53), channel(97), channel(31), 255), width, kRowHeight - 6);
            row->setPosition(0, static_cast<float>(i) * kRowHeight);
            addChild(row);
        }
        scheduleUpdate();
        return true;
    }
    void update(float dt) override {
        elapsed_ += dt;
        // The position is worked out from the total time, not added to, so uneven frames cause no
        // drift. It swings between 40 and -632, starts at -296 and repeats about every 7.9
        // seconds. At 40 the first row begins a little inside the frame.
        setPositionY(-kRowHeight * 6 * (1 + std::sin(elapsed_ * 0.8f)) + 40);
    }

private:
    float elapsed_ = 0;
};

}  // namespace

engine::Scene* buildScissorListScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(25, 25, 25, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // The margins match on opposite sides, 0.3 across and 0.15 up, so the frame is centred.
    const engine::Rect frame(win.width * 0.3f, win.height * 0.15f, win.width * 0.4f, win.height * 0.7f);

    engine::ColorLayer* border =
        engine::ColorLayer::create(engine::Color4B(230, 230, 230, 255), frame.size.width + 8, frame.size.height + 8);
    // Four units out on each side, which is why the size above grows by eight. The border goes in
    // before the well, which then covers all but its rim.
    border->setPosition(frame.origin.x - 4, frame.origin.y - 4);
    scene->addChild(border);
    engine::ColorLayer* well =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), frame.size.width, frame.size.height);
    well->setPosition(frame.origin);
    scene->addChild(well);

    // The rectangle starts at (0, 0) because it is given relative to the node, which is itself
    // moved to the frame's origin; passing the frame here would apply that offset twice.
    engine::ClippingRectangleNode* clip =
        engine::ClippingRectangleNode::create(engine::Rect(0, 0, frame.size.width, frame.size.height));
    clip->setPosition(frame.origin);
    // The rows move themselves inside the clip node, so the clipping rectangle stays still while
    // they scroll.
    clip->addChild(ScrollingRows::create(frame.size.width));
    scene->addChild(clip);
    return scene;
}

}  // namespace gallery
