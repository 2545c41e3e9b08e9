// The root of a screen: window-sized, anchor centred but ignored for positioning.
// The Stage runs scenes; a scene has no parent.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    // Sizes the scene to the Stage's window size.
    bool init() override;
};

}  // namespace engine
