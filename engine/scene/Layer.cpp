/*
 * Initialising a layer only makes it window-sized, and always succeeds.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/WindowSized.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    makeWindowSized(*this);
    return true;
}

}  // namespace engine
