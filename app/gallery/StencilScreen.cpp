// An inverted stencil clip: a gold cover with disc-shaped holes that show the
// checkerboard beneath (the scratch-card technique), and a plain clip beside it.
#include "Pictures.h"
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"

namespace gallery {

namespace {

// Lays two coloured covers over a checkerboard and clips both with the same pattern of nine discs.
// clippedCover gets its stencil from holes: the inverted clip keeps the cover outside the discs,
// the plain one only inside them. The checkerboard is added to the scene first, so it lies beneath
// both.
engine::DrawNode* holes(float width, float height) {
    engine::DrawNode* marks = engine::DrawNode::create();
    for (int i = 0; i < 9; ++i) {
        // The remainder picks the column and the quotient the row. For i = 5 that is column 2, row
        // 1: 0.85 of the width, half the height, radius 50.
        const float fx = 0.15f + 0.35f * static_cast<float>(i % 3), fy = 0.2f + 0.3f * static_cast<float>(i / 3);
        marks->drawSolidCircle(engine::Vec2(fx * width, fy * height), 20.0f + 6.0f * static_cast<float>(i), 20,
                               engine::Color4F(1, 1, 1, 1));
    }
    return marks;
}

// Stencil and cover take the same width and height, so the disc fractions line up with the cover.
engine::ClippingNode* clippedCover(bool inverted, float width, float height, const engine::Color4B& color) {
    engine::ClippingNode* clip = engine::ClippingNode::create(holes(width, height));
    clip->setInverted(inverted);
    clip->addChild(engine::ColorLayer::create(color, width, height));
    return clip;
}

}  // namespace

engine::Scene* buildStencilScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(0, 0, 0, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    const float panelW = win.width * 0.44f, panelH = win.height * 0.8f;

    engine::Sprite* checker =
        engine::Sprite::createWithTexture(checkerTexture(), engine::Rect(0, 0, win.width, win.height));
    // No position is set, so the corner anchor is what makes the window-sized sprite fill the
    // window from its origin.
    checker->setAnchorPoint(engine::Vec2(0, 0));
    scene->addChild(checker);

    engine::ClippingNode* inverted = clippedCover(true, panelW, panelH, engine::Color4B(210, 170, 40, 255));
    inverted->setPosition(win.width * 0.04f, win.height * 0.1f);
    scene->addChild(inverted);

    engine::ClippingNode* plain = clippedCover(false, panelW, panelH, engine::Color4B(40, 170, 210, 255));
    plain->setPosition(win.width * 0.52f, win.height * 0.1f);
    scene->addChild(plain);
    return scene;
}

}  // namespace gallery
