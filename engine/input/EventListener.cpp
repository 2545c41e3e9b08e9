/*
 * Creates the three listener kinds through createAutoreleased; each starts enabled and bound to no
 * node.
 */
#include "engine/input/EventListener.h"

namespace engine {

TouchListener* TouchListener::create() { return createAutoreleased<TouchListener>(); }

KeyListener* KeyListener::create() { return createAutoreleased<KeyListener>(); }

WheelListener* WheelListener::create() { return createAutoreleased<WheelListener>(); }

}  // namespace engine
