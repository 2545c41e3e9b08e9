// Colour layers: opaque, translucent and overlapping.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"

namespace gallery {

// Panels are given as fractions so the layout follows the window: at 1000 by 500 the first one
// sits at 80, 250 and measures 360 by 200. It is the only opaque one; the second overlaps its
// corner between 0.30 and 0.44 across and 0.50 and 0.70 up.
engine::Scene* buildColorLayersScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(20, 20, 20, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    struct Panel {
        engine::Color4B color;
        float x, y, w, h;  // fractions of the window
    };
    const Panel panels[] = {
        {{200, 40, 40, 255}, 0.08f, 0.50f, 0.36f, 0.40f},
        {{40, 200, 40, 160}, 0.30f, 0.30f, 0.36f, 0.40f},
        {{40, 80, 230, 120}, 0.52f, 0.10f, 0.40f, 0.45f},
        {{255, 255, 255, 60}, 0.05f, 0.05f, 0.90f, 0.20f},
    };
    for (const Panel& panel : panels) {
        engine::ColorLayer* layer = engine::ColorLayer::create(panel.color, panel.w * win.width, panel.h * win.height);
        layer->setPosition(panel.x * win.width, panel.y * win.height);
        scene->addChild(layer);
    }
    return scene;
}

}  // namespace gallery
