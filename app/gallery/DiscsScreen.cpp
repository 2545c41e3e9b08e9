// Thousands of draw-node discs in one vertex buffer (one draw call), placed by
// the engine's shared generator, so --seed repeats the pattern.
#include "Screens.h"

#include "engine/base/Random.h"
#include "engine/host/Stage.h"
#include "engine/scene/DrawNode.h"

#include <random>

namespace gallery {

engine::Scene* buildDiscsScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(10, 10, 30, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    engine::DrawNode* discs = engine::DrawNode::create();
    std::mt19937& random = engine::randomEngine();
    std::uniform_real_distribution<float> x(0, win.width), y(0, win.height), radius(3, 14), shade(0.2f, 1.0f);
    for (int i = 0; i < 5000; ++i)
        discs->drawSolidCircle(engine::Vec2(x(random), y(random)), radius(random), 20,
                               engine::Color4F(shade(random), shade(random), shade(random), 0.8f));
    scene->addChild(discs);
    return scene;
}

}  // namespace gallery
