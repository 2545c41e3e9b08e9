// A window-sized container: anchor centred but ignored for positioning. Draws nothing itself.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static Layer* create();
    // Sizes the layer to the Stage's window size.
    bool init() override;
};

}  // namespace engine
