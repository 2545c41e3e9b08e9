// The content layer of a GWScene: a window-sized layer whose key listener passes released keys (the
// back key above all) to the scene that owns it. Key presses are not handled.
#pragma once

#include "engine/scene/Layer.h"

class GWLayer : public engine::Layer {
public:
    static GWLayer* create();
    bool init() override;

    // Hands the key code to the parent GWScene; a layer without one ignores it.
    virtual void onKeyReleased(int keyCode);
};
