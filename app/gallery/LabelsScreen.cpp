// Text: outlines of three widths, shadows sharp and blurred, wrapping in
// boxes with each alignment, and negative and positive extra kerning.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/text/Label.h"

#include <string>

namespace gallery {

namespace {

// Both fonts are absolute paths, independent of the art search paths.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Passes a null label straight back without adding it, so callers can nest the creation inside the
// call and test just the result before styling it.
engine::Label* place(engine::Node& scene, engine::Label* label, float x, float y) {
    if (!label) return nullptr;
    label->setPosition(x, y);
    scene.addChild(label);
    return label;
}

}  // namespace

engine::Scene* buildLabelsScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(40, 70, 50, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();
    // Quarters of the window put three columns at one, two and three times this value: 256, 512
    // and 768 in a window 1024 wide.
    const float column = win.width / 4;

    // The loop value serves three purposes: outline width, caption number and column.
    for (int width = 1; width <= 3; ++width) {
        engine::Label* outlined =
            place(*scene, engine::Label::create("Outline " + std::to_string(width), kBoldFont, 40),
                  column * static_cast<float>(width), win.height * 0.88f);
        if (outlined) outlined->enableOutline(engine::Color4B(160, 20, 20, 255), width);
    }

    const struct {
        const char* text;
        int blur;
    } shadows[] = {{"Shadow, sharp", 0}, {"Shadow, blur 3", 3}};
    for (int i = 0; i < 2; ++i) {
        // The factor 1 + 2i puts the two samples in columns 1 and 3, leaving the middle one free.
        engine::Label* shadowed = place(*scene, engine::Label::create(shadows[i].text, kBoldFont, 36),
                                        column * (1.0f + 2.0f * static_cast<float>(i)), win.height * 0.74f);
        if (shadowed) shadowed->enableShadow(engine::Color4B(0, 0, 0, 200), engine::Vec2(3, -3), shadows[i].blur);
    }

    const std::string paragraph = "Player and Banker each draw two cards; a third card follows the tableau. "
                                  "Ties pay eight to one.";
    const engine::TextHAlign aligns[] = {engine::TextHAlign::Left, engine::TextHAlign::Center,
                                         engine::TextHAlign::Right};
    for (int i = 0; i < 3; ++i) {
        // Each box is 0.9 of a column wide and the boxes stand one column apart, which leaves a
        // tenth between neighbours: 25.6 units when a column is 256.
        engine::Label* wrapped = place(*scene,
                                       engine::Label::create(paragraph, kFont, 22, engine::Size(column * 0.9f, 0),
                                                             aligns[i], engine::TextVAlign::Top),
                                       column * static_cast<float>(i + 1), win.height * 0.45f);
        if (wrapped) wrapped->setTextColor(engine::Color4B(255, 240, 200, 255));
    }

    const float kernings[] = {-3, 0, 6};
    for (int i = 0; i < 3; ++i) {
        // The cast keeps decimals out of the caption, giving "KERNING -3". It truncates, so a
        // fractional value such as 1.5 would be captioned as 1.
        engine::Label* kerned = place(
            *scene, engine::Label::create("KERNING " + std::to_string(static_cast<int>(kernings[i])), kBoldFont, 30),
            column * static_cast<float>(i + 1), win.height * 0.15f);
        if (kerned) kerned->setAdditionalKerning(kernings[i]);
    }
    return scene;
}

}  // namespace gallery
