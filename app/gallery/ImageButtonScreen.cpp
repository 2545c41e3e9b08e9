// Image buttons: pressed picture with zoom, a disabled one, one stretched to
// twice its picture's width; clicks are counted on screen.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Label.h"
#include "engine/ui/ImageButton.h"

#include <string>
#include <vector>

namespace gallery {

namespace {

// An absolute path, so this font does not depend on the art search paths.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A 160 x 64 plate of one colour with a lighter rim.
engine::Texture2D* plateTexture(engine::Color4B fill) {
    constexpr int kW = 160, kH = 64, kRim = 4;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(kW * kH * 4);
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The rim is four pixels on each side: in the middle rows x = 3 and x = 156 belong to
            // it, x = 4 and x = 155 do not.
            const bool rim = x < kRim || y < kRim || x >= kW - kRim || y >= kH - kRim;
            // Rim pixels go halfway to white: a channel of 30 becomes (30 + 255) / 2 = 142. The
            // sum is computed as int, so it cannot overflow a byte before the halving.
            const auto lift = [rim](std::uint8_t c) { return static_cast<std::uint8_t>(rim ? (c + 255) / 2 : c); };
            // Alpha is fixed at 255, so the fill colour's own alpha has no effect.
            pixels.insert(pixels.end(), {lift(fill.r), lift(fill.g), lift(fill.b), 255});
        }
    }
    return engine::Texture2D::createWithPixels(pixels.data(), kW, kH);
}

// A button `widthScale` times as wide as its pictures, captioned at its centre.
engine::ImageButton* makeButton(engine::Node& scene, const std::string& caption, float x, float y,
                                float widthScale = 1) {
    engine::ImageButton* button = engine::ImageButton::createWithTextures(
        plateTexture(engine::Color4B(30, 110, 200, 255)), plateTexture(engine::Color4B(20, 170, 90, 255)),
        plateTexture(engine::Color4B(110, 110, 110, 255)));
    button->setPosition(x, y);
    const engine::Size picture = button->getContentSize();
    // Only the width is stretched: a scale of 2 turns 160 x 64 into 320 x 64.
    if (widthScale != 1) button->setContentSize(engine::Size(picture.width * widthScale, picture.height));
    if (engine::Label* label = engine::Label::create(caption, kFont, 24)) {
        // The size is read again after the stretch, so the caption of a 320-wide button sits at
        // 160 and not at 80. If no label can be made, the button is still added, without a
        // caption.
        label->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
        button->addChild(label);
    }
    scene.addChild(button);
    return button;
}

}  // namespace

engine::Scene* buildImageButtonScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(50, 35, 35, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();

    engine::Label* counter = engine::Label::create("Clicks: 0", kFont, 32);
    counter->setPosition(win.width / 2, win.height * 0.8f);
    scene->addChild(counter);

    engine::ImageButton* zooming = makeButton(*scene, "Press me", win.width * 0.25f, win.height * 0.5f);
    zooming->setPressedActionEnabled(true);
    zooming->setZoomScale(0.15f);
    // The count must outlive this builder, and sharing it means copies of the listener still
    // advance one number. The captured counter is a plain pointer, so the label has to stay alive
    // as long as the button can be clicked.
    auto clicks = std::make_shared<int>(0);
    zooming->addClickEventListener(
        [counter, clicks](engine::Ref*) { counter->setString("Clicks: " + std::to_string(++*clicks)); });

    makeButton(*scene, "Disabled", win.width * 0.5f, win.height * 0.5f)->setEnabled(false);

    makeButton(*scene, "Stretched", win.width * 0.75f, win.height * 0.5f, 2);
    return scene;
}

}  // namespace gallery
