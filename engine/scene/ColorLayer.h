// A layer filled with one colour: one untextured quad, blended with source alpha.
// Its opacity is the colour's alpha; node colour and opacity cascade as for any node.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    static ColorLayer* create();
    // Window-sized.
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool init(const Color4B& color);
    virtual bool init(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
