// The keyboard focus ring: a rounded gold frame with a bright thread along it, a dark inner edge (so it reads on white panels and
// on the green felt alike) and a soft glow fading outwards, drawn around a rectangle and breathing
// gently while it shows. Sizes follow dynamicSize. It only draws; KeyboardFocus decides where.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/DrawNode.h"

class FocusRing : public engine::DrawNode {
public:
    static FocusRing* create();
    bool init() override;

    // Frames `rect` (in the parent's space) and shows the ring; the shape is built again only when
    // the size changes.
    void frame(const engine::Rect& rect);
    void hide();

private:
    void build(const engine::Size& size);

    engine::Size built_;
};
