// Scroll views: a bouncing vertical list of labelled rows and a horizontal
// strip without bounce, both clipped to their frames. Drag them.
#include "Screens.h"

#include "engine/host/Stage.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/LayoutBox.h"
#include "engine/ui/ScrollView.h"

#include <string>

namespace gallery {

namespace {

// Builds one scene with two scroll views whose frames are fractions of the window. makeView gives
// each view its frame, and the screen then sets an inner container larger than that frame; the
// difference is how far the content can be dragged. The rows go into the list directly, while the
// plates are first gathered in a LayoutBox that the strip holds as one child.
const char* const kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// A coloured box with a caption at its centre.
engine::Node* captionedBox(const std::string& caption, const engine::Size& size, int index) {
    // The remainder keeps each channel between 70 and 229, so the cast to a byte cannot wrap for
    // an index of zero or more. Index 1 gives 107, 141 and 183.
    const auto channel = [index](int step) { return static_cast<std::uint8_t>(70 + (index * step) % 160); };
    engine::ColorLayer* box = engine::ColorLayer::create(engine::Color4B(channel(37), channel(71), channel(113), 255),
                                                         size.width, size.height);
    // A label that cannot be made leaves a plain box, which is still returned.
    if (engine::Label* label = engine::Label::create(caption, kFont, 24)) {
        label->setPosition(size.width / 2, size.height / 2);
        box->addChild(label);
    }
    return box;
}

// A scroll view that keeps its touches, so dragging it does not page the gallery.
engine::ScrollView* makeView(engine::ScrollDirection direction, bool bounce, const engine::Rect& frame) {
    engine::ScrollView* view = engine::ScrollView::create();
    view->setDirection(direction);
    view->setBounceEnabled(bounce);
    view->setSwallowTouches(true);
    view->setContentSize(frame.size);
    view->setPosition(frame.origin);
    return view;
}

}  // namespace

engine::Scene* buildScrollListScreen() {
    engine::Scene* scene = makeScene(engine::Color4B(20, 25, 45, 255));
    const engine::Size win = engine::Stage::getInstance().getWinSize();

    constexpr int kRows = 30;
    constexpr float kRowHeight = 60;
    const engine::Rect listFrame(win.width * 0.08f, win.height * 0.1f, win.width * 0.35f, win.height * 0.8f);
    engine::ScrollView* list = makeView(engine::ScrollDirection::Vertical, true, listFrame);
    list->setInnerContainerSize(engine::Size(listFrame.size.width, kRows * kRowHeight));
    for (int i = 0; i < kRows; ++i) {
        engine::Node* row =
            captionedBox("Row " + std::to_string(i + 1), engine::Size(listFrame.size.width, kRowHeight - 4), i);
        // Positions count up from the bottom of the container, so the first row takes the highest
        // one: row 0 sits at 29 * 60 = 1740 and row 29 at 0. Boxes 56 high on a pitch of 60 leave
        // gaps of 4.
        row->setPosition(0, static_cast<float>(kRows - 1 - i) * kRowHeight);
        list->addChild(row);
    }
    scene->addChild(list);

    constexpr int kPlates = 8;
    const engine::Rect stripFrame(win.width * 0.5f, win.height * 0.35f, win.width * 0.45f, win.height * 0.3f);
    engine::ScrollView* strip = makeView(engine::ScrollDirection::Horizontal, false, stripFrame);
    // Two and a half plates fit in the frame, so eight of them span 3.2 frame widths.
    const float plateWidth = stripFrame.size.width / 2.5f;
    engine::LayoutBox* plates = engine::LayoutBox::create(engine::Size(plateWidth * kPlates, stripFrame.size.height));
    for (int i = 0; i < kPlates; ++i) {
        engine::Node* plate = captionedBox("Table " + std::to_string(i + 1),
                                           engine::Size(plateWidth - 10, stripFrame.size.height - 20), i + 5);
        // The offsets are half of what was taken off the plate's size, which centres it in its
        // slot with 5 free at each side and 10 above and below.
        plate->setPosition(static_cast<float>(i) * plateWidth + 5, 10);
        plates->addChild(plate);
    }
    strip->setInnerContainerSize(plates->getContentSize());
    strip->addChild(plates);
    scene->addChild(strip);
    return scene;
}

}  // namespace gallery
